#pragma once

#include "balance/Offers.h"
#include "economy/EconomyScreen.h"

#include <map>
#include <optional>
#include <vector>

namespace tess {

/// When something happened.
struct Moment {
    int day = 1;
    int secondsPlayed = 0;
};

/// What a player has done so far.
struct Diary {
    std::vector<Moment> islandsCompleted;
    /// For each day, the slots and the first copies of a fish, land or ornament that were bought on it.
    std::vector<int> noveltiesByDay;
    /// For each kind of goods, the purchases that were the best investment of their moment.
    std::map<Goods, int> bestBuys;
};

/// The player that the game is paced for: five visits of six minutes a day, three taps a second, no ad and nothing from
/// the shop. Saves for whatever pays back soonest, but first buys on a whim what is cheap enough.
/// Plays the economy of the current world, which must be loaded, and moves the virtual clock.
class Player : private EconomyScreen {
public:
    explicit Player(bool takesGifts);

    void playDay();

    const Diary& diary() const { return diary_; }
    Income income() const { return incomeOf(habits()); }

private:
    void visit();
    void playSecond(int second);
    /// Answers the seconds that the player is busy or content to wait.
    int shop();
    bool buy(const Offer& offer);
    Habits habits() const;

    void showToast(const std::string&) override {}
    void showReward(const RewardInfo&) override {}

    bool takesGifts_;
    Moment now_;
    int nextLookAtShop_ = 0;
    Diary diary_;
};

} // namespace tess
