#pragma once

#include <cstdint>

/// The whole numbers that the growth curves are made of, under the names the balance is tuned by. A growth of 5.5 is
/// written 550; each curve divides its scale, a power of 100 or 1000 or a 10, out once at the end.
namespace tess::AllMathfUtils {

// The fish price: Default1 and Default2 are its start, Default3 the first fish, the others its growths in hundredths.
inline constexpr std::int64_t FSP_param_Default1 = 100;
inline constexpr std::int64_t FSP_param_Default2 = 536;
inline constexpr std::int64_t FSP_param_Default3 = 1;
inline constexpr std::int64_t FSP_param_2_1 = 380;
inline constexpr std::int64_t FSP_param_3_1 = 980;
inline constexpr std::int64_t FSP_param_4_1 = 1660;
inline constexpr std::int64_t FSP_param_5_1 = 2850;
inline constexpr std::int64_t FSP_param_6_1 = 5280;
inline constexpr std::int64_t FSP_param_7_1 = 9420;

// The prices of catalogue ornaments by size: a start and its growths.
inline constexpr std::int64_t OPS_Default = 400;
inline constexpr std::int64_t OPS_param_1_1 = 550;
inline constexpr std::int64_t OPS_param_2_1 = 900;
inline constexpr std::int64_t OPS_param_3_1 = 2800;
inline constexpr std::int64_t OPS_param_4_1 = 18'500;

inline constexpr std::int64_t OPM_Default = 44;
inline constexpr std::int64_t OPM_param_1_1 = 8;
inline constexpr std::int64_t OPM_param_2_1 = 60;
inline constexpr std::int64_t OPM_param_3_1 = 360;
inline constexpr std::int64_t OPM_param_4_1 = 1280;

inline constexpr std::int64_t OPB_Default = 50;
inline constexpr std::int64_t OPB_param_1_1 = 16;
inline constexpr std::int64_t OPB_param_2_1 = 80;
inline constexpr std::int64_t OPB_param_3_1 = 338;
inline constexpr std::int64_t OPB_param_4_1 = 4260;

inline constexpr std::int64_t OPH_Default = 60;
inline constexpr std::int64_t OPH_param_1_1 = 800;
inline constexpr std::int64_t OPH_param_2_1 = 6400;
inline constexpr std::int64_t OPH_param_3_1 = 49'000;

// The earnings of catalogue ornaments that grow like their prices.
inline constexpr std::int64_t OES_param_Default = 110;
inline constexpr std::int64_t OES_param_1_1 = 250;
inline constexpr std::int64_t OES_param_2_1 = 1000;
inline constexpr std::int64_t OES_param_3_1 = 5000;
inline constexpr std::int64_t OES_param_4_1 = 18'000;

inline constexpr std::int64_t OEM_param_Default = 200;
inline constexpr std::int64_t OEM_param_1_1 = 700;
inline constexpr std::int64_t OEM_param_2_1 = 5500;
inline constexpr std::int64_t OEM_param_3_1 = 15'600;
inline constexpr std::int64_t OEM_param_4_1 = 104'500;

inline constexpr std::int64_t OEB_param_Default = 250;
inline constexpr std::int64_t OEB_param_1_1 = 5200;
inline constexpr std::int64_t OEB_param_2_1 = 140'000;
inline constexpr std::int64_t OEB_param_3_1 = 1'602'500;
inline constexpr std::int64_t OEB_param_4_1 = 16'635'100;

inline constexpr std::int64_t OEH_param_Default = 250;
inline constexpr std::int64_t OEH_param_1_1 = 32'000;
inline constexpr std::int64_t OEH_param_2_1 = 4'100'000'000;
inline constexpr std::int64_t OEH_param_3_1 = 510'000'000'000;

// The percents that catalogue ornaments add to the group slots' earnings, by size, from the first ornament on.
inline constexpr std::int64_t OE2S_param_1 = 10;
inline constexpr std::int64_t OE2S_param_2 = 15;
inline constexpr std::int64_t OE2S_param_3 = 20;
inline constexpr std::int64_t OE2S_param_4 = 25;
inline constexpr std::int64_t OE2S_param_5 = 30;
inline constexpr std::int64_t OE2S_param_6 = 35;
inline constexpr std::int64_t OE2S_param_7 = 50;

inline constexpr std::int64_t OE2M_param_1 = 15;
inline constexpr std::int64_t OE2M_param_2 = 25;
inline constexpr std::int64_t OE2M_param_3 = 35;
inline constexpr std::int64_t OE2M_param_4 = 45;
inline constexpr std::int64_t OE2M_param_5 = 55;
inline constexpr std::int64_t OE2M_param_6 = 75;
inline constexpr std::int64_t OE2M_param_7 = 100;

inline constexpr std::int64_t OE2B_param_1 = 20;
inline constexpr std::int64_t OE2B_param_2 = 40;
inline constexpr std::int64_t OE2B_param_3 = 60;
inline constexpr std::int64_t OE2B_param_4 = 80;
inline constexpr std::int64_t OE2B_param_5 = 100;
inline constexpr std::int64_t OE2B_param_6 = 200;
inline constexpr std::int64_t OE2B_param_7 = 300;

inline constexpr std::int64_t OE2H_param_1 = 50;
inline constexpr std::int64_t OE2H_param_2 = 100;
inline constexpr std::int64_t OE2H_param_3 = 150;
inline constexpr std::int64_t OE2H_param_4 = 200;
inline constexpr std::int64_t OE2H_param_5 = 300;
inline constexpr std::int64_t OE2H_param_6 = 400;
inline constexpr std::int64_t OE2H_param_7 = 500;

// The group slot price: 1_1 is that of the first slots, 2_1 the start of the growths that follow.
inline constexpr std::int64_t OGPV_param_1_1 = 1;
inline constexpr std::int64_t OGPV_param_2_1 = 25;
inline constexpr std::int64_t OGPV_param_2_2 = 220;
inline constexpr std::int64_t OGPV_param_3_1 = 193;
inline constexpr std::int64_t OGPV_param_4_1 = 185;
inline constexpr std::int64_t OGPV_param_5_1 = 203;
inline constexpr std::int64_t OGPV_param_6_1 = 208;

// The group slot earning: 1_1 is its start.
inline constexpr std::int64_t OGEV_param_1_1 = 110;
inline constexpr std::int64_t OGEV_param_1_2 = 180;
inline constexpr std::int64_t OGEV_param_2_1 = 165;
inline constexpr std::int64_t OGEV_param_3_1 = 180;
inline constexpr std::int64_t OGEV_param_4_1 = 178;
inline constexpr std::int64_t OGEV_param_5_1 = 175;

// The price and the earning of a group level, whose growths are in thousandths.
inline constexpr std::int64_t UOGP_param_Default = 12'000;
inline constexpr std::int64_t UOGP_param_1_1 = 1320;
inline constexpr std::int64_t UOGP_param_2_1 = 1220;
inline constexpr std::int64_t UOGP_param_3_1 = 1180;
inline constexpr std::int64_t UOGP_param_4_1 = 1120;
inline constexpr std::int64_t UOGP_param_5_1 = 1105;
inline constexpr std::int64_t UOGP_param_6_1 = 1100;

inline constexpr std::int64_t UOGE_param_Default = 25'000;
inline constexpr std::int64_t UOGE_param_1_1 = 1300;
inline constexpr std::int64_t UOGE_param_2_1 = 1220;
inline constexpr std::int64_t UOGE_param_3_1 = 1185;
inline constexpr std::int64_t UOGE_param_4_1 = 1120;
inline constexpr std::int64_t UOGE_param_5_1 = 1105;
inline constexpr std::int64_t UOGE_param_6_1 = 1098;

} // namespace tess::AllMathfUtils
