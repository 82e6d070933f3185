#pragma once

namespace tess {

class Hands;

/// Does the one thing that a player would do to get back to the main screen: follows the tutorial, presses the topmost
/// way out, or else taps the water. Then waits a moment.
void stepHome(Hands& hands);

/// Takes such steps until the main screen is alone, the tank obeys and the camera follows no fish. Refuses, saying what
/// is in the way, if no number of them gets there.
void goHome(Hands& hands);

} // namespace tess
