#pragma once

namespace tess {
class Node;
} // namespace tess

/// The main screen grows with the tutorial. Both operations take its "bg".
namespace tess::Reveal {

/// Shows each widget exactly when the step that introduces it is complete.
void CheckGuideShowUI(const Node& bg);

/// Shows the group of widgets that a running step asks for by its code. It hides nothing.
void onGuideShowUIEvent(const Node& bg, int code);

} // namespace tess::Reveal
