// SPDX-License-Identifier: MIT
// Numbers as texts, independent of the process's locale: a caller that set
// a locale with a decimal comma still gets "2.38".
#include <charconv>
#include <cstring>
#include <locale>
#include <sstream>

#include "../document/MethodEnding.h"
#include "../document/ResultCodes.h"

namespace {

constexpr std::size_t kWorkBuffer = 500;  // the longest text is 499 characters

bool isCutWhite(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Fixed decimals. A negative precision, or a text longer than the work
// buffer holds, is refused and leaves the text as it was.
int fixedDecimals(VantrelXML& x, double value, std::string& text, int precision) {
    if (precision < 0 || precision >= static_cast<int>(kWorkBuffer))
        return vx::endWith(x, vx::kUnexpected, vx::kUnexpectedText);
    char buffer[kWorkBuffer];
    const auto r = std::to_chars(buffer, buffer + kWorkBuffer - 1, value, std::chars_format::fixed, precision);
    if (r.ec != std::errc()) return vx::endWith(x, vx::kUnexpected, vx::kUnexpectedText);
    *r.ptr = '\0';
    x.remove_trailling_white_char(buffer);
    x.remove_leading_white_char(buffer);
    text = buffer;
    return vx::kSuccess;
}

// The default formatting of an output stream: six significant digits, fixed
// or scientific as %g chooses.
template <class Number>
int streamed(VantrelXML& x, const Number& value, std::string& text) {
    std::stringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    stream >> text;
    if (stream.eof()) return vx::kSuccess;
    return vx::endWith(x, vx::kUnexpected, vx::kUnexpectedText);
}

}  // namespace

int VantrelXML::iNumber_to_String(const double& dValue, std::string& sText, int iPrecision, bool) {
    return fixedDecimals(*this, dValue, sText, iPrecision);
}

int VantrelXML::iNumber_to_String(const float& fValue, std::string& sText, int iPrecision, bool) {
    return fixedDecimals(*this, static_cast<double>(fValue), sText, iPrecision);
}

int VantrelXML::iNumber_to_String(const double& dValue, std::string& sText) { return streamed(*this, dValue, sText); }

int VantrelXML::iNumber_to_String(const float& fValue, std::string& sText) { return streamed(*this, fValue, sText); }

int VantrelXML::iNumber_to_String(const int& iValue, std::string& sText) { return streamed(*this, iValue, sText); }

void VantrelXML::remove_trailling_white_char(char* pText) {
    if (!pText || !*pText) return;
    std::size_t n = std::strlen(pText);
    while (n > 0 && isCutWhite(pText[n - 1])) --n;
    pText[n] = '\0';
}

void VantrelXML::remove_leading_white_char(char* pText) {
    if (!pText || !*pText) return;
    std::size_t skip = 0;
    while (isCutWhite(pText[skip])) ++skip;
    if (skip > 0) std::memmove(pText, pText + skip, std::strlen(pText + skip) + 1);
}
