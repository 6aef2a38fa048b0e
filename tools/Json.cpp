// SPDX-License-Identifier: MIT
#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "Latin1.h"

namespace cli {

// Called before each key, value and opening bracket. For {"a":1,"b":2} the key "a" only clears the
// object's first flag, the value 1 uses up m_afterKey, and the key "b" then writes the comma.
void JsonWriter::separate() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // The stack is empty at the top level, where no comma is due.
    if (!m_first.empty()) {
        if (!m_first.back()) m_out << ',';
        m_first.back() = false;
    }
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    m_out << '{';
    m_first.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    m_out << '}';
    // Each end call must pair with its own begin call, since popping an empty vector is undefined.
    // The enclosing level was marked as filled when this object was opened.
    m_first.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    m_out << '[';
    m_first.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    m_out << ']';
    m_first.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(const std::string& name) {
    separate();
    m_out << jsonString(name) << ':';
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::value(const std::string& text) {
    separate();
    m_out << jsonString(text);
    return *this;
}

JsonWriter& JsonWriter::value(long long number) {
    separate();
    m_out << number;
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    separate();
    // JSON has no literal for these.
    if (!std::isfinite(number)) {
        m_out << "null";
        return *this;
    }
    char buffer[64];
    // Gives the shortest text that reads back as the same double, whatever the locale. It has no
    // terminating zero, so the length comes from r.ptr.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, number);
    m_out.write(buffer, r.ptr - buffer);
    return *this;
}

JsonWriter& JsonWriter::value(bool truth) {
    separate();
    m_out << (truth ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    m_out << "null";
    return *this;
}

std::string jsonString(const std::string& text) {
    // From here on the bytes are well-formed UTF-8, so those from 0x80 up can be copied as they
    // stand.
    const std::string utf8 = isUtf8(text) ? text : replaceNonUtf8(text);
    std::string out = "\"";
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", c);
                out += hex;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

}  // namespace cli
