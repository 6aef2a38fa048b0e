// SPDX-License-Identifier: MIT
// The typed records of a tool set-up document.
//
// Every record is a handle: copies refer to the same element, so a change
// made through any copy reaches the tree. Texts come by copy, lists by
// reference into the element, parts as handles; a setter replaces the whole
// field. Only SystemStructure::clone copies a subtree.
//
// Single parts (the root's four parts, a structure's three blocks) remember
// whether the element was present in the loaded document; a missing part
// reads as empty, is not valid, and becomes present when something is set on
// it.
#ifndef VANTRELXML_MODEL_RECORDS_H
#define VANTRELXML_MODEL_RECORDS_H

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../platform/rwsf/XmlBindingHandle.h"
#include "../platform/rwsf/XmlName.h"
#include "LoadedText.h"
#include "SourcePosition.h"
#include "Trivia.h"
#include "Vocabulary.h"

namespace Vantrel {

using ParameterVector = std::vector<std::string>;

// The text a document was loaded from, held by every entry list that views
// it. It never changes, so any number of lists and copies may share it.
using SourceText = std::shared_ptr<const LoadedText>;

// The entries of one record. A loaded list is a row of views into the
// loaded text (whose bytes are already the entry texts); the texts are made
// only when something takes the list to change it, and from then on the
// list is those texts. Counting, reading, saving and copying work on the
// views.
//
// A view may hold an entry with the loaded document's own prefix on its
// names (another one, or none for the default namespace) instead of the
// stored one: it reads alike, and the stored form is made where a text is
// written or handed out (appendStored, texts()). So a document that names
// its elements its own way is viewed as it is, not held a second time.
class EntryList {
public:
    EntryList() = default;
    EntryList(const ParameterVector& texts) : m_texts(texts) {}  // NOLINT: lists of texts convert
    EntryList& operator=(const ParameterVector& texts) {
        m_source.reset(), m_base = nullptr, m_views.clear(), m_owned.clear(), m_texts = texts, m_trivia.clear();
        return *this;
    }

    std::size_t size() const { return m_source ? m_views.size() : m_texts.size(); }
    bool empty() const { return size() == 0; }
    // Entry `i` as the list holds it: its stored form, or that form with the
    // document's own prefix (isStoredForm(i) tells). Either reads alike.
    std::string_view operator[](std::size_t i) const {
        if (!m_source) return m_texts[i];
        const View& view = m_views[i];
        if (view.length & kOwned) return std::string_view(m_owned.data() + view.offset, view.length & kLengthBits);
        return std::string_view(m_base + view.offset, view.length & kLengthBits);
    }
    bool isStoredForm(std::size_t i) const { return !m_source || !(m_views[i].length & kDocumentPrefix); }
    // Appends entry `i` in its stored form to `out`; the length of that form.
    void appendStored(std::size_t i, std::string& out) const;
    std::size_t storedLength(std::size_t i) const;

    // The entries as texts of their own, for a change.
    ParameterVector& texts();
    // Whether `list` is this list's own texts (handed out by texts()).
    bool isTextsOf(const ParameterVector& list) const { return &list == &m_texts; }

    // Appends a view of `entry`, which lies inside `source` after the
    // entries appended before it; `documentPrefix`: it is the stored form
    // with the document's own prefix on its names. The views count from the
    // list's first one, so a text of any size is viewed; a list whose
    // entries lie 4 GiB apart or more is made texts.
    void appendView(const SourceText& source, std::string_view entry, bool documentPrefix = false) {
        // The common case, inline: another view of the text the list views.
        if (m_base && m_source == source && entry.size() <= kLengthBits) {
            const auto offset = static_cast<std::size_t>(entry.data() - m_base);
            if (offset <= kMaxOffset) {
                m_views.push_back(View{static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(entry.size()) |
                                                                               (documentPrefix ? kDocumentPrefix : 0)});
                return;
            }
        }
        appendFirstOrFarView(source, entry, documentPrefix);
    }
    // Whether appendView(source, entry) would keep `entry` as a view.
    bool canView(const SourceText& source, std::string_view entry) const {
        if (entry.size() > kLengthBits) return false;
        if (!m_base) return m_texts.empty() && (!m_source || m_source == source);
        return m_source == source && static_cast<std::size_t>(entry.data() - m_base) <= kMaxOffset;
    }
    // Appends an entry whose text the loader made (the document held it in
    // another form), beside the views of `source`.
    void appendOwned(const SourceText& source, std::string_view entry);
    void push_back(std::string entry) { texts().push_back(std::move(entry)); }

