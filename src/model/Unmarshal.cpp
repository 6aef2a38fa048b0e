// SPDX-License-Identifier: MIT
// Reads a document text into a new tree of records.
//
// pugixml parses the text; one walk over its nodes then checks every element
// against the model (namespace and local name, attributes, children) and
// builds the records. The walk recurses only along the model's fixed depth:
// an element the model does not know stops it at once, however deep the
// input goes. Element and attribute names come from the model's table
// (Vocabulary.h).
//
// The file, in order:
//   1. Parse options, the leniency for entries, where an offset stands
//      (TextSpots), comments and processing instructions as the records
//      keep them.
//   2. class Loader: errors with line and column, namespace scopes and the
//      resolution of prefixes, references, the checks every structural
//      element shares (attributes, text, children given twice), and
//      comments waiting for the record that follows them.
//   3. Loader's element readers: attributes, one entry (appendEntry), a
//      group, a document-level holder, the system, control and result
//      blocks, a structure, the root (load).
//   4. The top level of a document (documentElement) and readGeneralForm,
//      which parses the loader's own bytes where they lie.
//   5. SystemTool::unmarshal: the quick plain-form reader first, this one
//      when it gives up.
#include <pugixml.hpp>

#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "../platform/rwsf/Exception.h"
#include "../platform/rwsf/NamespaceBindings.h"
#include "../platform/rwsf/RepeatedNames.h"
#include "../platform/rwsf/TextEncoding.h"
#include "../platform/rwsf/WellFormedness.h"
#include "../platform/rwsf/XmlChars.h"
#include "../platform/rwsf/XmlEscape.h"
#include "../platform/rwsf/XmlReferences.h"
#include "BlankTextBesideMarkup.h"
#include "GeneralFormReader.h"
#include "PlainFormReader.h"
#include "Records.h"
#include "StoredEntry.h"
#include "TextLines.h"
#include "Vocabulary.h"

