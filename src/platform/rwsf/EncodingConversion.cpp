#include "EncodingConversion.h"

#include <cerrno>

#include <iconv.h>

#include "XmlChars.h"

namespace rwsf {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The value of the declaration's encoding pseudo-attribute; "" when there
// is none. Only the declaration itself is looked at.
std::string_view declaredEncoding(std::string_view text) {
    if (!startsWith(text, "<?xml") || text.size() < 6 || !isXmlSpace(text[5])) return {};
    const std::size_t end = text.find("?>");
    if (end == std::string_view::npos) return {};
    const std::string_view declaration = text.substr(0, end);
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return {};
    at += 8;
    auto skipSpace = [&] {
        while (at < declaration.size() && isXmlSpace(declaration[at])) ++at;
    };
    skipSpace();
    if (at >= declaration.size() || declaration[at] != '=') return {};
    ++at;
    skipSpace();
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return {};
    const char quote = declaration[at++];
    const std::size_t close = declaration.find(quote, at);
    if (close == std::string_view::npos) return {};
    return declaration.substr(at, close - at);
}

}  // namespace

std::string encodingToConvert(std::string_view text) {
    const std::string_view declared = declaredEncoding(text);
    if (declared.empty()) return {};
    const std::string name = lowerCase(declared);
    // What the parser reads itself (it knows ISO-8859-1 by these two
    // spellings); the 16- and 32-bit names in an 8-bit text are left to it
    // as before.
    if (name == "utf-8" || name == "iso-8859-1" || name == "latin1" || name == "us-ascii" || name == "ascii" ||
        startsWith(name, "utf-16") || startsWith(name, "utf-32") || startsWith(name, "ucs-"))
        return {};
    return std::string(declared);
}

bool convertToUtf8(std::string_view text, const std::string& encoding, std::string& out) {
    const iconv_t converter = ::iconv_open("UTF-8", encoding.c_str());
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

}  // namespace rwsf