    // Comments and processing instructions before the entries. A list of
    // new texts (operator=) has none; eraseTriviaOf() is called when one
    // entry is taken out of the texts.
    const EntryTrivia& trivia() const { return m_trivia; }
    void addTriviaBefore(std::size_t entry, TriviaItems& items) { m_trivia.addBefore(entry, items); }
    void eraseTriviaOf(std::size_t entry) { m_trivia.erase(entry); }

private:
    // A view of the source from m_base or, with kOwned in the length, of
    // m_owned; kDocumentPrefix: the entry has the document's own prefix.
    struct View {
        std::uint32_t offset;
        std::uint32_t length;
    };
    static constexpr std::uint32_t kOwned = 0x80000000u;
    static constexpr std::uint32_t kDocumentPrefix = 0x40000000u;
    static constexpr std::uint32_t kLengthBits = 0x3FFFFFFFu;
    static constexpr std::size_t kMaxOffset = 0xFFFFFFFFu;
    // appendView of the list's first view, or of one it cannot view.
    void appendFirstOrFarView(const SourceText& source, std::string_view entry, bool documentPrefix);
    // Entry `i`'s stored form as a text of its own.
    std::string storedText(std::size_t i) const;
    ParameterVector m_texts;
    SourceText m_source;           // set while the list is views
    const char* m_base = nullptr;  // in m_source: the first view's text, which views count from
    std::string m_owned;           // while the list is views: the texts of its owned entries, one after another
    std::vector<View> m_views;
    EntryTrivia m_trivia;
};

extern const char* const kNamespaceUri;     // http://vantrel.org/Vantrel
extern const char* const kNamespacePrefix;  // Vantrel

// An attribute that may be absent.
struct OptionalText {
    std::string text;
    bool set = false;
    void assign(const std::string& value) {
        text = value;
        set = true;
    }
};

// ---------------------------------------------------------------------------
// Nodes: the element data behind the handles.

struct TypedGroupNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    bool present = true;
    OptionalText type;
    EntryList parameters;
};

struct IdGroupNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    OptionalText id;
    OptionalText type;
    EntryList parameters;
};

template <class Item>
struct ListNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    bool present = true;
    std::vector<Item> items;
    // How many leading items are known valid. An item changes only after a
    // hand-out of the list (which starts the count again) or is fixed when
    // it is made; appends keep the count.
    std::size_t knownValid = 0;
};

// ---------------------------------------------------------------------------
// Groups with a type text and entries, and no Id. `Element` is the
// group's row of the vocabulary.

template <class ElementType>
class TypedGroupRecord : public rwsf::XmlBindingHandle<TypedGroupNode> {
public:
    using Element = ElementType;
    using XmlBindingHandle::XmlBindingHandle;
    const std::string& getTypeOfGroup() const { return node().type.text; }
    void setTypeOfGroup(const std::string& type) { node().type.assign(type), node().present = true; }
    ParameterVector& getParameterVector() const { return node().parameters.texts(); }
    const EntryList& getEntryList() const { return node().parameters; }
    void setParameterVector(const ParameterVector& entries) {
        if (!node().parameters.isTextsOf(entries)) node().parameters = entries;
        node().present = true;
    }
    bool isPresent() const { return node().present; }
    bool isValid() const;
};

using SystemToolGroup = TypedGroupRecord<vocabulary::SystemToolGroup>;
using ControlGroup = TypedGroupRecord<vocabulary::ControlGroup>;

// Groups with an Id, a type text and entries; whether the Id is required
// is the element's rule in the vocabulary.
template <class ElementType>
class IdGroupRecord : public rwsf::XmlBindingHandle<IdGroupNode> {
public:
    using Element = ElementType;
    using XmlBindingHandle::XmlBindingHandle;
    const std::string& getId() const { return node().id.text; }
    void setId(const std::string& id) { node().id.assign(id); }
    const std::string& getTypeOfGroup() const { return node().type.text; }
    void setTypeOfGroup(const std::string& type) { node().type.assign(type); }
    ParameterVector& getParameterVector() const { return node().parameters.texts(); }
    const EntryList& getEntryList() const { return node().parameters; }
    void setParameterVector(const ParameterVector& entries) {
        if (!node().parameters.isTextsOf(entries)) node().parameters = entries;
    }
    bool isValid() const;
};

using SystemGroup = IdGroupRecord<vocabulary::SystemGroup>;
using ComponentGroup = IdGroupRecord<vocabulary::ComponentGroup>;  // Id optional
using GlobalParameterGroup = IdGroupRecord<vocabulary::GlobalParameterGroup>;
using ProgramInformationGroup = IdGroupRecord<vocabulary::ProgramInformationGroup>;
using SystemInformationGroup = IdGroupRecord<vocabulary::SystemInformationGroup>;

