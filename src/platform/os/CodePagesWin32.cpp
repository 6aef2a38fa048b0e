// SPDX-License-Identifier: MIT
// Character-set conversion on Windows, through the code-page functions.
#include <windows.h>

#include "CodePages.h"

namespace vx {
namespace {

bool isC1Control(wchar_t c) { return c >= 0x80 && c <= 0x9f; }
// Where the converter puts a byte that has no character in some sets.
bool isPrivateUse(wchar_t c) { return c >= 0xe000 && c <= 0xf8ff; }

}  // namespace

bool convertCharacterSetToUtf8(std::string_view text, const CharacterSet& set, std::string& out) {
    out.clear();
    if (text.empty()) return ::IsValidCodePage(set.codePage) != 0;
    const int length = static_cast<int>(text.size());
    const int units = ::MultiByteToWideChar(set.codePage, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (units <= 0) return false;
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    if (::MultiByteToWideChar(set.codePage, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), units) != units)
        return false;
    // A byte without a character comes back as a stand-in, which iconv
    // refuses: refused here too, so a document loads alike everywhere.
    // (In UTF-8 a private-use character is a character like any other.)
    if (set.codePage != CP_UTF8)
        for (const wchar_t c : wide)
            if (isPrivateUse(c) || (set.c1MeansUndefined && isC1Control(c))) return false;
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return false;
    out.assign(static_cast<std::size_t>(bytes), '\0');
    return ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, out.data(), bytes, nullptr, nullptr) == bytes;
}

}  // namespace vx
