// SPDX-License-Identifier: MIT
// Escaping of attribute values and text content, shared by the entry writer
// and the document writer so that both produce the same form.
#ifndef VANTRELXML_RWSF_XMLESCAPE_H
#define VANTRELXML_RWSF_XMLESCAPE_H

#include <string>
#include <string_view>

namespace rwsf {

// Appends `value` for use between double quotes. Tab, line feed and carriage
// return are written as character references so that attribute value
// normalisation on reading gives them back unchanged.
void appendEscapedAttribute(std::string& out, std::string_view value);

// Appends `text` as element content. A carriage return is written as a
// character reference, since line-end normalisation would turn it into a
// line feed.
void appendEscapedText(std::string& out, std::string_view text);

// The length of the longest start of `text` that is already in the form the
// two functions above write: reading it back and escaping it again gives
// the same bytes. Scanning stops at the first byte that would be written
// otherwise (a raw '"' or tab in an attribute, a raw '<', '>' or carriage
// return, a reference written in another way or to a character XML cannot
// hold), so callers learn both where a value ends and whether it is plain.
std::size_t escapedAttributePrefix(std::string_view text);
std::size_t escapedTextPrefix(std::string_view text);

}  // namespace rwsf

#endif
