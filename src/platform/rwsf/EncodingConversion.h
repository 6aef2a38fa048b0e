// SPDX-License-Identifier: MIT
// Documents in 8-bit encodings other than UTF-8, US-ASCII and ISO-8859-1
// (such as windows-1252 or ISO-8859-15) are converted to UTF-8 by the
// system's converter before the parse.
#ifndef VANTRELXML_RWSF_ENCODINGCONVERSION_H
#define VANTRELXML_RWSF_ENCODINGCONVERSION_H

#include <string>
#include <string_view>

namespace rwsf {

// `text` from `encoding` to UTF-8 into `out`, by the system's converter.
// False when the encoding is not one of the accepted 8-bit character sets
// (the same list on every system) or the text holds a byte sequence that is
// not a character of it.
bool convertToUtf8(std::string_view text, const std::string& encoding, std::string& out);

}  // namespace rwsf

#endif
