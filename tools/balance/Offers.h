#pragma once

#include "config/BigInt.h"

#include <functional>
#include <vector>

namespace tess {

enum class Goods { Slot, IslandLevel, Fish, Ornament, Land, Water };

/// Something that the player could buy next. Amounts are approximate: they only serve to compare.
struct Offer {
    Goods goods;
    double price;
    /// The coins it adds to each second of play.
    double gain;
    /// The first of its kind, which a player wants for its own sake.
    bool isNovelty;
    /// Pays through the game's own controllers; false when the coins are short.
    std::function<bool()> buy;
};

/// The coins of one second of play, by where they come from.
struct Income {
    double slots = 0;
    double taps = 0;
    double piles = 0;

    double total() const { return slots + taps + piles; }
};

/// How much the player gets of the two earnings in a second of play.
struct Habits {
    /// More than 1 for a player who counts on being paid for the time away as well.
    double earningSeconds;
    double taps;
};

/// Without the boosts that happen to be running.
Income incomeOf(const Habits& habits);

/// Everything that is unlocked and that there is room for, affordable or not.
std::vector<Offer> listOffers(const Habits& habits);

} // namespace tess