// ---------------------------------------------------------------------------
// Records that hold one list of records: the three document-level holders,
// the control block and the two sequence records of the result block. `Tag`
// tells them apart. A holder that was missing from the loaded document is
// not present until something is set on it; a sequence record is always
// present.

template <class Tag, class ItemType>
class ListRecord : public rwsf::XmlBindingHandle<ListNode<ItemType>> {
public:
    using Element = Tag;  // the row in the vocabulary, for the holders and the control block
    using Item = ItemType;
    using rwsf::XmlBindingHandle<ListNode<ItemType>>::XmlBindingHandle;
    using rwsf::XmlBindingHandle<ListNode<ItemType>>::node;
    std::vector<Item>& getItems() const {
        node().knownValid = 0;  // the caller may change the list or a record in it
        return node().items;
    }
    void setItems(const std::vector<Item>& items) {
        node().items = items, node().present = true, node().knownValid = 0;
    }
    // Appends without copying the list; what is known valid stays known.
    void append(const Item& item) { node().items.push_back(item), node().present = true; }
    bool isPresent() const { return node().present; }
    bool isValid() const;
};

using GlobalParameter = ListRecord<vocabulary::GlobalParameter, GlobalParameterGroup>;
using ProgramInformation = ListRecord<vocabulary::ProgramInformation, ProgramInformationGroup>;
using SystemInformation = ListRecord<vocabulary::SystemInformation, SystemInformationGroup>;

// ---------------------------------------------------------------------------
// System block: system groups and components.

struct ComponentNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    OptionalText id;
    OptionalText type;
    std::vector<ComponentGroup> groups;
    std::size_t knownValidGroups = 0;  // leading groups known valid, as in ListNode
};

class Component : public rwsf::XmlBindingHandle<ComponentNode> {
public:
    using Element = vocabulary::Component;
    using XmlBindingHandle::XmlBindingHandle;
    const std::string& getId() const { return node().id.text; }
    void setId(const std::string& id) { node().id.assign(id); }
    const std::string& getTypeOfComponent() const { return node().type.text; }
    void setTypeOfComponent(const std::string& type) { node().type.assign(type); }
    std::vector<ComponentGroup>& getComponentGroupVector() const {
        node().knownValidGroups = 0;  // the caller may change the list
        return node().groups;
    }
    void setComponentGroupVector(const std::vector<ComponentGroup>& groups) {
        node().groups = groups, node().knownValidGroups = 0;
    }
    // Appends without copying the list; what is known valid stays known.
    void appendComponentGroup(const ComponentGroup& group) { node().groups.push_back(group); }
    bool isValid() const;
};

struct SystemBlockNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    bool present = true;
    std::vector<SystemGroup> groups;
    std::vector<Component> components;
    // How many leading groups are known valid. A group's validity is fixed
    // when it is made (its Id and type), so appends keep the count and only
    // a hand-out or replacement of the list starts it again.
    std::size_t knownValidGroups = 0;
};

class SystemBlock : public rwsf::XmlBindingHandle<SystemBlockNode> {
public:
    using Element = vocabulary::SystemBlock;
    using XmlBindingHandle::XmlBindingHandle;
    std::vector<SystemGroup>& getSystemGroupVector() const {
        node().knownValidGroups = 0;  // the caller may change the list
        return node().groups;
    }
    void setSystemGroupVector(const std::vector<SystemGroup>& groups) {
        node().groups = groups, node().present = true, node().knownValidGroups = 0;
    }
    // Appends without copying the list; what is known valid stays known.
    void appendSystemGroup(const SystemGroup& group) { node().groups.push_back(group), node().present = true; }
    std::vector<Component>& getComponentVector() const { return node().components; }
    void setComponentVector(const std::vector<Component>& components) {
        node().components = components, node().present = true;
    }
    // Appends without copying the list.
    void appendComponent(const Component& component) { node().components.push_back(component), node().present = true; }
    bool isPresent() const { return node().present; }
    bool isValid() const;
};

// ---------------------------------------------------------------------------
// Control block: controls and their groups.

struct ControlNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    OptionalText id;
    OptionalText type;
    std::vector<ControlGroup> groups;
    std::size_t knownValidGroups = 0;  // leading groups known valid, as in ListNode
};

