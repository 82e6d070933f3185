#pragma once

#include <cstdint>
#include <string>

namespace tess {

/// The state of the player that goes with every analytics event. The members are named as the server knows them.
struct EventSubKV {
    /// The water level, the prosperity and the diamonds.
    int Qua = 0;
    std::int64_t Prs = 0;
    int Dia = 0;
    std::string Coin;
    float Money = 0;
    /// What a tap earns.
    std::string Tap;
    /// Catalogue entries that are unlocked, entries that are owned, and the number of things owned.
    int Udeco = 0;
    int Ufish = 0;
    int Odeco = 0;
    int Ofish = 0;
    int Ndeco = 0;
    int Nfish = 0;
    std::int64_t TapClick = 0;
    std::string Lang;

    static EventSubKV ofPlayer();

    std::string toJson() const;
};

} // namespace tess
