// SPDX-License-Identifier: MIT
// Whether a list of names holds one name twice, in n log n time at most.
#ifndef VANTRELXML_RWSF_REPEATEDNAMES_H
#define VANTRELXML_RWSF_REPEATEDNAMES_H

#include <string_view>
#include <vector>

namespace rwsf {

// True when two of the names are equal. A few names are compared pairwise;
// more are sorted, so that any number costs n log n, not n squared.
// `names` is reordered; after a true result a repeated name is `repeated`.
bool hasRepeatedName(std::vector<std::string_view>& names, std::string_view* repeated = nullptr);

}  // namespace rwsf

#endif