class Control : public rwsf::XmlBindingHandle<ControlNode> {
public:
    using Element = vocabulary::Control;
    using XmlBindingHandle::XmlBindingHandle;
    const std::string& getId() const { return node().id.text; }
    void setId(const std::string& id) { node().id.assign(id); }
    const std::string& getTypeOfControl() const { return node().type.text; }
    void setTypeOfControl(const std::string& type) { node().type.assign(type); }
    std::vector<ControlGroup>& getControlGroupVector() const {
        node().knownValidGroups = 0;  // the caller may change the list
        return node().groups;
    }
    void setControlGroupVector(const std::vector<ControlGroup>& groups) {
        node().groups = groups, node().knownValidGroups = 0;
    }
    // Appends without copying the list; what is known valid stays known.
    void appendControlGroup(const ControlGroup& group) { node().groups.push_back(group); }
    bool isValid() const;
};

using ControlBlock = ListRecord<vocabulary::ControlBlock, Control>;

// ---------------------------------------------------------------------------
// Result block: results, result groups and the optional sequence records.

struct ResultGroupSequenceTypeNode {
    EntryList parameters;
};

class ResultGroupSequenceType : public rwsf::XmlBindingHandle<ResultGroupSequenceTypeNode> {
public:
    using XmlBindingHandle::XmlBindingHandle;
    ParameterVector& getParameterVector() const { return node().parameters.texts(); }
    const EntryList& getEntryList() const { return node().parameters; }
    void setParameterVector(const ParameterVector& entries) {
        if (!node().parameters.isTextsOf(entries)) node().parameters = entries;
    }
    bool isValid() const { return true; }
};

struct ResultGroupNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    OptionalText id;
    OptionalText type;
    std::optional<ResultGroupSequenceType> sequence;
};

class ResultGroup : public rwsf::XmlBindingHandle<ResultGroupNode> {
public:
    using Element = vocabulary::ResultGroup;
    using XmlBindingHandle::XmlBindingHandle;
    const std::string& getId() const { return node().id.text; }
    void setId(const std::string& id) { node().id.assign(id); }
    const std::string& getTypeOfGroup() const { return node().type.text; }
    void setTypeOfGroup(const std::string& type) { node().type.assign(type); }
    bool isResultGroupSequenceTypeSet() const { return node().sequence.has_value(); }
    // An absent record reads as a new, unattached one.
    ResultGroupSequenceType getResultGroupSequenceType() const {
        return node().sequence ? *node().sequence : ResultGroupSequenceType();
    }
    void setResultGroupSequenceType(const ResultGroupSequenceType& sequence) { node().sequence = sequence; }
    void unsetResultGroupSequenceType() { node().sequence.reset(); }
    bool isValid() const;
};

using ResultSequenceType = ListRecord<struct ResultSequenceTag, ResultGroup>;

struct ResultNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    OptionalText id;
    OptionalText type;
    std::optional<ResultSequenceType> sequence;
};

class Result : public rwsf::XmlBindingHandle<ResultNode> {
public:
    using Element = vocabulary::Result;
    using XmlBindingHandle::XmlBindingHandle;
    const std::string& getId() const { return node().id.text; }
    void setId(const std::string& id) { node().id.assign(id); }
    const std::string& getTypeOfResult() const { return node().type.text; }
    void setTypeOfResult(const std::string& type) { node().type.assign(type); }
    bool isResultSequenceTypeSet() const { return node().sequence.has_value(); }
    ResultSequenceType getResultSequenceType() const {
        return node().sequence ? *node().sequence : ResultSequenceType();
    }
    void setResultSequenceType(const ResultSequenceType& sequence) { node().sequence = sequence; }
    bool isValid() const;
};

using ResultBlockSequenceType = ListRecord<struct ResultBlockSequenceTag, Result>;

struct ResultBlockNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    bool present = true;
    std::optional<ResultBlockSequenceType> sequence;
};

class ResultBlock : public rwsf::XmlBindingHandle<ResultBlockNode> {
public:
    using Element = vocabulary::ResultBlock;
    using XmlBindingHandle::XmlBindingHandle;
    bool isResultBlockSequenceTypeSet() const { return node().sequence.has_value(); }
    ResultBlockSequenceType getResultBlockSequenceType() const {
        return node().sequence ? *node().sequence : ResultBlockSequenceType();
    }
    void setResultBlockSequenceType(const ResultBlockSequenceType& sequence) {
        node().sequence = sequence, node().present = true;
    }
    bool isPresent() const { return node().present; }
    bool isValid() const;
};

// ---------------------------------------------------------------------------
// Structures and the root.

