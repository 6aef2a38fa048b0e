// SPDX-License-Identifier: MIT
// The XML declaration at the start of a document, read by its grammar:
// version, then an optional encoding, then an optional standalone, each in
// matching quotes and parted by white space.
#ifndef VANTRELXML_RWSF_XMLDECLARATION_H
#define VANTRELXML_RWSF_XMLDECLARATION_H

#include <cstddef>
#include <string>
#include <string_view>

namespace rwsf {

struct XmlDeclaration {
    bool present = false;       // the text begins with "<?xml" and white space or "?>"
    std::size_t end = 0;        // offset just past its "?>"
    std::string_view encoding;  // the encoding named; empty when none is
    // Where the declaration breaks its grammar, and how; fault is empty for
    // a sound one.
    std::size_t faultAt = 0;
    std::string fault;
};

// Reads the declaration that begins at text[start] (after any byte order
// mark). A text that does not begin with one gives present == false.
XmlDeclaration readXmlDeclaration(std::string_view text, std::size_t start);

}  // namespace rwsf

#endif
