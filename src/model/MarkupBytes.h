// SPDX-License-Identifier: MIT
// What the quick reader's parts share: the exception that makes it give up,
// the stored names of an entry, and the classes of bytes in names and
// blanks.
#ifndef VANTRELXML_MODEL_MARKUPBYTES_H
#define VANTRELXML_MODEL_MARKUPBYTES_H

#include <array>
#include <string_view>

#include "Vocabulary.h"

namespace Vantrel {
namespace quick {

// Thrown where the text is not in a form the quick reader takes: it gives
// up, and the general loader decides.
struct NotPlain {};

// The names entries are stored with, spelled out (a constant expression
// cannot join texts) and held to the model's table.
inline constexpr std::string_view kEntryName = vocabulary::Parameter::name;
inline constexpr std::string_view kPrefix = "Vantrel:";
inline constexpr std::string_view kStoredStart = "<Vantrel:Parameter";
inline constexpr std::string_view kStoredEnd = "</Vantrel:Parameter>";
static_assert(kPrefix.substr(0, kPrefix.size() - 1) == vocabulary::kPrefix && kPrefix.back() == ':');
static_assert(kStoredStart.substr(0, 1) == "<" && kStoredStart.substr(1, kPrefix.size()) == kPrefix &&
              kStoredStart.substr(1 + kPrefix.size()) == kEntryName);
static_assert(kStoredEnd.substr(0, 2) == "</" && kStoredEnd.substr(2, kPrefix.size()) == kPrefix &&
              kStoredEnd.substr(2 + kPrefix.size(), kEntryName.size()) == kEntryName &&
              kStoredEnd.substr(2 + kPrefix.size() + kEntryName.size()) == ">");

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bytes of names as this reader takes them: ASCII name characters, ':', and
// any byte above ASCII (judged as UTF-8 where it matters).
constexpr std::array<bool, 256> makeNameBytes(bool colon) {
    std::array<bool, 256> t{};
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
    for (int c = '0'; c <= '9'; ++c) t[c] = true;
    t['_'] = t['-'] = t['.'] = true;
    t[':'] = colon;
    for (int c = 0x80; c < 0x100; ++c) t[c] = true;
    return t;
}
inline constexpr auto kNameBytes = makeNameBytes(true);
inline constexpr auto kLocalNameBytes = makeNameBytes(false);

inline bool isNameByte(char ch) { return kNameBytes[static_cast<unsigned char>(ch)]; }

// The bytes of an entry attribute name that the general loader keeps as it
// is (those the general loader keeps as they are): ASCII name characters, no colon.
constexpr std::array<bool, 256> makePlainNameBytes() {
    std::array<bool, 256> t = makeNameBytes(false);
    for (int c = 0x80; c < 0x100; ++c) t[c] = false;
    return t;
}
inline constexpr auto kPlainNameBytes = makePlainNameBytes();

inline bool isPlainNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

}  // namespace quick
}  // namespace Vantrel

#endif