namespace Vantrel {
namespace {

namespace v = vocabulary;

// References are decoded by the loader, not by pugixml, which would let a
// reference to zero cut a text short and keep unknown entities as text. The
// document type declaration is parsed only so that it can be refused.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_wconv_attribute | pugi::parse_eol |
                                   pugi::parse_embed_pcdata | pugi::parse_fragment | pugi::parse_doctype |
                                   pugi::parse_comments | pugi::parse_pi;

// Whether every blank run is a node of its own, or only one that is an
// element's whole content (a node less for each blank run between
// elements, most of a tree's nodes; the runs an entry's content holds are
// put back from the text, BlankTextBesideMarkup.h). A text that ends in
// "<" fails to parse either way, but with another reason after blanks that
// only the first keeps as a node: it is parsed the first way.
bool everyBlankRun(std::string_view text, BlankTextNodes blanks) {
    return blanks == BlankTextNodes::Every || (!text.empty() && text.back() == '<');
}

// Lines and columns of offsets into the parsed text: counted in the text
// itself when the parse left it as it was, else in the lines taken before.
class TextSpots {
public:
    TextSpots(std::string_view text, const TextLines* lines) : m_text(text), m_lines(lines) {}
    void lineAndColumn(std::ptrdiff_t offset, long& line, long& column) const {
        line = 0, column = 0;
        if (offset < 0) return;
        if (m_lines) m_lines->byteLineAndColumn(static_cast<std::size_t>(offset), line, column);
        else rwsf::lineAndColumn(m_text, static_cast<std::size_t>(offset), line, column);
    }
    // "line L, column C: " for a node's offset; "" when it has none.
    std::string prefix(std::ptrdiff_t offset) const {
        if (offset < 0) return std::string();
        long line = 0, column = 0;
        lineAndColumn(offset, line, column);
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    }

private:
    std::string_view m_text;
    const TextLines* m_lines;
};

// Entries may repeat an attribute, and their attribute values and the type
// texts may hold bytes that are not UTF-8: both are stored as callers give
// them, so documents written through the interface hold them.
constexpr rwsf::Leniency kLeniency{v::Parameter::name, "TypeOf"};

constexpr std::string_view kXmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXsiUri = "http://www.w3.org/2001/XMLSchema-instance";

// A comment or processing instruction as the records keep it: its markup,
// with the white space between a target and its data written as one blank.
// One that could not be written back as the same markup is not well-formed
// XML either, and is refused.
std::string triviaMarkup(pugi::xml_node n, const TextSpots& spots) {
    std::string markup;
    if (n.type() == pugi::node_comment) {
        markup = std::string("<!--") + n.value() + "-->";
    } else {
        markup = std::string("<?") + n.name();
        if (*n.value() != '\0') markup += std::string(" ") + n.value();
        markup += "?>";
    }
    if (!isWritableTrivia(markup)) {
        long line = 0, column = 0;
        spots.lineAndColumn(n.offset_debug(), line, column);
        throw rwsf::XmlParseException(
            "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                (n.type() == pugi::node_comment ? "a comment that is not well-formed"
                                                : "a processing instruction that is not well-formed"),
            line, column);
    }
    return markup;
}

bool isTrivia(pugi::xml_node n) { return n.type() == pugi::node_comment || n.type() == pugi::node_pi; }

// Where a node's markup starts, from where pugixml puts its name or value;
// 0 when it is not known.
std::size_t markupStart(pugi::xml_node n) {
    const std::ptrdiff_t at = n.offset_debug();
    std::ptrdiff_t before = 0;  // the bytes of markup before that
    switch (n.type()) {
    case pugi::node_element: before = 1; break;  // "<"
    case pugi::node_pi: before = 2; break;       // "<?"
    case pugi::node_comment: before = 4; break;  // "<!--"
    case pugi::node_cdata: before = 9; break;    // "<![CDATA["
    default: break;                              // text
    }
    return at >= before ? static_cast<std::size_t>(at - before) : 0;
}

struct AttributeSlot {
    std::string_view name;
    OptionalText* target;
};

// The bytes a parse read and what the records' entries may view.
struct ParsedText {
    std::string_view text;  // the UTF-8 text the offsets count in
    TextSpots spots{std::string_view(), nullptr};
    // The text's own bytes, parsed where they lie, into which an entry's
    // stored form is written where the entry stood; null when the parse
    // read a copy and the text is as given.
    char* bytes = nullptr;
    const TextLines* lines = nullptr;  // with `bytes`: the lines of the text as given
    SourceText source;                 // the text the entries view
    // The blank runs of entries' content the parse keeps no node for.
    std::vector<BlankRun> blankRuns;
};

class Loader {
public:
    explicit Loader(const ParsedText& parsed) : m_parsed(parsed), m_text(parsed.text) {}

    // `before` and `after`: the comments and processing instructions
    // around the root.
    SystemTool load(pugi::xml_node root, TriviaItems& before, TriviaItems& after);

private:
    // --- errors ---
    std::string where(pugi::xml_node n) const { return m_parsed.spots.prefix(n.offset_debug()); }
    [[noreturn]] void bindingError(pugi::xml_node n, const std::string& what) const {
        throw rwsf::Exception(where(n) + what, n.offset_debug());
    }
    [[noreturn]] void wellFormednessError(pugi::xml_node n, const std::string& what) const {
        long line = 0, column = 0;
        const std::ptrdiff_t offset = n.offset_debug();
        m_parsed.spots.lineAndColumn(offset, line, column);
        throw rwsf::XmlParseException(where(n) + what, line, column, offset);
    }

    // --- namespaces ---
    // Declarations of one element, in force until the scope ends.
    class Scope {
    public:
        Scope(Loader& loader, pugi::xml_node n) : m_loader(loader), m_mark(loader.m_bindings.mark()) {
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                const char* raw = a.name();
                if (raw[0] != 'x') continue;  // most attributes: no length needed to rule them out
                const std::string_view name = raw;
                if (name == "xmlns") loader.m_bindings.push(std::string_view(), loader.namespaceUri(n, a));
                else if (name.size() > 6 && name.compare(0, 6, "xmlns:") == 0)
                    loader.m_bindings.push(name.substr(6), loader.namespaceUri(n, a));
            }
        }
        ~Scope() { m_loader.m_bindings.popTo(m_mark); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Loader& m_loader;
        std::size_t m_mark;
    };

