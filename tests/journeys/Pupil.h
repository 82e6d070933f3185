#pragma once

#include "journeys/Journey.h"

#include <functional>
#include <vector>

namespace tess {

/// A new player, who does what the screen asks: taps where the finger points, makes the gesture that is shown, closes
/// the list when the island is done, and otherwise taps on.
class Pupil : public Journey {
public:
    explicit Pupil(const std::string& options = "");

    /// The steps in the order they were open.
    std::vector<int> stepsSeen;
    /// The most game time that a step has stayed open.
    double longestStep = 0;
    /// Runs before the pupil first acts on a step.
    std::function<void(int)> onNewStep;

    static int step();
    static bool isDone(int id);

    /// Looks whether another step has opened.
    void noteStep();
    /// One tap or gesture, and a moment's thought.
    void obey();
    /// These give up after five minutes of game time.
    void obeyUntilOpen(int id);
    void obeyUntilDone(int id);

    /// The main chain, and then what a player does that leads to each of the other four.
    void learnEverything();
    /// Makes a save with the main chain behind it, and starts from that.
    void skipMainChain();
    void raiseWaterTo(int level);
    /// Answers the popouts with which the game greets the player.
    void dismissPopouts();
    void returnToMainScreen();

    bool isShown(std::string_view view);
    /// Whether the main screen is up, and a press would reach each of these buttons under its "bg".
    void expectPressable(std::initializer_list<std::string_view> buttons);

private:
    void obeyUntil(const std::function<bool()>& condition);
    void makeGesture();
    void closeList();
    void finishFirstIsland();

    double stepOpenedAt = 0;
};

} // namespace tess
