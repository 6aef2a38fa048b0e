/*
 * Checks text byte by byte against XML character classes, without decoding UTF-8.
 */
#include "XmlChars.h"

namespace rwsf {
namespace {

bool isNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }

bool isNameChar(unsigned char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

}  // namespace

// An empty text counts as blank.
bool isBlank(std::string_view text) {
    for (char c : text)
        if (!isXmlSpace(c)) return false;
    return true;
}

bool isNCName(std::string_view name) {
    // The empty test must come first, since both name[0] here and substr(1) below need at least
    // one byte.
    if (name.empty() || !isNameStart(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name.substr(1))
        if (!isNameChar(static_cast<unsigned char>(c))) return false;
    return true;
}

bool holdsOnlyXmlChars(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    }
    return true;
}

}  // namespace rwsf