    // --- references ---
    // A text without references, the usual case: true and its view; false
    // when it holds a reference.
    static bool plainText(const char* raw, std::string_view& text) {
        text = raw;
        return text.find('&') == std::string_view::npos;
    }
    // The text of an attribute or text node with its references decoded: the
    // raw text itself when it holds none, else `buffer`.
    std::string_view decoded(pugi::xml_node where, const char* raw, std::string& buffer) const {
        std::string_view text;
        if (plainText(raw, text)) return text;
        buffer.clear();
        if (!rwsf::appendDecoded(text, buffer))
            wellFormednessError(where, "a reference that names no declared entity or no character XML can hold");
        return buffer;
    }
    bool isBlankText(pugi::xml_node where, const char* raw) {
        return rwsf::isBlank(decoded(where, raw, m_decodeBuffer));
    }
    // A declared URI, kept for as long as the load runs.
    std::string_view namespaceUri(pugi::xml_node where, pugi::xml_attribute a) {
        std::string buffer;
        const std::string_view uri = decoded(where, a.value(), buffer);
        if (uri.data() != buffer.data()) return uri;
        return m_decodedUris.emplace_back(std::move(buffer));
    }

    static bool isDeclaration(std::string_view name) {
        return name == "xmlns" || (name.size() > 6 && name.compare(0, 6, "xmlns:") == 0);
    }

    // The URI bound to a prefix; the empty prefix gives the default namespace.
    bool resolve(std::string_view prefix, std::string_view& uri) const {
        if (prefix == "xml") {
            uri = kXmlUri;
            return true;
        }
        if (m_bindings.find(prefix, uri)) return true;
        uri = std::string_view();
        return prefix.empty();  // no default namespace: no namespace at all
    }

    // Local name of an element of the model's namespace; empty for any other.
    std::string_view modelName(pugi::xml_node n) const {
        const std::string_view name = n.name();
        const auto colon = name.find(':');
        const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
        const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
        std::string_view uri;
        if (!resolve(prefix, uri))
            wellFormednessError(n, "namespace prefix '" + std::string(prefix) + "' is not declared");
        return uri == v::kNamespace ? local : std::string_view();
    }

    // Why a root is not the document's; for one called SystemTool, the
    // namespace it is in and the one expected.
    std::string foreignRoot(pugi::xml_node root) const {
        const std::string_view name = root.name();
        const auto colon = name.find(':');
        std::string why = "root element '" + std::string(name) + "' is not a tool set-up document";
        if ((colon == std::string_view::npos ? name : name.substr(colon + 1)) != v::Root::name) return why;
        std::string_view uri;
        resolve(colon == std::string_view::npos ? std::string_view() : name.substr(0, colon), uri);
        why += uri.empty() ? std::string(": no namespace") : ": namespace '" + std::string(uri) + "'";
        return why + ", expected '" + std::string(v::kNamespace) + "'";
    }

    // --- checks shared by every structural element ---
    void readAttributes(pugi::xml_node n, std::initializer_list<AttributeSlot> slots, RootAttributes* kept = nullptr);
    // The attributes of an element's row in the vocabulary: its Id and its
    // type text, where it has them, into the node's `id` and `type`.
    template <class Element, class Node>
    void readAttributesOf(pugi::xml_node n, Node& node) {
        constexpr bool hasId = Element::idRule != v::IdRule::NoId;
        constexpr bool hasType = !Element::typeAttribute.empty();
        if constexpr (hasId && hasType)
            readAttributes(n, {{v::kIdAttribute, &node.id}, {Element::typeAttribute, &node.type}});
        else if constexpr (hasId) readAttributes(n, {{v::kIdAttribute, &node.id}});
        else if constexpr (hasType) readAttributes(n, {{Element::typeAttribute, &node.type}});
        else readAttributes(n, {});
    }
    void checkDistinctNames(pugi::xml_node n);
    void checkText(pugi::xml_node n, pugi::xml_node text) {
        const bool blank = text.type() == pugi::node_cdata ? rwsf::isBlank(text.value())
                                                           : isBlankText(text, text.value());
        if (!blank) bindingError(text, std::string("text inside ") + n.name());
    }
    [[noreturn]] void unknownChild(pugi::xml_node parent, pugi::xml_node child) const {
        bindingError(child, std::string("element '") + child.name() + "' is not allowed in " + parent.name());
    }
    void once(bool& seen, pugi::xml_node parent, pugi::xml_node child) const {
        if (seen) bindingError(child, std::string("element '") + child.name() + "' given twice in " + parent.name());
        seen = true;
    }

