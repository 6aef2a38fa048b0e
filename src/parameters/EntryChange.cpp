// Adding, editing and deleting entries of an entry list, in place.
//
// An entry that could not be read back, or that would make a saved
// document fail to load (an attribute name that is not an XML name, a
// character XML cannot carry), is refused with -10000 and "NOT_VALID:"; the
// list is then unchanged.
#include <iostream>

#include "../document/MethodPattern.h"
#include "../document/ResultCodes.h"
#include "../platform/rwsf/Exception.h"
#include "EntryText.h"

namespace {

// Position of the first entry the selector picks, or -1.
std::ptrdiff_t firstMatch(const std::vector<std::string>& entries, const std::string& name1, const std::string& value1,
                          const std::string& name2, const std::string& value2, rwsf::XmlReader& reader) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        reader.reset(entries[i]);
        reader.readElementStart();
        if (vx::matches(reader, name1, value1, name2, value2)) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

int refuse(VantrelXML& x) { return vx::endWith(x, vx::kNotValid, vx::kNotValidText); }

// The ending of the selector-text forms: a selector that finds nothing sets
// the text; a refused entry keeps its own.
int endSelectorForm(VantrelXML& x, int result) { return result == vx::kNotValid ? result : vx::endWith(x, result); }

}  // namespace

int VantrelXML::iAdd_Parameter(std::vector<std::string>& vEntries, std::string sAttributes, std::string sValue) {
    rwsf::XmlAttributeSet attributes;
    for (std::string item = vx::takeItem(sAttributes); !item.empty(); item = vx::takeItem(sAttributes)) {
        // An item without "=" names an attribute with an empty value.
        const auto eq = item.find('=');
        if (eq == std::string::npos) attributes.add(rwsf::XmlName(item), std::string());
        else attributes.add(rwsf::XmlName(item.substr(0, eq)), item.substr(eq + 1));
    }
    if (vx::repeatsAName(attributes) || !vx::isWritableEntry(attributes, sValue)) return refuse(*this);
    std::string entry = vx::writeEntry(attributes, vx::interfaceToStored(sValue));

    // Only the append is guarded: a failure is reported on standard output
    // and the number of entries is returned all the same.
    try {
        vEntries.push_back(std::move(entry));
    } catch (const rwsf::Exception& e) {
        std::cout << 6944 << " rwsf::Exception thrown " << e.why() << '\n';
    } catch (const std::exception& e) {
        std::cout << 6951 << " std::exception thrown " << e.what() << '\n';
        std::cout << 6953 << " Max Vector " << vEntries.max_size() << '\n';
        std::cout << 6955 << " Size Vector " << vEntries.size() << '\n';
        std::cout << 6957 << " Capacity Vector " << vEntries.capacity() << '\n';
    } catch (...) {
        std::cout << 6966 << " Unknown exception thrown " << '\n';
    }
    return static_cast<int>(vEntries.size());
}

int VantrelXML::iAdd_Parameter(std::vector<std::string>& vEntries, std::string sAttributeName,
                               std::string sAttributeValue, std::string sValue) {
    rwsf::XmlAttributeSet attributes;
    attributes.add(rwsf::XmlName(sAttributeName), sAttributeValue);
    if (!vx::isWritableEntry(attributes, sValue)) return refuse(*this);
    vEntries.push_back(vx::writeEntry(attributes, vx::interfaceToStored(sValue)));
    return static_cast<int>(vEntries.size());
}

int VantrelXML::iEdit_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string sName2, std::string sValue2, std::string sNewValue) {
    rwsf::XmlReader reader;
    const std::ptrdiff_t at = firstMatch(vEntries, sName1, sValue1, sName2, sValue2, reader);
    if (at < 0) return vx::endWith(*this, vx::kNoElement);
    // The entry keeps all its attributes, in order, without a default
    // namespace declaration.
    rwsf::XmlAttributeSet attributes = reader.getLastAttributes();
    attributes.removeDefaultNamespaceAttribute();
    if (!vx::isWritableEntry(attributes, sNewValue)) return refuse(*this);
    vEntries[static_cast<std::size_t>(at)] = vx::writeEntry(attributes, vx::interfaceToStored(sNewValue));
    return static_cast<int>(at);
}

int VantrelXML::iEdit_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                std::string sNewValue) {
    return iEdit_Parameter(vEntries, sName1, sValue1, std::string(), std::string(), sNewValue);
}

int VantrelXML::iEdit_Parameter(std::vector<std::string>& vEntries, std::string sSelector, std::string sNewValue) {
    vx::Selector s;
    if (!vx::makeSelector(sSelector, false, s)) return vx::endWith(*this, vx::kNoElement);
    return endSelectorForm(*this, iEdit_Parameter(vEntries, s.name1, s.value1, s.name2, s.value2, sNewValue));
}

int VantrelXML::iDelete_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1,
                                  std::string sName2, std::string sValue2) {
    rwsf::XmlReader reader;
    const std::ptrdiff_t at = firstMatch(vEntries, sName1, sValue1, sName2, sValue2, reader);
    if (at < 0) return vx::endWith(*this, vx::kNoElement);
    vEntries.erase(vEntries.begin() + at);
    return static_cast<int>(vEntries.size());
}

int VantrelXML::iDelete_Parameter(std::vector<std::string>& vEntries, std::string sName1, std::string sValue1) {
    return iDelete_Parameter(vEntries, sName1, sValue1, std::string(), std::string());
}

int VantrelXML::iDelete_Parameter(std::vector<std::string>& vEntries, std::string sSelector) {
    vx::Selector s;
    if (!vx::makeSelector(sSelector, false, s)) return vx::endWith(*this, vx::kNoElement);
    return vx::endWith(*this, iDelete_Parameter(vEntries, s.name1, s.value1, s.name2, s.value2));
}

std::vector<std::string> VantrelXML::Create_Default_ParameterVector() {
    std::vector<std::string> entries;
    iAdd_Parameter(entries, "Name=Default", "0");
    return entries;
}
