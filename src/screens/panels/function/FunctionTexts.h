#pragma once

/// The rows of the language table that the function panel's code writes.
namespace tess::FunctionTexts {

inline constexpr int kAboutClickEarning = 4001;
inline constexpr int kAboutSecondEarning = 4002;
inline constexpr int kAboutFishCapacity = 4003;
inline constexpr int kFishBonus = 4023;
/// The names of the small, the middle and the large land follow each other from here.
inline constexpr int kSmallLand = 4024;
inline constexpr int kCompleteFirst = 4029;
inline constexpr int kNothingToCollect = 6002;
inline constexpr int kMax = 92010;
inline constexpr int kSoldOut = 92011;
inline constexpr int kFree = 92012;
inline constexpr int kAdNotWatched = 92013;
inline constexpr int kYieldEvery = 92014;
/// The options of the sort drop-down follow each other from here.
inline constexpr int kFirstSortOption = 92030;

} // namespace tess::FunctionTexts
