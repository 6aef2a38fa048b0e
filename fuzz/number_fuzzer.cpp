// SPDX-License-Identifier: MIT
// Turns arbitrary doubles, floats and ints into text with every overload of
// iNumber_to_String and compares with the C library's own formatting: "%.Nf"
// for fixed decimals (refused only where that text would not fit in 499
// characters, or the precision is negative), "%g" for the default form, plain
// decimal for ints. A refusal must leave the text as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Check.h"
#include "FuzzInput.h"
#include "VantrelXML.h"

namespace {

using fuzzing::check;

constexpr int kLongestText = 499;

// The "%.Nf" text of a value, or a flag that it would be longer than the
// library's work buffer holds.
bool referenceFixed(double value, int precision, std::string& text) {
    // A digit, the point and the decimals: a precision of 498 or more can
    // never fit, and asking the C library for it costs its length in memory.
    if (precision < 0 || precision > kLongestText - 2) return false;
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (length < 0 || length > kLongestText) return false;
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, value);
    text.assign(buffer.data(), static_cast<std::size_t>(length));
    return true;
}

std::string referenceDefault(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

void checkRefused(VantrelXML& x, int result, const std::string& text, int precision) {
    check(result == -10002 && text == "untouched", "a number that does not fit was not refused",
          std::to_string(precision), text);
    check(x.sGetLastErrormsg() == "UNEXPECTED_ERROR:", "a refusal without its error text");
}

void checkFixed(VantrelXML& x, double value, int precision, int result, const std::string& text) {
    if (!std::isfinite(value)) {
        // The platform's text for NaN and infinities ignores the precision;
        // whether a precision too large for numbers is refused for them too
        // is open, but a refusal must be clean.
        if (result < 0) return checkRefused(x, result, text, precision);
        check(result == 1 && (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos),
              "odd text for a non-finite value", text);
        return;
    }
    std::string expected;
    if (!referenceFixed(value, precision, expected)) return checkRefused(x, result, text, precision);
    check(result == 1, "a number that fits was refused", std::to_string(precision));
    check(text == expected, "fixed decimals differ from %.Nf", expected, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    VantrelXML x;
    while (!input.empty()) {
        const double d = input.value<double>();
        const float f = input.value<float>();
        const int i = input.value<int>();
        // Mostly precisions near the useful range, sometimes any int.
        const std::uint8_t choice = input.byte();
        const int precision = choice & 0x80 ? input.value<int>() : static_cast<int>(choice) * 4 - 8;
        const bool flag = choice & 1;

        std::string text = "untouched";
        int r = x.iNumber_to_String(d, text, precision, flag);
        checkFixed(x, d, precision, r, text);
        std::string other = "untouched";
        check(x.iNumber_to_String(d, other, precision, !flag) == r && other == text, "the flag changed the text");

        text = "untouched";
        r = x.iNumber_to_String(f, text, precision, flag);
        checkFixed(x, static_cast<double>(f), precision, r, text);

        text.clear();
        r = x.iNumber_to_String(d, text);
        if (std::isfinite(d))
            check(r == 1 && text == referenceDefault(d), "default form differs", referenceDefault(d), text);
        text.clear();
        r = x.iNumber_to_String(f, text);
        if (std::isfinite(f))
            check(r == 1 && text == referenceDefault(static_cast<double>(f)), "default float form differs",
                  referenceDefault(static_cast<double>(f)), text);
        text.clear();
        check(x.iNumber_to_String(i, text) == 1 && text == std::to_string(i), "int text differs", text);
    }
    return 0;
}