    // Calls onChild(child, localName) for each element child, after checking
    // the element's own text. The comments and processing instructions
    // before a child wait in m_pending for the record the child becomes
    // (takeTrivia); those after the last child go to `trivia`.
    template <class OnChild>
    void forEachChild(pugi::xml_node n, Trivia& trivia, OnChild onChild) {
        if (!isBlankText(n, n.value())) bindingError(n, std::string("text inside ") + n.name());
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            const pugi::xml_node_type type = c.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                checkText(n, c);
            } else if (type == pugi::node_element) {
                Scope scope(*this, c);
                onChild(c, modelName(c));
            } else if (isTrivia(c)) {
                m_pending.push_back(triviaMarkup(c, m_parsed.spots));
            }
        }
        trivia.addAtEnd(m_pending);
        // Read: its nodes go, and pugixml gives back each page of them
        // once all of its nodes have gone, so that the tree shrinks while
        // the records grow.
        n.remove_children();
    }
    // The record of an element takes what stood before it.
    template <class Record>
    void takeTrivia(Record& record) {
        record.node().trivia.addBefore(m_pending);
    }

    // --- elements ---
    template <class Record>
    static void noteStart(pugi::xml_node n, const Record& r) {
        const std::ptrdiff_t offset = n.offset_debug();
        if (offset >= 0) r.node().at.set(static_cast<std::size_t>(offset));
    }
    // A record's element opened: where it starts, what stood before it and
    // the attributes of its row in the vocabulary.
    template <class Record>
    void openRecord(pugi::xml_node n, Record& record) {
        noteStart(n, record);
        takeTrivia(record);
        readAttributesOf<typename Record::Element>(n, record.node());
    }
    void appendEntry(pugi::xml_node p, EntryList& entries);
    // Appends the stored form in m_stored of the entry `p`: a view of the
    // text where it can be, else an owned text.
    void keepStored(pugi::xml_node p, EntryList& entries);
    // Where the markup that follows `p` and all it holds starts: the
    // bytes before it are free once `p` is read.
    std::size_t followingStart(pugi::xml_node p) const;
    // Whether writing m_stored at `start` keeps every continuation byte of
    // UTF-8 where it stands, which the character counts of the text's
    // places rely on.
    bool keepsCharacterCounts(std::size_t start) const;
    // Appends to m_content the blank runs of the entry starting at `from`
    // that stand before `limit`, line ends as the parse gives them.
    void takeBlankRuns(std::size_t from, std::size_t limit);
    template <class Group>
    void readGroup(pugi::xml_node n, Group& g);
    template <class Holder>
    void readHolder(pugi::xml_node n, Holder& h);
    SystemStructure readStructure(pugi::xml_node n);
    void readSystemBlock(pugi::xml_node n, SystemBlock& b);
    void readControlBlock(pugi::xml_node n, ControlBlock& b);
    void readResultBlock(pugi::xml_node n, ResultBlock& b);

    const ParsedText& m_parsed;
    std::string_view m_text;
    rwsf::NamespaceBindings m_bindings;      // the declarations in force, innermost last
    std::deque<std::string> m_decodedUris;   // the declared URIs that held references
    std::string m_content;                   // work buffer for entry text content
    std::string m_stored;                    // work buffer for the stored form of an entry
    std::string m_decodeBuffer;              // work buffer for one decoded text
    std::deque<std::string> m_valueBuffers;  // work buffers for the decoded values of one entry
    EntryAttributes m_attributes;            // of the entry being read
    std::vector<std::string_view> m_names;   // work buffer for the duplicate check
    TriviaItems m_pending;                   // comments and processing instructions waiting for what follows them
    std::size_t m_nextBlankRun = 0;          // in m_parsed.blankRuns: the first not yet taken or passed
};

void Loader::checkDistinctNames(pugi::xml_node n) {
    m_names.clear();
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) m_names.emplace_back(a.name());
    std::string_view twice;
    if (rwsf::hasRepeatedName(m_names, &twice))
        wellFormednessError(n, "attribute '" + std::string(twice) + "' given twice");
}