struct SystemStructureNode {
    SourcePosition at;  // where the element starts in the loaded text
    Trivia trivia;
    OptionalText id;
    EntryList parameters;
    SystemBlock systemBlock;
    ControlBlock controlBlock;
    ResultBlock resultBlock;
};

class SystemStructure : public rwsf::XmlBindingHandle<SystemStructureNode> {
public:
    using Element = vocabulary::SystemStructure;
    using XmlBindingHandle::XmlBindingHandle;
    const std::string& getId() const { return node().id.text; }
    void setId(const std::string& id) { node().id.assign(id); }
    ParameterVector& getParameterVector() const { return node().parameters.texts(); }
    const EntryList& getEntryList() const { return node().parameters; }
    void setParameterVector(const ParameterVector& entries) {
        if (!node().parameters.isTextsOf(entries)) node().parameters = entries;
    }
    SystemBlock getSystemBlock() const { return node().systemBlock; }
    void setSystemBlock(const SystemBlock& block) { node().systemBlock = block; }
    ControlBlock getControlBlock() const { return node().controlBlock; }
    void setControlBlock(const ControlBlock& block) { node().controlBlock = block; }
    ResultBlock getResultBlock() const { return node().resultBlock; }
    void setResultBlock(const ResultBlock& block) { node().resultBlock = block; }

    // A deep copy: a new structure whose elements are copies of this one's.
    SystemStructure clone() const;
    bool isValid() const;
};

// Attributes of the root that belong to no record but are kept through a
// load and a save: xml:* and the two xsi: schema locations, by the name the
// saver writes ("xml:lang", "xsi:schemaLocation") and their value.
using RootAttributes = std::vector<std::pair<std::string, std::string>>;

struct SystemToolNode {
    SourcePosition at;                   // where the element starts in the loaded text
    SourceForm form = SourceForm::Utf8;  // of the loaded text
    Trivia trivia;
    RootAttributes keptAttributes;
    SystemToolGroup toolGroup;
    GlobalParameter globalParameter;
    ProgramInformation programInformation;
    SystemInformation systemInformation;
    std::vector<SystemStructure> structures;
    // How many leading structures are known valid. A structure changes only
    // through a hand-out of the list, which starts the count again; appends
    // keep it.
    std::size_t knownValidStructures = 0;
};

class SystemTool : public rwsf::XmlBindingHandle<SystemToolNode> {
public:
    using Element = vocabulary::SystemTool;
    static const rwsf::XmlName DefaultElementName;  // Vantrel:SystemTool

    using XmlBindingHandle::XmlBindingHandle;

    SystemToolGroup getSystemToolGroup() const { return node().toolGroup; }
    void setSystemToolGroup(const SystemToolGroup& group) { node().toolGroup = group; }
    GlobalParameter getGlobalParameter() const { return node().globalParameter; }
    void setGlobalParameter(const GlobalParameter& holder) { node().globalParameter = holder; }
    ProgramInformation getProgramInformation() const { return node().programInformation; }
    void setProgramInformation(const ProgramInformation& holder) { node().programInformation = holder; }
    SystemInformation getSystemInformation() const { return node().systemInformation; }
    void setSystemInformation(const SystemInformation& holder) { node().systemInformation = holder; }
    std::vector<SystemStructure>& getSystemStructureVector() const {
        node().knownValidStructures = 0;  // the caller may change the list or a structure in it
        return node().structures;
    }
    void setSystemStructureVector(const std::vector<SystemStructure>& structures) {
        node().structures = structures, node().knownValidStructures = 0;
    }
    // Appends without copying the list; what is known valid stays known.
    void appendSystemStructure(const SystemStructure& structure) { node().structures.push_back(structure); }

    // Number of child elements of that name: SystemStructure in the
    // document's namespace is the one name asked for.
    int exists(const rwsf::XmlName& name) const;

    // Replaces the tree by the document in `text`. The text is parsed into a
    // new tree first, so on failure this record keeps its old tree.
    // Throws rwsf::XmlParseException for text that is not well-formed and
    // rwsf::Exception for well-formed text the model cannot hold.
    void unmarshal(const std::string& text);
    // The same for a text the records may keep: loaded entries view it.
    void unmarshal(const SourceText& text);
    // The document as XML text, UTF-8, indented.
    std::string marshal(bool declareNamespaces, const rwsf::XmlName& name, bool typeInfo) const;
    // The same text handed to `emit` in consecutive pieces of about a
    // megabyte. An exception from `emit` ends the writing and reaches the
    // caller.
    using TextSink = std::function<void(const char*, std::size_t)>;
    void marshal(const TextSink& emit) const;

    bool isValid() const;
};

}  // namespace Vantrel

#endif
