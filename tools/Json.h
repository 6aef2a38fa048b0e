// SPDX-License-Identifier: MIT
// A small writer of one JSON document: objects, arrays, strings, numbers
// and booleans, commas placed by the writer. Strings are written as UTF-8;
// bytes that are not UTF-8 become U+FFFD.
#ifndef VANTRELXML_TOOL_JSON_H
#define VANTRELXML_TOOL_JSON_H

#include <ostream>
#include <string>
#include <vector>

namespace cli {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}
    // Ends the document with a line feed.
    ~JsonWriter() { m_out << '\n'; }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(const std::string& name);
    JsonWriter& value(const std::string& text);
    JsonWriter& value(const char* text) { return value(std::string(text)); }
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(double number);  // NaN and infinities as null
    JsonWriter& value(bool truth);
    JsonWriter& null();

    // key(name).value(v) in one call.
    template <class T>
    JsonWriter& field(const std::string& name, const T& v) {
        key(name);
        return value(v);
    }

private:
    void separate();
    std::ostream& m_out;
    std::vector<bool> m_first;  // per open object or array: nothing in it yet
    bool m_afterKey = false;
};

// The text as a JSON string literal, quotes included.
std::string jsonString(const std::string& text);

}  // namespace cli

#endif