void Loader::readAttributes(pugi::xml_node n, std::initializer_list<AttributeSlot> slots, RootAttributes* kept) {
    checkDistinctNames(n);
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        if (isDeclaration(name)) continue;

        const auto colon = name.find(':');
        if (colon != std::string_view::npos) {
            std::string_view uri;
            if (!resolve(name.substr(0, colon), uri))
                wellFormednessError(n, "namespace prefix of attribute '" + std::string(name) + "' is not declared");
            const std::string_view local = name.substr(colon + 1);
            if (kept && (uri == kXmlUri ||
                         (uri == kXsiUri && (local == "schemaLocation" || local == "noNamespaceSchemaLocation")))) {
                // Kept under the prefix the saver declares for the namespace.
                kept->emplace_back((uri == kXmlUri ? "xml:" : "xsi:") + std::string(local),
                                   std::string(decoded(n, a.value(), m_decodeBuffer)));
                continue;
            }
            bindingError(n, "attribute '" + std::string(name) + "' is not allowed on " + n.name());
        }
        bool known = false;
        for (const auto& slot : slots) {
            if (name == slot.name) {
                slot.target->assign(std::string(decoded(n, a.value(), m_decodeBuffer)));
                known = true;
                break;
            }
        }
        if (!known) bindingError(n, "attribute '" + std::string(name) + "' is not allowed on " + n.name());
    }
}

void Loader::appendEntry(pugi::xml_node p, EntryList& entries) {
    // The attributes are gathered once (names and values measured once) and
    // checked on the way; documents hold very many entries.
    m_attributes.clear();
    std::size_t decodedValues = 0;  // values that held references, each in a buffer of its own
    for (pugi::xml_attribute a = p.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        if (isDeclaration(name)) continue;
        if (name.find(':') != std::string_view::npos)
            bindingError(p,
                         "attribute '" + std::string(name) + "' is not allowed on " + std::string(v::Parameter::name));
        std::string_view value;
        if (!plainText(a.value(), value)) {
            if (m_valueBuffers.size() <= decodedValues) m_valueBuffers.emplace_back();
            value = decoded(p, a.value(), m_valueBuffers[decodedValues++]);
        }
        m_attributes.emplace_back(name, value);
    }

    // Text content: the embedded first text and any further text or CDATA.
    std::string_view content = decoded(p, p.value(), m_content);
    if (p.first_child()) {
        if (content.data() != m_content.data()) m_content.assign(content.data(), content.size());
        const std::size_t from = markupStart(p);
        for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling()) {
            takeBlankRuns(from, markupStart(c));
            const pugi::xml_node_type type = c.type();
            if (type == pugi::node_pcdata) m_content += decoded(c, c.value(), m_decodeBuffer);
            else if (type == pugi::node_cdata) m_content += c.value();
            else if (type == pugi::node_element) bindingError(c, std::string(v::Parameter::name) + " holds text only");
            else if (isTrivia(c)) m_pending.push_back(triviaMarkup(c, m_parsed.spots));  // kept before the entry
        }
        takeBlankRuns(from, followingStart(p));
        content = m_content;
    }

    entries.addTriviaBefore(entries.size(), m_pending);
    m_stored.clear();
    appendStoredEntry(m_stored, m_attributes, content);
    keepStored(p, entries);
}

void Loader::takeBlankRuns(std::size_t from, std::size_t limit) {
    const std::vector<BlankRun>& runs = m_parsed.blankRuns;
    for (; m_nextBlankRun < runs.size() && runs[m_nextBlankRun].offset < limit; ++m_nextBlankRun) {
        const BlankRun& run = runs[m_nextBlankRun];
        if (run.offset < from) continue;  // not in this entry: passed
        const std::string_view blanks = m_text.substr(run.offset, run.length);
        for (std::size_t i = 0; i < blanks.size(); ++i) {
            if (blanks[i] != '\r') m_content += blanks[i];
            else if (i + 1 == blanks.size() || blanks[i + 1] != '\n') m_content += '\n';
        }
    }
}

