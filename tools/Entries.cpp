// SPDX-License-Identifier: MIT
#include "Entries.h"

#include <algorithm>
#include <ostream>
#include <unordered_map>
#include <unordered_set>

#include "Failure.h"
#include "Json.h"
#include "Latin1.h"
#include "Text.h"

namespace cli {
namespace {

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool isNameStart(unsigned char c) { return c >= 0x80 || c == '_' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
bool isNameChar(unsigned char c) { return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// An attribute name that an XML reader takes as a plain attribute: no
// namespace declaration (which would change the entry's namespace) and no
// prefix (which would need one).
bool isPlainName(const std::string& name) {
    if (name.empty() || !isNameStart(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!isNameChar(static_cast<unsigned char>(c))) return false;
    return name != "xmlns";
}

// XML 1.0 has no way to write these, not even as references.
bool holdsForbiddenControl(const std::string& text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return true;
    }
    return false;
}

// NAME=VALUE items separated by ","; the library splits an item at its first
// "=" and stops at the first empty item.
void checkItems(const std::string& text, const std::string& what, std::size_t maxItems) {
    const std::vector<std::string> items = split(text, ',');
    std::unordered_set<std::string> names;
    if (items.empty()) throw Failure(kUsage, what + " is empty");
    if (items.size() > maxItems)
        throw Failure(kUsage, what + " '" + text + "' has more than " + std::to_string(maxItems) + " NAME=VALUE items");
    // Each message below is built once, just before the throw that ends the
    // loop, so joining it with + costs nothing worth a longer spelling.
    for (const std::string& item : items) {
        const std::size_t eq = item.find('=');
        // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
        if (item.empty()) throw Failure(kUsage, what + " '" + text + "' has an empty item");
        // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
        if (eq == std::string::npos) throw Failure(kUsage, what + " '" + text + "': item '" + item + "' has no '='");
        if (!isPlainName(item.substr(0, eq)))
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
            throw Failure(kUsage, what + " '" + text + "': '" + item.substr(0, eq) + "' is not an attribute name");
        if (!names.insert(item.substr(0, eq)).second)
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
            throw Failure(kUsage, what + " '" + text + "' names '" + item.substr(0, eq) + "' twice");
    }
    if (!isUtf8(text)) throw Failure(kUsage, what + " is not valid UTF-8");
    if (holdsForbiddenControl(text)) throw Failure(kUsage, what + " holds a control character that XML cannot hold");
}

// Reads every entry by a selector made of its first two attributes. The
// library takes the first entry that matches, so a read counts only when it
// hands back exactly the entry's attributes and no other entry has the same
// ones; otherwise the entry cannot be reached on its own and false comes back.
bool readEachEntry(const EntryGroup& group, const std::vector<std::string>& attributes, EntryList& list) {
    std::unordered_map<std::string, std::size_t> seen;
    for (const std::string& a : attributes) ++seen[a];
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const std::vector<std::string> items = split(attributes[i], ',');
        if (items.empty() || seen[attributes[i]] != 1) return false;
        const std::string selector = items.size() == 1 ? items[0] : items[0] + "," + items[1];
        std::string got, value;
        if (group.read(selector, got, value) < 0 || got != attributes[i]) return false;
        list.entries.push_back({attributes[i], valueToUtf8(value)});
    }
    return true;
}

// The entries as the document writes them, when they join, the way the
// library's read of "*" joins them, to exactly the library's texts.
bool splitByDocument(const DocumentView& view, const EntryGroup& group, const std::string& attributes,
                     const std::string& values, EntryList& list) {
    const std::vector<vantrelxml::Entry> written = view.entries(group.position);
    std::string joinedAttributes, joinedValues, problem;
    std::vector<std::string> libraryValues;
    libraryValues.reserve(written.size());
    for (const vantrelxml::Entry& e : written) {
        // The library hands a value out in ISO-8859-1 where it can.
        const std::optional<std::string> latin1 = utf8ToLatin1(e.value, problem);
        libraryValues.push_back(latin1 ? *latin1 : e.value);
        if (!joinedAttributes.empty()) joinedAttributes += ';';
        if (!joinedValues.empty()) joinedValues += ';';
        joinedAttributes += e.attributes;
        joinedValues += libraryValues.back();
    }
    if (joinedAttributes != attributes || joinedValues != values ||
        written.size() != static_cast<std::size_t>(group.count()))
        return false;
    for (std::size_t i = 0; i < written.size(); ++i)
        list.entries.push_back({written[i].attributes, valueToUtf8(libraryValues[i])});
    return true;
}

}  // namespace

std::string selectorText(const std::string& argument, bool allowAll) {
    if (argument == "*") {
        if (!allowAll) throw Failure(kUsage, "the selector '*' only reads; name one entry by NAME=VALUE");
        return argument;
    }
    // One rule for every item: a bare NAME means Name=NAME.
    if (argument.empty()) throw Failure(kUsage, "selector is empty");
    const std::vector<std::string> items = split(argument, ',');
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) text += ',';
        text += items[i].empty() || items[i].find('=') != std::string::npos ? items[i] : "Name=" + items[i];
    }
    // The library reads at most two items; a third would be ignored silently.
    checkItems(text, "selector", 2);
    return text;
}

