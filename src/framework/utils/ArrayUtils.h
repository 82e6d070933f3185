#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

/// Splitting lists and drawing from them.
namespace tess::ArrayUtils {

/// Equal runs of the list, in order; what is left over goes, one item each, to the first of them.
template <class T>
std::vector<std::vector<T>> SpiltList(const std::vector<T>& list, int num) {
    if (num <= 0)
        return {};
    std::vector<std::vector<T>> sublists(num);
    const std::size_t size = list.size() / sublists.size();
    const std::size_t inRuns = size * sublists.size();
    for (std::size_t i = 0; i < list.size(); ++i)
        sublists[i < inRuns ? i / size : i - inRuns].push_back(list[i]);
    return sublists;
}

/// A position from 0 up to, but without, `end`; 0 when there is none.
std::size_t randomPosition(std::size_t end);

/// Shuffles in place, by swapping each item with any but the last.
template <class T>
std::vector<T>& getListRandom(std::vector<T>& myList) {
    for (T& item : myList)
        std::swap(item, myList[randomPosition(myList.size() - 1)]);
    return myList;
}

/// `count` distinct integers out of the `max` that begin with `min`, or all of them when there are no more.
std::vector<int> GetRandom(int min, int max, int count);

/// `length` distinct integers from `minValue` up to, but without, `maxValue`; nothing when there are too few.
std::optional<std::vector<int>> UseDoubleArrayToNonRepeatedRandom(int length, int minValue, int maxValue);

} // namespace tess::ArrayUtils
