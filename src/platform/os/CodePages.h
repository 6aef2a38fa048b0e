// SPDX-License-Identifier: MIT
// Conversion of a text in an 8-bit character set to UTF-8, by the
// system's own converter: iconv on POSIX systems, the code-page functions
// on Windows. Which character sets are accepted, and by which names, is
// decided above this layer (rwsf/EncodingConversion.cpp), the same for
// every system.
#ifndef VANTRELXML_OS_CODEPAGES_H
#define VANTRELXML_OS_CODEPAGES_H

#include <string>
#include <string_view>

namespace vx {

// One character set as each system's converter names it.
struct CharacterSet {
    const char* iconvName;  // the name iconv knows it by
    unsigned codePage;      // the Windows code page
    // Whether the set leaves some bytes without a character that the
    // Windows converter hands on as C1 control characters (the windows-125x
    // sets); iconv refuses them, and so does the Windows conversion then.
    bool c1MeansUndefined;
};

// `text` in `set` to UTF-8 into `out`. False when the system cannot convert
// the set or the text holds a byte sequence that is no character of it.
bool convertCharacterSetToUtf8(std::string_view text, const CharacterSet& set, std::string& out);

}  // namespace vx

#endif
