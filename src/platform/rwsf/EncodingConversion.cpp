// SPDX-License-Identifier: MIT
#include "EncodingConversion.h"

#include <array>

#include "../os/CodePages.h"

namespace rwsf {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Every 8-bit character set a document may declare beyond those the parser
// reads itself, by every name it is accepted under (compared as
// comparedForm says),
// with the names of each system's converter. One table for all systems, so
// a document loads alike on each. Multi-byte sets (Shift_JIS, GBK, Big5) are
// not here: the systems' converters read some of their bytes differently.
struct AcceptedName {
    const char* name;
    vx::CharacterSet set;
};
constexpr vx::CharacterSet windowsSet(const char* iconvName, unsigned codePage) { return {iconvName, codePage, true}; }
constexpr vx::CharacterSet otherSet(const char* iconvName, unsigned codePage) { return {iconvName, codePage, false}; }
constexpr std::array kAcceptedNames{
    AcceptedName{"windows-1250", windowsSet("WINDOWS-1250", 1250)},
    AcceptedName{"windows-1251", windowsSet("WINDOWS-1251", 1251)},
    AcceptedName{"windows-1252", windowsSet("WINDOWS-1252", 1252)},
    AcceptedName{"windows-1253", windowsSet("WINDOWS-1253", 1253)},
    AcceptedName{"windows-1254", windowsSet("WINDOWS-1254", 1254)},
    AcceptedName{"windows-1255", windowsSet("WINDOWS-1255", 1255)},
    AcceptedName{"windows-1256", windowsSet("WINDOWS-1256", 1256)},
    AcceptedName{"windows-1257", windowsSet("WINDOWS-1257", 1257)},
    AcceptedName{"windows-1258", windowsSet("WINDOWS-1258", 1258)},
    AcceptedName{"windows-874", windowsSet("WINDOWS-874", 874)},
    AcceptedName{"cp1250", windowsSet("WINDOWS-1250", 1250)},
    AcceptedName{"cp1251", windowsSet("WINDOWS-1251", 1251)},
    AcceptedName{"cp1252", windowsSet("WINDOWS-1252", 1252)},
    AcceptedName{"cp1253", windowsSet("WINDOWS-1253", 1253)},
    AcceptedName{"cp1254", windowsSet("WINDOWS-1254", 1254)},
    AcceptedName{"cp1255", windowsSet("WINDOWS-1255", 1255)},
    AcceptedName{"cp1256", windowsSet("WINDOWS-1256", 1256)},
    AcceptedName{"cp1257", windowsSet("WINDOWS-1257", 1257)},
    AcceptedName{"cp1258", windowsSet("WINDOWS-1258", 1258)},
    // Spellings of UTF-8 and ISO-8859-1 that the parser does not know
    // itself (utf8, ISO8859-1).
    AcceptedName{"utf-8", otherSet("UTF-8", 65001)},
    AcceptedName{"iso-8859-1", otherSet("ISO-8859-1", 28591)},
    AcceptedName{"iso-8859-2", otherSet("ISO-8859-2", 28592)},
    AcceptedName{"iso-8859-3", otherSet("ISO-8859-3", 28593)},
    AcceptedName{"iso-8859-4", otherSet("ISO-8859-4", 28594)},
    AcceptedName{"iso-8859-5", otherSet("ISO-8859-5", 28595)},
    AcceptedName{"iso-8859-6", otherSet("ISO-8859-6", 28596)},
    AcceptedName{"iso-8859-7", otherSet("ISO-8859-7", 28597)},
    AcceptedName{"iso-8859-8", otherSet("ISO-8859-8", 28598)},
    AcceptedName{"iso-8859-9", otherSet("ISO-8859-9", 28599)},
    AcceptedName{"iso-8859-13", otherSet("ISO-8859-13", 28603)},
    AcceptedName{"iso-8859-15", otherSet("ISO-8859-15", 28605)},
    AcceptedName{"latin-2", otherSet("ISO-8859-2", 28592)},
    AcceptedName{"latin-9", otherSet("ISO-8859-15", 28605)},
    AcceptedName{"koi8-r", otherSet("KOI8-R", 20866)},
    AcceptedName{"koi8-u", otherSet("KOI8-U", 21866)},
    AcceptedName{"ibm437", otherSet("IBM437", 437)},
    AcceptedName{"cp437", otherSet("IBM437", 437)},
    AcceptedName{"ibm850", otherSet("CP850", 850)},
    AcceptedName{"cp850", otherSet("CP850", 850)},
    AcceptedName{"ibm852", otherSet("CP852", 852)},
    AcceptedName{"cp852", otherSet("CP852", 852)},
    AcceptedName{"ibm866", otherSet("CP866", 866)},
    AcceptedName{"cp866", otherSet("CP866", 866)},
    AcceptedName{"macintosh", otherSet("MACINTOSH", 10000)},
};

// A name as it is compared: lower case, without hyphens and underscores, so
// ISO-8859-15, iso8859-15 and ISO_8859-15 are one name.
std::string comparedForm(std::string_view name) {
    std::string form;
    for (const char c : lowerCase(name))
        if (c != '-' && c != '_') form += c;
    return form;
}

const vx::CharacterSet* findCharacterSet(const std::string& encoding) {
    const std::string name = comparedForm(encoding);
    for (const AcceptedName& accepted : kAcceptedNames)
        if (name == comparedForm(accepted.name)) return &accepted.set;
    return nullptr;
}

}  // namespace

bool convertToUtf8(std::string_view text, const std::string& encoding, std::string& out) {
    const vx::CharacterSet* set = findCharacterSet(encoding);
    return set && vx::convertCharacterSetToUtf8(text, *set, out);
}

}  // namespace rwsf
