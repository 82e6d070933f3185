#pragma once

/// The ids of the tutorial's steps, in the order they are met. The main chain lies below 10000; above are the chains
/// of the water reward (111xx), the skills (112xx), the editor (113xx) and the catalogue (114xx).
namespace tess::GuideIndex {

enum : int {
    Guide_1100 = 1100,
    Guide_1200 = 1200,
    Guide_1210 = 1210,
    Guide_1300 = 1300,
    Guide_1400 = 1400,
    Guide_1410 = 1410,
    Guide_1420 = 1420,
    Guide_1500 = 1500,
    Guide_1510 = 1510,
    Guide_1530 = 1530,
    Guide_1540 = 1540,
    Guide_1542 = 1542,
    Guide_1544 = 1544,
    Guide_1550 = 1550,
    Guide_1560 = 1560,
    Guide_1600 = 1600,
    Guide_1610 = 1610,
    Guide_1650 = 1650,
    Guide_1651 = 1651,
    Guide_1652 = 1652,
    Guide_1653 = 1653,
    Guide_1654 = 1654,
    Guide_1700 = 1700,
    Guide_11100 = 11100,
    Guide_11200 = 11200,
    Guide_11210 = 11210,
    Guide_11220 = 11220,
    Guide_11230 = 11230,
    Guide_11240 = 11240,
    Guide_11250 = 11250,
    Guide_11300 = 11300,
    Guide_11310 = 11310,
    Guide_11320 = 11320,
    Guide_11330 = 11330,
    Guide_11400 = 11400,
    Guide_11410 = 11410,
    Guide_11420 = 11420,
    Guide_11430 = 11430,
    Guide_11440 = 11440,
};

} // namespace tess::GuideIndex
