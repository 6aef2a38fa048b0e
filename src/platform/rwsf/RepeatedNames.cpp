// SPDX-License-Identifier: MIT
#include "RepeatedNames.h"

#include <algorithm>

namespace rwsf {

// Compares up to eight names pairwise, at most 28 comparisons, and sorts longer lists so that
// equal names become neighbours. Sorting moves only the views; the characters they point to must
// stay alive.
bool hasRepeatedName(std::vector<std::string_view>& names, std::string_view* repeated) {
    constexpr std::size_t kComparedPairwise = 8;
    if (names.size() <= kComparedPairwise) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t k = i + 1; k < names.size(); ++k) {
                if (names[i] != names[k]) continue;
                if (repeated) *repeated = names[i];
                return true;
            }
        }
        return false;
    }
    std::sort(names.begin(), names.end());
    const auto twice = std::adjacent_find(names.begin(), names.end());
    // Here `repeated` keeps whatever the caller had put in it.
    if (twice == names.end()) return false;
    if (repeated) *repeated = *twice;
    return true;
}

}  // namespace rwsf
