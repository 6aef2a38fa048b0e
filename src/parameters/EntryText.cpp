// SPDX-License-Identifier: MIT
#include "EntryText.h"

#include "VantrelXML.h"

#include "../model/Vocabulary.h"
#include "../platform/rwsf/RepeatedNames.h"
#include "../platform/rwsf/XmlChars.h"
#include "../platform/rwsf/XmlStringWriter.h"
#include "../platform/rwsf/XmlUtils.h"

namespace vx {

const rwsf::XmlName& entryElementName() {
    namespace v = Vantrel::vocabulary;
    // Built once, on the first call, from the prefix and the element name; the returned reference
    // stays valid for later calls.
    static const rwsf::XmlName name(std::string(v::kPrefix) + ":" + std::string(v::Parameter::name));
    return name;
}

void splitSelectorItem(const std::string& item, std::string& name, std::string& value) {
    const auto eq = item.find('=');
    // As a first item this gives an empty name, which matches nothing. As a second item it drops
    // the condition, so "Name=A,foo" picks the same entry as "Name=A".
    if (eq == std::string::npos) {
        name.clear();
        value.clear();
        return;
    }
    name = item.substr(0, eq);
    value = item.substr(eq + 1);
}

// "Name=Mass,Unit=kg" has its comma at 9: the call returns "Name=Mass" and leaves "Unit=kg". The
// next call returns that and leaves an empty text.
std::string takeItem(std::string& rest) {
    auto pos = rest.find(',');
    if (pos == std::string::npos) pos = rest.size();
    // Nothing is removed in this case, so a loop that does not stop at an empty item would never
    // end.
    if (pos == 0) return std::string();
    std::string item = rest.substr(0, pos);
    rest.erase(0, pos);
    if (!rest.empty()) rest.erase(0, 1);
    return item;
}

bool makeSelector(std::string text, bool allowWildcard, Selector& selector) {
    // Clears what an earlier use left behind, so a one-item text cannot keep an old second key.
    selector = Selector();
    const std::string first = takeItem(text);
    if (first.empty()) return false;
    // Only the first item counts, so "*,Name=A" is a wildcard as well. Items after the second are
    // ignored for ordinary selectors.
    if (allowWildcard && first == "*") {
        selector.name1 = "*";
        selector.wildcard = true;
        return true;
    }
    splitSelectorItem(first, selector.name1, selector.value1);
    const std::string second = takeItem(text);
    if (!second.empty()) splitSelectorItem(second, selector.name2, selector.value2);
    return true;
}

bool matches(const rwsf::XmlReader& reader, const std::string& name1, const std::string& value1,
             const std::string& name2, const std::string& value2) {
    if (name1.empty() || !reader.attributeEquals(name1, value1)) return false;
    return name2.empty() || reader.attributeEquals(name2, value2);
}

void appendAttributeText(const rwsf::XmlReader& reader, std::string& out) {
    std::string value;
    for (std::size_t i = 0; i < reader.attributeCount(); ++i) {
        // The comma depends on the index, not on whether the out text is empty, so no comma
        // follows the ";" that readAll has just added.
        if (i > 0) out += ',';
        out += reader.attributeName(i);
        out += '=';
        reader.attributeValueAt(i, value);
        out += value;
    }
}

// Does no checking of its own; the adds and edits call isWritableEntry first.
std::string writeEntry(const rwsf::XmlAttributeSet& attributes, const std::string& value) {
    rwsf::XmlStringWriter writer(4096);
    writer.writeElementStart(entryElementName(), attributes, false, rwsf::XmlName());
    writer.write(value);
    writer.writeElementEnd(entryElementName());
    return writer.getString();
}

bool isWritableEntry(const rwsf::XmlAttributeSet& attributes, const std::string& value) {
    if (!rwsf::holdsOnlyXmlChars(value)) return false;
    for (auto it = attributes.getIteratorBegin(); it != attributes.getIteratorEnd(); ++it) {
        const std::string& name = it->getName().asString();
        // "xmlns" would be written as a namespace declaration, which reading
        // never reports as an attribute: the attribute would be lost.
        if (!rwsf::isNCName(name) || name == "xmlns") return false;
        if (!rwsf::holdsOnlyXmlChars(it->getValue())) return false;
    }
    return true;
}

bool repeatsAName(const rwsf::XmlAttributeSet& attributes) {
    std::vector<std::string_view> names;
    names.reserve(attributes.size());
    for (auto it = attributes.getIteratorBegin(); it != attributes.getIteratorEnd(); ++it)
        names.emplace_back(it->getName().asString());
    return rwsf::hasRepeatedName(names);
}

void storedToInterface(const std::string& stored, std::string& out) {
    try {
        // The conversion goes into a local text, so the out text is set only once the outcome is
        // known.
        std::string converted = rwsf::utf8ToLatin1(stored);
        if (!converted.empty()) {
            out = std::move(converted);
            return;
        }
    } catch (...) {
        // not convertible: the stored text is handed out as it is
    }
    out = stored;
}

std::string interfaceToStored(const std::string& value) {
    std::string converted = rwsf::latin1ToUtf8(value);
    // An empty value also takes the fallback and stays empty. Unlike the way out, an exception
    // from the conversion is not caught here.
    return converted.empty() ? value : converted;
}

}  // namespace vx

// Shortens the caller's text by the item returned, so repeated calls walk through it.
std::string VantrelXML::separate_Parameter_Attributes(std::string& sRest) { return vx::takeItem(sRest); }