std::size_t Loader::followingStart(pugi::xml_node p) const {
    for (pugi::xml_node n = p; n; n = n.parent()) {
        const pugi::xml_node next = n.next_sibling();
        if (next) return markupStart(next);
    }
    return m_text.size();
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool Loader::keepsCharacterCounts(std::size_t start) const {
    if (m_parsed.lines->isAscii()) return true;  // its places count bytes
    for (std::size_t i = 0; i < m_stored.size(); ++i)
        if (isContinuation(m_stored[i]) != isContinuation(m_parsed.bytes[start + i])) return false;
    return true;
}

void Loader::keepStored(pugi::xml_node p, EntryList& entries) {
    const std::ptrdiff_t name = p.offset_debug();
    const std::size_t length = m_stored.size();
    if (name > 0) {
        const auto start = static_cast<std::size_t>(name - 1);  // its "<"
        if (m_parsed.bytes) {
            // Its bytes, up to what follows it, are read: its stored form
            // takes their place when it fits there.
            if (start + length <= followingStart(p) && keepsCharacterCounts(start)) {
                std::memcpy(m_parsed.bytes + start, m_stored.data(), length);
                entries.appendView(m_parsed.source, std::string_view(m_parsed.bytes + start, length));
                return;
            }
        } else if (m_text.compare(start, length, m_stored) == 0) {
            // A text that is not the loader's to write: viewed where it
            // is the stored form already.
            entries.appendView(m_parsed.source, m_text.substr(start, length));
            return;
        }
    }
    entries.appendOwned(m_parsed.source, m_stored);
}

// A group of entries: SystemToolGroup, SystemGroup, ComponentGroup,
// ControlGroup and the document-level groups.
template <class Group>
void Loader::readGroup(pugi::xml_node n, Group& g) {
    openRecord(n, g);
    forEachChild(n, g.node().trivia, [&](pugi::xml_node c, std::string_view name) {
        if (name == v::Parameter::name) appendEntry(c, g.node().parameters);
        else unknownChild(n, c);
    });
}

template <class Holder>
void Loader::readHolder(pugi::xml_node n, Holder& h) {
    using GroupElement = typename Holder::Item::Element;
    openRecord(n, h);
    forEachChild(n, h.node().trivia, [&](pugi::xml_node c, std::string_view name) {
        if (name != GroupElement::name) unknownChild(n, c);
        typename Holder::Item g;
        readGroup(c, g);
        h.node().items.push_back(g);
    });
}

void Loader::readSystemBlock(pugi::xml_node n, SystemBlock& b) {
    openRecord(n, b);
    forEachChild(n, b.node().trivia, [&](pugi::xml_node c, std::string_view name) {
        if (name == v::SystemGroup::name) {
            SystemGroup g;
            readGroup(c, g);
            b.node().groups.push_back(g);
        } else if (name == v::Component::name) {
            Component comp;
            openRecord(c, comp);
            forEachChild(c, comp.node().trivia, [&](pugi::xml_node gc, std::string_view gname) {
                if (gname != v::ComponentGroup::name) unknownChild(c, gc);
                ComponentGroup g;
                readGroup(gc, g);
                comp.node().groups.push_back(g);
            });
            b.node().components.push_back(comp);
        } else {
            unknownChild(n, c);
        }
    });
}

void Loader::readControlBlock(pugi::xml_node n, ControlBlock& b) {
    openRecord(n, b);
    forEachChild(n, b.node().trivia, [&](pugi::xml_node c, std::string_view name) {
        if (name != v::Control::name) unknownChild(n, c);
        Control control;
        openRecord(c, control);
        forEachChild(c, control.node().trivia, [&](pugi::xml_node gc, std::string_view gname) {
            if (gname != v::ControlGroup::name) unknownChild(c, gc);
            ControlGroup g;
            readGroup(gc, g);
            control.node().groups.push_back(g);
        });
        b.node().items.push_back(control);
    });
}

void Loader::readResultBlock(pugi::xml_node n, ResultBlock& b) {
    openRecord(n, b);
    forEachChild(n, b.node().trivia, [&](pugi::xml_node c, std::string_view name) {
        if (name != v::Result::name) unknownChild(n, c);
        Result result;
        openRecord(c, result);
        forEachChild(c, result.node().trivia, [&](pugi::xml_node gc, std::string_view gname) {
            if (gname != v::ResultGroup::name) unknownChild(c, gc);
            ResultGroup g;
            openRecord(gc, g);
            forEachChild(gc, g.node().trivia, [&](pugi::xml_node pc, std::string_view pname) {
                if (pname != v::Parameter::name) unknownChild(gc, pc);
                if (!g.node().sequence) g.node().sequence = ResultGroupSequenceType();
                appendEntry(pc, g.node().sequence->node().parameters);
            });
            if (!result.node().sequence) result.node().sequence = ResultSequenceType();
            result.node().sequence->node().items.push_back(g);
        });
        if (!b.node().sequence) b.node().sequence = ResultBlockSequenceType();
        b.node().sequence->node().items.push_back(result);
    });
}

SystemStructure Loader::readStructure(pugi::xml_node n) {
    SystemStructure s;
    takeTrivia(s);
    auto& sn = s.node();
    noteStart(n, s);
    readAttributesOf<v::SystemStructure>(n, sn);
    bool system = false, control = false, result = false;
    forEachChild(n, sn.trivia, [&](pugi::xml_node c, std::string_view name) {
        if (name == v::Parameter::name) {
            appendEntry(c, sn.parameters);
        } else if (name == v::SystemBlock::name) {
            once(system, n, c);
            readSystemBlock(c, sn.systemBlock);
        } else if (name == v::ControlBlock::name) {
            once(control, n, c);
            readControlBlock(c, sn.controlBlock);
        } else if (name == v::ResultBlock::name) {
            once(result, n, c);
            readResultBlock(c, sn.resultBlock);
        } else {
            unknownChild(n, c);
        }
    });
    sn.systemBlock.node().present = system;
    sn.controlBlock.node().present = control;
    sn.resultBlock.node().present = result;
    return s;
}

SystemTool Loader::load(pugi::xml_node root, TriviaItems& before, TriviaItems& after) {
    Scope scope(*this, root);
    if (modelName(root) != v::Root::name) bindingError(root, foreignRoot(root));
    SystemTool tool;
    auto& tn = tool.node();
    noteStart(root, tool);
    tn.trivia.addBefore(before);
    tn.trivia.addAfter(after);
    readAttributes(root, {}, &tn.keptAttributes);
    // Two prefixes bound to one namespace can still name one attribute twice.
    m_names.clear();
    for (const auto& attribute : tn.keptAttributes) m_names.emplace_back(attribute.first);
    if (rwsf::hasRepeatedName(m_names)) wellFormednessError(root, "an attribute of the root is given twice");
    bool toolGroup = false, global = false, program = false, system = false;
    forEachChild(root, tn.trivia, [&](pugi::xml_node c, std::string_view name) {
        if (name == v::SystemStructure::name) {
            tn.structures.push_back(readStructure(c));
        } else if (name == v::SystemToolGroup::name) {
            once(toolGroup, root, c);
            readGroup(c, tn.toolGroup);
        } else if (name == v::GlobalParameter::name) {
            once(global, root, c);
            readHolder(c, tn.globalParameter);
        } else if (name == v::ProgramInformation::name) {
            once(program, root, c);
            readHolder(c, tn.programInformation);
        } else if (name == v::SystemInformation::name) {
            once(system, root, c);
            readHolder(c, tn.systemInformation);
        } else {
            unknownChild(root, c);
        }
    });
    tn.toolGroup.node().present = toolGroup;
    tn.globalParameter.node().present = global;
    tn.programInformation.node().present = program;
    tn.systemInformation.node().present = system;
    return tool;
}

// The one element at the top level; anything else there but blank text,
// comments and processing instructions is not well-formed. The comments and
// processing instructions go to `before` and `after` the root.
pugi::xml_node documentElement(const pugi::xml_document& doc, std::string_view text, const TextSpots& spots,
                               TriviaItems& before, TriviaItems& after) {
    pugi::xml_node root;
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling()) {
        switch (c.type()) {
        case pugi::node_comment:
        case pugi::node_pi: (root ? after : before).push_back(triviaMarkup(c, spots)); break;
        case pugi::node_element:
            if (root) throw rwsf::XmlParseException("more than one element at the top level");
            root = c;
            break;
        case pugi::node_pcdata:
            if (!rwsf::isBlank(c.value())) throw rwsf::XmlParseException("text outside the root element");
            break;
        case pugi::node_cdata: throw rwsf::XmlParseException("CDATA section outside the root element");
        case pugi::node_doctype: {
            // No document type is read, so none is accepted: its entities
            // would have no meaning.
            long line = 0, column = 0;
            std::ptrdiff_t offset = c.offset_debug();  // inside the declaration: back to its '<'
            if (offset >= 0) {
                const std::size_t start = text.rfind('<', static_cast<std::size_t>(offset));
                offset = start == std::string_view::npos ? 0 : static_cast<std::ptrdiff_t>(start);
                spots.lineAndColumn(offset, line, column);
            }
            throw rwsf::XmlParseException("line " + std::to_string(line) + ", column " + std::to_string(column) +
                                              ": a document type declaration is not accepted",
                                          line, column, offset);
        }
        default: break;
        }
    }
    if (!root) throw rwsf::XmlParseException("no root element");
    return root;
}

}  // namespace

