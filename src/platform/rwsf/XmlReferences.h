// SPDX-License-Identifier: MIT
// Character and entity references of XML text, decoded. Only the five
// predefined entities exist (no document type is ever read), and a
// character reference must name a character a document can hold.
#ifndef VANTRELXML_RWSF_XMLREFERENCES_H
#define VANTRELXML_RWSF_XMLREFERENCES_H

#include <string>
#include <string_view>

namespace rwsf {

// Decodes the reference that starts at text[pos] == '&' onto `out` and moves
// pos past its ';'. Returns false, with pos unchanged, for a malformed
// reference, an entity other than lt, gt, amp, quot and apos, and a
// character reference to a character XML cannot hold: a control character
// other than tab, line feed and carriage return, a surrogate, U+FFFE, U+FFFF
// or past U+10FFFF. Each call looks at no more than the reference itself.
bool decodeReference(std::string_view text, std::size_t& pos, std::string& out);

// Appends `raw` to `out` with every reference decoded; false at the first
// reference decodeReference refuses (out then holds a part).
bool appendDecoded(std::string_view raw, std::string& out);

}  // namespace rwsf

#endif
