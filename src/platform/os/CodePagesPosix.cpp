// SPDX-License-Identifier: MIT
// Character-set conversion on POSIX systems, through iconv.
#include <cerrno>

#include <iconv.h>

#include "CodePages.h"

namespace vx {

bool convertCharacterSetToUtf8(std::string_view text, const CharacterSet& set, std::string& out) {
    const iconv_t converter = ::iconv_open("UTF-8", set.iconvName);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's failure value
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    out.assign(text.size() + text.size() / 2 + 16, '\0');
    char* in = const_cast<char*>(text.data());  // iconv does not write through it
    std::size_t inLeft = text.size();
    std::size_t used = 0;
    bool ok = true;
    while (inLeft > 0) {
        char* to = out.data() + used;
        std::size_t outLeft = out.size() - used;
        const std::size_t done = ::iconv(converter, &in, &inLeft, &to, &outLeft);
        used = out.size() - outLeft;
        if (done != static_cast<std::size_t>(-1)) continue;
        if (errno != E2BIG) {
            ok = false;  // not a character of the encoding, or cut off
            break;
        }
        out.resize(out.size() * 2);
    }
    if (ok) {  // a stateful encoding may end with a shift back to its start
        if (out.size() - used < 16) out.resize(used + 16);
        char* to = out.data() + used;
        std::size_t outLeft = out.size() - used;
        ok = ::iconv(converter, nullptr, nullptr, &to, &outLeft) != static_cast<std::size_t>(-1);
        used = out.size() - outLeft;
    }
    ::iconv_close(converter);
    out.resize(used);
    return ok;
}

}  // namespace vx
