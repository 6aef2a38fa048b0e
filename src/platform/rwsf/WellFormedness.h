// SPDX-License-Identifier: MIT
// The well-formedness rules of XML 1.0 and of namespaces in XML that the
// structure parser lets through, checked in one pass over a UTF-8 document
// text before anything is bound to it: characters XML cannot hold (raw or
// as references) and bytes that are not UTF-8, the declaration's grammar
// and place, comment and processing instruction syntax, "]]>" in content,
// "<" in attribute values, name characters, references to undeclared
// entities, repeated attributes and the namespace constraints.
#ifndef VANTRELXML_RWSF_WELLFORMEDNESS_H
#define VANTRELXML_RWSF_WELLFORMEDNESS_H

#include <string>
#include <string_view>

namespace rwsf {

// Where a document may hold what the rules refuse, for the sake of texts
// that are stored as they were given (see docs/format.md).
struct Leniency {
    // Elements of this local name may repeat an attribute name, and their
    // attribute values may hold any bytes from 0x80 up.
    std::string_view rawElement;
    // Attributes whose names begin so may hold any bytes from 0x80 up.
    std::string_view rawAttributePrefix;
};

// Throws XmlParseException, with the line and column, at the first fault.
// Structure the pass cannot follow (markup cut off by the end of the text,
// an end tag that does not match the open element) is left for the
// structure parser, which refuses it: the pass then stops there.
void checkWellFormed(std::string_view text, const Leniency& leniency);

// A document text as it arrives, in any encoding the library reads, brought
// to UTF-8 (textInUtf8) and checked as above: the UTF-8 text, `original`
// itself or `converted`.
std::string_view wellFormedUtf8(std::string_view original, std::string& converted, const Leniency& leniency);

}  // namespace rwsf

#endif
