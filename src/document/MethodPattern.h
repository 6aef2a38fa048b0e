// The pattern nearly every method follows, written once: test the loaded
// flag, find the structure by Id, find an element by type text and Id, act,
// and on a negative result set the error text.
#ifndef VANTRELXML_DOCUMENT_METHODPATTERN_H
#define VANTRELXML_DOCUMENT_METHODPATTERN_H

#include <string>
#include <vector>

#include "../platform/rwsf/XmlChars.h"
#include "Access.h"
#include "ResultCodes.h"

namespace vx {

// An Id text read as atoi reads it: leading white space skipped, optional
// sign, decimal digits up to the first other character, 0 without digits.
// Values beyond the int range saturate instead of overflowing.
int readId(const std::string& text);

// The decimal text of a new Id.
std::string idText(int id);

// The ending of a method: a negative result replaces the error text.
inline int endWith(VantrelXML& x, int result, const char* text = kNoElementText) {
    if (result < 0) VantrelXMLAccess::errorText(x) = text;
    return result;
}

// Whether a record's type text can be stored: a saved document cannot hold
// a zero byte or a control character other than tab, line feed and carriage
// return (a zero byte would cut the text short on the next load). Every
// record add refuses any other text with -10000 and "NOT_VALID:" before it
// changes anything.
inline bool isStorableText(const std::string& text) { return rwsf::holdsOnlyXmlChars(text); }
inline int refuseText(VantrelXML& x) { return endWith(x, kNotValid, kNotValidText); }

// Whether Id 0 is a wildcard where a method looks an element up. Callers
// rely on the difference: component groups and global parameter groups take
// Id 0 as "the first of the type", every other kind matches it exactly.
enum class IdRule { Exact, ZeroMatchesAny };

inline bool idMatches(const std::string& text, int id, IdRule rule) {
    return (rule == IdRule::ZeroMatchesAny && id == 0) || readId(text) == id;
}

// The type text of each kind of record.
inline const std::string& typeText(const Vantrel::SystemGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::ComponentGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::GlobalParameterGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::ProgramInformationGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::SystemInformationGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::ControlGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::ResultGroup& r) { return r.getTypeOfGroup(); }
inline const std::string& typeText(const Vantrel::Component& r) { return r.getTypeOfComponent(); }
inline const std::string& typeText(const Vantrel::Control& r) { return r.getTypeOfControl(); }
inline const std::string& typeText(const Vantrel::Result& r) { return r.getTypeOfResult(); }

constexpr std::ptrdiff_t kNone = -1;

// Position of the first record of the list with that exact type text and
// that Id, or kNone.
template <class Record>
std::ptrdiff_t findIndex(const std::vector<Record>& list, const std::string& type, int id,
                         IdRule rule = IdRule::Exact) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (typeText(list[i]) == type && idMatches(list[i].getId(), id, rule)) return static_cast<std::ptrdiff_t>(i);
    return kNone;
}

// Position of the first record with that exact type text (control groups
// have no Id).
template <class Record>
std::ptrdiff_t findIndexByType(const std::vector<Record>& list, const std::string& type) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (typeText(list[i]) == type) return static_cast<std::ptrdiff_t>(i);
    return kNone;
}

