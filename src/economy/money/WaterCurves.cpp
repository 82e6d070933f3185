#include "economy/money/AllMathfUtils.h"
#include "economy/money/Growth.h"

#include <algorithm>
#include <cmath>

namespace tess::AllMathfUtils {
namespace {

/// The levels above `from`, up to `last`, are worth start x base^(level - from).
struct FloatStretch {
    int from;
    int last;
    float start;
    float base;

    /// Every step stays in single precision: a wider one would change the last digits.
    float at(int level) const { return std::pow(base, static_cast<float>(level - from)) * start; }
};

const FloatStretch& stretchOf(std::span<const FloatStretch> stretches, int level) {
    return *std::ranges::lower_bound(stretches, level, {}, &FloatStretch::last);
}

constexpr FloatStretch kFirstPrices{1, 19, 5, 1.35F};

// The round levels have prices of their own, which are not where either neighbouring stretch would put them.
constexpr FloatStretch kPrices[]{
    {20, 20, 416.33362F, 1},      {20, 49, 433.7F, 1.12F},         {50, 50, 15591.656F, 1},
    {50, 99, 15591.7F, 1.08F},    {100, 100, 1287044.6F, 1},       {100, 199, 1608802.0F, 1.12F},
    {200, 200, 1.8476035e11F, 1}, {200, 299, 2.2908092e11F, 1.1F}, {300, 300, 3.9377814e15F, 1},
};

constexpr FloatStretch kTapEarnings[]{
    {20, 50, 23, 1.055F},
    {50, 100, 114, 1.045F},
    {100, 200, 1105.7F, 1.044F},
    {200, 300, 90173.95F, 1.044F},
    {300, 500, 6685462.0F, 1.045F},
    {500, 1000, 2.5042358e10F, 1.043F},
    {1000, 1500, 8.228959e18F, 1.041F},
    {1500, kTopWaterLv, 2.4295163e26F, 1.04F},
};

/// The whole part of (thousandths / 1000)^steps. Taken before it multiplies, it makes the price climb in stairs.
BigInt wholeGrowth(int thousandths, int steps) {
    return power(thousandths, steps) / power(1000, steps);
}

/// The prices above level 300, where floats run out of range.
BigInt highPrice(int level) {
    constexpr std::int64_t kGrowthTo500 = 12'188'426;
    constexpr std::int64_t kGrowthOf500Levels = 51'508'362'501'289'100;
    constexpr std::int64_t kGrowthTo1500 = 129'906'351'428'414'000;

    if (level < 500)
        return 3'658'898'635'984'440 * wholeGrowth(1090, level - 300);
    if (level == 500)
        return BigInt(23'757'980'965'011'456) * kGrowthTo500;

    const BigInt from500 = BigInt(34'990'535'919'796'224) * kGrowthTo500;
    if (level < 1000)
        return from500 * wholeGrowth(1085, level - 500);
    if (level < 1500)
        return from500 * kGrowthOf500Levels * wholeGrowth(1082, level - 1000);

    const BigInt from1500 = BigInt(38'489'589'941'272'576) * kGrowthTo500 * kGrowthOf500Levels * kGrowthTo1500;
    if (level < kTopWaterLv)
        return from1500 * wholeGrowth(1080, level - 1500);
    return from1500 * kGrowthOf500Levels;
}

/// From level `from` on, every `width`-th level earns a reward.
struct RewardRhythm {
    int from;
    int width;

    int positionOf(int level) const { return (level - from) % width; }
};

RewardRhythm rhythmAt(int level) {
    static constexpr RewardRhythm kFromTheTop[]{{1100, 50}, {700, 40}, {400, 30}, {100, 25}, {20, 20}};
    for (const RewardRhythm& rhythm : kFromTheTop)
        if (level >= rhythm.from)
            return rhythm;
    return {0, 10};
}

} // namespace

BigInt getCurUpgradeWaterLv(int cacheLv) {
    const int level = std::clamp(cacheLv, 1, kTopWaterLv);
    if (level <= kFirstPrices.last)
        return wholePart(std::nearbyint(kFirstPrices.at(level)));
    if (level <= std::span(kPrices).back().last)
        return wholePart(stretchOf(kPrices, level).at(level));
    return highPrice(level);
}

BigInt getBaseClickEarning(int curLv) {
    const int level = std::clamp(curLv, 1, kTopWaterLv);
    if (level <= kTapEarnings[0].from)
        return wholePart(static_cast<float>(level) * 1.18F);
    return wholePart(stretchOf(kTapEarnings, level).at(level));
}

bool getRewardStack(int curLv) {
    return rhythmAt(curLv).positionOf(curLv) == 0;
}

float getRewardFillValue(int curLv) {
    const RewardRhythm rhythm = rhythmAt(curLv);
    const int position = rhythm.positionOf(curLv);
    return position == 1 ? 0 : static_cast<float>(position) / static_cast<float>(rhythm.width);
}

} // namespace tess::AllMathfUtils
