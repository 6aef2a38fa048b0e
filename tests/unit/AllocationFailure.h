// SPDX-License-Identifier: MIT
// One failing allocation, for tests of what the library does when memory
// runs out part way through a piece of work.
//
// While an object lives, the allocation it names (0: the next one) fails:
// operator new throws std::bad_alloc, and pugixml's allocator answers null
// as it does when malloc fails. Every other allocation succeeds, as after a
// large request that the system could not meet. The test binaries replace
// the global operator new for this; with no object alive it only counts
// nothing and allocates.
#ifndef VANTRELXML_TESTS_ALLOCATIONFAILURE_H
#define VANTRELXML_TESTS_ALLOCATIONFAILURE_H

#include <cstddef>

namespace testing_support {

class OneAllocationFails {
public:
    explicit OneAllocationFails(std::size_t which);
    ~OneAllocationFails();
    OneAllocationFails(const OneAllocationFails&) = delete;
    OneAllocationFails& operator=(const OneAllocationFails&) = delete;

    // Whether the named allocation came (and failed).
    bool happened() const;
};

}  // namespace testing_support

#endif