void checkAttributeText(const std::string& text) { checkItems(text, "attribute text", static_cast<std::size_t>(-1)); }

std::string valueForLibrary(const std::string& utf8) {
    std::string problem;
    const std::optional<std::string> latin1 = utf8ToLatin1(utf8, problem);
    if (!latin1) throw Failure(kUsage, "the value " + problem);
    if (holdsForbiddenControl(*latin1))
        throw Failure(kUsage, "the value holds a control character that XML cannot hold");
    return *latin1;
}

EntryList listEntries(const EntryGroup& group, const DocumentView* view) {
    EntryList list;
    const int n = group.count();
    if (n <= 0) return list;
    std::string attributes, values;
    if (group.read("*", attributes, values) < 0) return list;
    // The read joins the entries with ";", adding one only once the text is
    // not empty, so entries before the first non-empty text leave nothing:
    // a list shorter than the count lacks its leading empty texts.
    std::vector<std::string> a = split(attributes, ';');
    std::vector<std::string> v = split(values, ';');
    const auto count = static_cast<std::size_t>(n);
    // A ";" inside an attribute or a value, or leading empty texts, make the
    // split ambiguous: the document's own entries tell where each ends.
    if (view && count > 1 && splitByDocument(*view, group, attributes, values, list)) return list;
    list.entries.clear();
    if (a.size() > count || v.size() > count) {
        // Else each entry is read on its own.
        if (a.size() <= count) {
            a.insert(a.begin(), count - a.size(), std::string());
            if (readEachEntry(group, a, list)) return list;
        }
    }
    if (a.size() > count || v.size() > count) {
        list.entries.clear();
        list.separate = false;
        list.entries.push_back({attributes, valueToUtf8(values)});
        return list;
    }
    a.insert(a.begin(), count - a.size(), std::string());
    v.insert(v.begin(), count - v.size(), std::string());
    for (std::size_t i = 0; i < count; ++i) list.entries.push_back({a[i], valueToUtf8(v[i])});
    return list;
}

void printEntries(std::ostream& out, const EntryList& list, const std::string& indent) {
    std::size_t width = 0;
    for (const Entry& e : list.entries) width = std::max(width, displayWidth(oneLine(e.attributes)));
    for (const Entry& e : list.entries) {
        const std::string value = oneLine(e.value);
        if (value.empty()) out << indent << oneLine(e.attributes) << '\n';
        else out << indent << padRight(oneLine(e.attributes), width) << "  " << value << '\n';
    }
}

std::vector<std::pair<std::string, std::string>> attributePairs(const std::string& attributes) {
    std::vector<std::string> items;
    for (const std::string& piece : split(attributes, ',')) {
        if (piece.find('=') == std::string::npos && !items.empty()) items.back() += "," + piece;
        else items.push_back(piece);
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& item : items) {
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos) pairs.emplace_back(item, "");
        else pairs.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    }
    return pairs;
}

void writeAttributesJson(JsonWriter& json, const std::string& attributes) {
    json.field("attributeText", attributes).key("attributes").beginObject();
    std::vector<std::pair<std::string, std::string>> repeated;
    std::vector<std::string> seen;
    for (const auto& [name, value] : attributePairs(attributes)) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            repeated.emplace_back(name, value);
            continue;
        }
        seen.push_back(name);
        json.field(name, value);
    }
    json.endObject();
    if (repeated.empty()) return;
    json.key("repeatedAttributes").beginArray();
    for (const auto& [name, value] : repeated) json.beginObject().field("name", name).field("value", value).endObject();
    json.endArray();
}

void writeEntryJson(JsonWriter& json, const Entry& e) {
    json.beginObject();
    writeAttributesJson(json, e.attributes);
    json.field("value", e.value).endObject();
}

std::string attributeValue(const std::string& attributes, const std::string& name) {
    for (const auto& [n, v] : attributePairs(attributes))
        if (n == name) return v;
    return std::string();
}

}  // namespace cli
