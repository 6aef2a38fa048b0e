// SPDX-License-Identifier: MIT
#include "IdText.h"

#include <climits>

namespace vx {

int readId(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    // white space as isspace knows it in the "C" locale
    while (i < n && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at each digit keeps the next multiplication within long long, however long the
        // text. The cap is 2147483648, one above INT_MAX, so that "-2147483648" still reaches
        // INT_MIN exactly, while the same digits without a sign end as INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string idText(int id) { return std::to_string(id); }

}  // namespace vx