SystemTool readGeneralForm(const SourceText& loaded, BlankTextNodes blanks) {
    const std::string_view original = loaded->view();
    if (rwsf::firstZeroCharacter(original) != std::string::npos)
        throw rwsf::XmlParseException("the text holds a zero character");

    // Every text reaches the parser in UTF-8, checked for what the parser
    // lets through before anything is bound to it.
    std::string converted;
    const std::string_view utf8 = rwsf::wellFormedUtf8(original, converted, kLeniency);
    const bool isConverted = utf8.data() != original.data();

    // The parse reads the loader's own bytes where they lie (a converted
    // text, a file's bytes, a text moved in) rather than a copy of them;
    // a caller's text that is only viewed is never written.
    ParsedText p;
    p.source = isConverted ? std::make_shared<const LoadedText>(std::move(converted)) : loaded;
    p.text = p.source->view();
    p.spots = TextSpots(p.text, nullptr);
    char* const own = p.source->rewritableBytesEndingInZero();
    // pugixml writes into the bytes (the ends of names and values, line
    // ends brought to one form), so the lines are taken first. A text with
    // characters beyond ASCII and carriage returns is read from a copy:
    // joining a carriage return to its line feed moves the bytes after it,
    // and the characters of the text's places are counted in its bytes.
    std::shared_ptr<const TextLines> lines;
    if (own != nullptr) {
        lines = std::make_shared<const TextLines>(p.text);
        if (lines->isAscii() || std::memchr(p.text.data(), '\r', p.text.size()) == nullptr) {
            p.bytes = own;
            p.lines = lines.get();
            p.spots = TextSpots(p.text, p.lines);
        }
    }

    // The blank runs the parse drops are found while the text is as given.
    const bool every = everyBlankRun(p.text, blanks);
    if (!every) blankRunsBesideMarkupInEntries(p.text, p.blankRuns);
    const unsigned options = kParseOptions | (every ? pugi::parse_ws_pcdata : pugi::parse_ws_pcdata_single);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        // With the zero after the text, as pugixml ends the copy it makes of
        // a text: the parse ends, and a text cut short fails, alike.
        p.bytes ? doc.load_buffer_inplace(p.bytes, p.text.size() + 1, options, pugi::encoding_utf8)
                : doc.load_buffer(p.text.data(), p.text.size(), options, pugi::encoding_utf8);
    // Memory that ran out says nothing about the text: it is a failure of
    // its own, as every other allocation that fails in a load.
    if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!parsed) {
        long line = 0, column = 0;
        p.spots.lineAndColumn(parsed.offset, line, column);
        throw rwsf::XmlParseException(
            "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + parsed.description(), line,
            column, parsed.offset);
    }
    // The places of the loaded text's offsets are counted in the lines it
    // had before the parse wrote into it.
    if (p.bytes && !isConverted) loaded->keepLines(lines);
    TriviaItems before, after;
    const pugi::xml_node root = documentElement(doc, p.text, p.spots, before, after);
    Loader loader(p);
    SystemTool tool = loader.load(root, before, after);
    tool.node().form = isConverted ? SourceForm::Converted : SourceForm::Utf8;
    return tool;
}

SystemTool readGeneralForm(std::string_view text) {
    return readGeneralForm(std::make_shared<const LoadedText>(std::string(text)));
}

void SystemTool::unmarshal(const std::string& text) { unmarshal(std::make_shared<const LoadedText>(text)); }

void SystemTool::unmarshal(const SourceText& text) {
#ifndef VANTRELXML_GENERAL_LOADER_ONLY
    // Documents in the plain form take the quick way; the reader gives up
    // on anything else, and the general loader then decides.
    if (readPlainForm(text, *this)) return;
#endif
    SystemTool loaded = readGeneralForm(text);
    m_node = loaded.nodePointer();
}

}  // namespace Vantrel