// The record at a position, or null. The pointer is valid until the list
// changes.
template <class Record>
Record* at(std::vector<Record>& list, std::ptrdiff_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

template <class Record>
const Record* at(const std::vector<Record>& list, std::ptrdiff_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

template <class Record>
Record* find(std::vector<Record>& list, const std::string& type, int id, IdRule rule = IdRule::Exact) {
    return at(list, findIndex(list, type, id, rule));
}

// A list copy without the element at `index`; the others keep their order.
template <class Record>
std::vector<Record> without(const std::vector<Record>& list, std::ptrdiff_t index) {
    std::vector<Record> copy = list;
    copy.erase(copy.begin() + index);
    return copy;
}

// The ending of every delete of one record: the record at `index` leaves
// the list, and the shorter list goes back through `store` (the owner's
// setter). The result is the number of records left, or kNoElement when
// `index` is kNone.
template <class Record, class Store>
int removeAt(const std::vector<Record>& list, std::ptrdiff_t index, Store store) {
    if (index == kNone) return kNoElement;
    std::vector<Record> rest = without(list, index);
    const int left = static_cast<int>(rest.size());
    store(rest);
    return left;
}

// A list copy with `record` appended.
template <class Record>
std::vector<Record> with(const std::vector<Record>& list, const Record& record) {
    std::vector<Record> copy;
    copy.reserve(list.size() + 1);
    copy = list;
    copy.push_back(record);
    return copy;
}

// The first structure whose Id reads as `id`, or null. Later structures
// with the same Id are never reached by Id.
Vantrel::SystemStructure* findStructure(VantrelXML& x, int id);

// The lookups below the structure, each taking only the first match of
// every level.
Vantrel::Component* findComponent(VantrelXML& x, int structureId, const std::string& type, int id);
Vantrel::Control* findControl(VantrelXML& x, int structureId, const std::string& type, int id);
// The result list of a structure lives in an optional sequence record;
// null when the structure or the record is missing.
std::vector<Vantrel::Result>* resultList(VantrelXML& x, int structureId);
Vantrel::Result* findResult(VantrelXML& x, int structureId, const std::string& type, int id);

// --- Entry operations on a group's list -----------------------------------

// The ending of a group method that ran an entry operation: a negative
// result sets "NO_XML_STRUCTURE_ELEMENT:", except that an entry refused as
// unwritable (-10000) keeps its "NOT_VALID:" so the caller learns why.
inline int endEntryOperation(VantrelXML& x, int result) { return result == kNotValid ? result : endWith(x, result); }

// Operation codes of the entry dispatchers.
enum EntryCode { kCount = 1, kRead = 2, kEdit = 3, kDelete = 4, kAdd = 5 };

// How the dispatcher names an entry: by the caller's selector text, or by
// the key attribute "Name" (and "Number" for reading, when a second key is
// given).
enum class EntryKeys { Selector, Name, NameAndNumber };

// Runs one operation code on an entry list and returns its result; -10004
// for a code outside 1 to 5. The caller stores the list back when
// changesEntries(code).
int runEntryCode(VantrelXML& x, int code, Vantrel::EntryList& entries, EntryKeys keys, const std::string& parameter,
                 const std::string& secondKey, std::string& ref1, std::string& ref2);

// The reads of iRead_Parameter on a record's own list, which may be views
// of the loaded text: counting and reading never make entry texts.
int readEntries(VantrelXML& x, const Vantrel::EntryList& entries, const std::string& name1, const std::string& value1,
                const std::string& name2, const std::string& value2, std::string& attributes, std::string& value);
int readEntries(VantrelXML& x, const Vantrel::EntryList& entries, const std::string& selector, std::string& attributes,
                std::string& value);

inline bool changesEntries(int code) { return code == kEdit || code == kDelete || code == kAdd; }

// The dispatcher ending shared by every group kind: no group, a bad code or
// a failed entry operation gives the entry operation's code (or -10004) and
// "NO_XML_STRUCTURE_ELEMENT:"; an entry refused as unwritable (-10000) keeps
// its "NOT_VALID:". The list is stored back for codes 3 to 5 whatever the
// entry operation returned.
template <class Group>
int dispatchOnGroup(VantrelXML& x, int code, Group* group, EntryKeys keys, const std::string& parameter,
                    const std::string& secondKey, std::string& ref1, std::string& ref2) {
    if (!group) return endWith(x, kNoElement);
    Vantrel::EntryList& entries = group->node().parameters;
    const int result = runEntryCode(x, code, entries, keys, parameter, secondKey, ref1, ref2);
    if (changesEntries(code)) group->setParameterVector(entries.texts());
    return endEntryOperation(x, result);
}

}  // namespace vx

#endif
