// Documents in 8-bit encodings the XML parser does not read itself (such as
// windows-1252 or ISO-8859-15) are converted to UTF-8 before the parse.
#ifndef VANTRELXML_RWSF_ENCODINGCONVERSION_H
#define VANTRELXML_RWSF_ENCODINGCONVERSION_H

#include <string>
#include <string_view>

namespace rwsf {

// The encoding an 8-bit text's XML declaration names when the text must be
// converted before the parse; "" when the parser reads it itself (UTF-8,
// ISO-8859-1, US-ASCII, the 16- and 32-bit encodings it tells apart by their bytes) or
// when the text has no declaration or a byte order mark.
std::string encodingToConvert(std::string_view text);

// `text` from `encoding` to UTF-8 into `out`, by the system's converter.
// False when the encoding is not one of the accepted 8-bit character sets
// (the same list on every system) or the text holds a byte sequence that is
// not a character of it.
bool convertToUtf8(std::string_view text, const std::string& encoding, std::string& out);

}  // namespace rwsf

#endif
