// Character classes of XML 1.0 that the library checks before it writes.
#ifndef VANTRELXML_RWSF_XMLCHARS_H
#define VANTRELXML_RWSF_XMLCHARS_H

#include <string_view>

namespace rwsf {

// XML white space: blank, tab, line feed, carriage return.
inline bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isBlank(std::string_view text);

// An XML name without a colon (what an unqualified attribute may be called).
// Bytes of 0x80 and above are taken as parts of non-ASCII name characters.
bool isNCName(std::string_view name);

// True when every byte may appear in an XML 1.0 document: no control
// character other than tab, line feed and carriage return.
bool holdsOnlyXmlChars(std::string_view text);

}  // namespace rwsf

#endif
