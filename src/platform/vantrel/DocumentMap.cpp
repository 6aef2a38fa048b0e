/*
 * Keeps a parsed document and answers questions about it by position: which records and entries
 * stand where, which validity rules are broken, and whether the root has the expected namespace.
 * The constructor does the parsing, with a second pass over a UTF-8 form when the input has
 * another encoding that asUtf8 handles; the queries then read the shared Parse and report nothing
 * if parsing failed. Lookups go down from the root through child and nth. Since nth fills a cache
 * in Parse even for const methods, simultaneous calls on one map need outside locking.
 */
#include "DocumentMap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include <pugixml.hpp>

#include "../rwsf/TextEncoding.h"
#include "../rwsf/XmlChars.h"
#include "Records.h"

namespace Vantrel {

namespace {

// Identifies a list by its parent node's address and the child name. The name is a view, so its
// characters must outlive the cache; the callers of nth pass string literals.
struct ChildKey {
    const void* parent;
    std::string_view name;
    bool operator==(const ChildKey& o) const { return parent == o.parent && name == o.name; }
};

struct ChildKeyHash {
    std::size_t operator()(const ChildKey& k) const {
        return std::hash<const void*>()(k.parent) ^ (std::hash<std::string_view>()(k.name) << 1);
    }
};

}  // namespace

struct DocumentMap::Parse {
    // The bytes given to the parser, kept because FaultWalk turns node offsets into lines and
    // columns by counting in them.
    std::string text;
    pugi::xml_document document;
    bool ok = false;
    bool commentsOrInstructions = false;
    // The child elements of one name under one parent, listed when first
    // asked for, so that reaching every group of a large document stays
    // linear.
    std::unordered_map<ChildKey, std::vector<pugi::xml_node>, ChildKeyHash> children;
};

namespace {

// The loader takes elements by namespace and local name; a text it loaded
// holds only elements of the one namespace in their places, so the local
// name tells them apart.
std::string_view localName(pugi::xml_node n) {
    const std::string_view name = n.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Accepts a null node: its first_child is null as well, so the search finds nothing and lookups
// can be chained without checks in between.
pugi::xml_node child(pugi::xml_node n, std::string_view name) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == name) return c;
    return pugi::xml_node();
}

template <class Visit>
void eachChild(pugi::xml_node n, std::string_view name, Visit visit) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == name) visit(c);
}

// The XML declaration does not count. pugixml has a separate node type for it, and kMapOptions
// does not ask for it to be kept.
bool holdsCommentOrInstruction(pugi::xml_node n) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_comment || c.type() == pugi::node_pi) return true;
        if (c.type() == pugi::node_element && holdsCommentOrInstruction(c)) return true;
    }
    return false;
}

std::string_view trimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && rwsf::isXmlSpace(text[b])) ++b;
    while (e > b && rwsf::isXmlSpace(text[e - 1])) --e;
    return text.substr(b, e - b);
}

// An integer as the validity rules take it: optional sign and digits,
// surrounding white space allowed.
bool isInteger(std::string_view text) {
    text = trimmed(text);
    // Empty text and a lone sign both leave i at the end and are refused below. Size is not
    // checked: "99999999999" is an integer here, while readIntegerLikeLibrary limits it to the int
    // range.
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// Puts a backslash before the characters that separate parts of an address, so the type "a/b"
// appears as "a\/b" and cannot be taken for two steps.
std::string escapedType(std::string_view type) {
    std::string out;
    for (char c : type) {
        if (c == '/' || c == ':' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Walks the document from the root down and appends one fault for each broken rule, without
// stopping at the first. A missing block is reported once and then walked as a null node, which
// has no children and so adds nothing more. The object holds references to the text and the result
// list and must not outlive them.
class FaultWalk {
public:
    FaultWalk(const std::string& text, std::vector<ValidityFault>& out) : m_text(text), m_out(out) {}

    void root(pugi::xml_node r) {
        const pugi::xml_node tool = child(r, "SystemToolGroup");
        if (!tool) missingChild(r, "", "SystemToolGroup");
        else type(tool, "tool", "TypeOfGroup");
        documentGroups(r, "GlobalParameter", "GlobalParameterGroup", "global");
        documentGroups(r, "ProgramInformation", "ProgramInformationGroup", "proginfo");
        documentGroups(r, "SystemInformation", "SystemInformationGroup", "sysinfo");
        bool any = false;
        eachChild(r, "SystemStructure", [&](pugi::xml_node s) {
            any = true;
            structure(s);
        });
        if (!any) add(r, "", "", "no SystemStructure");
    }

private:
    // The holder element has to exist, but a holder without groups is no fault.
    void documentGroups(pugi::xml_node r, const char* holder, const char* group, const char* kind) {
        const pugi::xml_node h = child(r, holder);
        if (!h) return missingChild(r, "", holder);
        eachChild(h, group, [&](pugi::xml_node g) { typedWithId(g, "", kind, "TypeOfGroup", true); });
    }

    void structure(pugi::xml_node s) {
        // The address is built before the Id is checked, so that a fault about the Id can carry
        // it; an unusable Id gives "structure=?".
        const std::string address = "structure=" + idText(s);
        id(s, address, true);
        const pugi::xml_node system = child(s, "SystemBlock");
        const pugi::xml_node control = child(s, "ControlBlock");
        const pugi::xml_node result = child(s, "ResultBlock");
        if (!system) missingChild(s, address, "SystemBlock");
        if (!control) missingChild(s, address, "ControlBlock");
        if (!result) missingChild(s, address, "ResultBlock");
        const std::string inside = address + "/";
        eachChild(system, "SystemGroup",
                  [&](pugi::xml_node g) { typedWithId(g, inside, "system", "TypeOfGroup", true); });
        elements(system, inside, "Component", "component", "TypeOfComponent", "ComponentGroup", false);
        elements(control, inside, "Control", "control", "TypeOfControl", "ControlGroup", false);
        elements(result, inside, "Result", "result", "TypeOfResult", "ResultGroup", true);
    }

    // Checks the elements of one block and the groups in them, extending the address at each
    // level, as in "structure=1/result=T:2/group=G:3". The Id rule for groups differs by element:
    // result groups must have one, component groups may leave it out, and control groups are
    // checked and addressed by type alone, so groupIdRequired has no effect for them.
    void elements(pugi::xml_node block, const std::string& inside, const char* name, const char* kind,
                  const char* typeName, const char* groupName, bool groupIdRequired) {
        eachChild(block, name, [&](pugi::xml_node e) {
            const std::string address = typedWithId(e, inside, kind, typeName, true);
            const bool control = std::strcmp(name, "Control") == 0;
            eachChild(e, groupName, [&](pugi::xml_node g) {
                if (control) type(g, address + "/group=" + typeText(g, "TypeOfGroup"), "TypeOfGroup");
                else typedWithId(g, address + "/", "group", "TypeOfGroup", groupIdRequired);
            });
        });
    }

    // Checks the Id and type of a record named KIND=TYPE:ID; returns its address.
    std::string typedWithId(pugi::xml_node n, const std::string& prefix, const char* kind, const char* typeName,
                            bool idRequired) {
        const bool hasId = n.attribute("Id");
        std::string address = prefix + kind + "=" + typeText(n, typeName);
        // An optional Id that is absent leaves the address without ":"; a required one that is
        // absent, or one that is not an integer, shows as ":?".
        if (hasId || idRequired) address += ":" + idText(n);
        id(n, address, idRequired);
        type(n, address, typeName);
        return address;
    }

    static std::string typeText(pugi::xml_node n, const char* typeName) {
        const pugi::xml_attribute t = n.attribute(typeName);
        return t && *t.value() ? escapedType(t.value()) : "?";
    }

    // The sign and leading zeros stay as written, so " +07 " appears as "+07" in an address.
    static std::string idText(pugi::xml_node n) {
        const pugi::xml_attribute a = n.attribute("Id");
        return a && isInteger(a.value()) ? std::string(trimmed(a.value())) : "?";
    }

    void id(pugi::xml_node n, const std::string& address, bool required) {
        const pugi::xml_attribute a = n.attribute("Id");
        if (!a) {
            if (required) add(n, address, "Id", "Id missing");
        } else if (!isInteger(a.value())) {
            add(n, address, "Id", "Id '" + std::string(a.value()) + "' is not an integer");
        }
    }

    void type(pugi::xml_node n, const std::string& address, const char* typeName) {
        const pugi::xml_attribute t = n.attribute(typeName);
        if (!t) add(n, address, typeName, std::string(typeName) + " missing");
        else if (!*t.value()) add(n, address, typeName, std::string(typeName) + " empty");
    }

    void missingChild(pugi::xml_node parent, const std::string& address, const char* name) {
        add(parent, address, "", std::string(name) + " missing");
    }

    // Line and column come from the node passed in, so a missing child is located at its parent.
    // pugixml gives a negative offset when it does not know the position, and then both fields
    // keep their initial values.
    void add(pugi::xml_node n, const std::string& address, const char* attribute, const std::string& message) {
        ValidityFault f;
        const std::ptrdiff_t offset = n.offset_debug();
        if (offset >= 0) rwsf::lineAndColumn(m_text, static_cast<std::size_t>(offset), f.line, f.column);
        f.address = address;
        f.element = std::string(localName(n));
        f.attribute = attribute;
        f.message = message;
        m_out.push_back(std::move(f));
    }

    const std::string& m_text;
    std::vector<ValidityFault>& m_out;
};

void appendEntry(pugi::xml_node p, std::vector<WrittenEntry>& out) {
    WrittenEntry e;
    for (pugi::xml_attribute a = p.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        if (name == "xmlns" || name.substr(0, 6) == "xmlns:") continue;
        if (!e.attributes.empty()) e.attributes += ',';
        e.attributes.append(name).append("=").append(a.value());
    }
    // A comment or CDATA section splits the text into several nodes, so the pieces are joined:
    // "ab", a comment and "cd" give "abcd". Text inside child elements is left out.
    for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) e.value += c.value();
    out.push_back(std::move(e));
}

// The `index`-th child element called `name`, or a null node.
pugi::xml_node nth(DocumentMap::Parse& p, pugi::xml_node n, std::string_view name, std::size_t index) {
    if (!n) return pugi::xml_node();
    // try_emplace reports whether the key is new, so the children are listed on the first request
    // alone. A list that turns out empty is cached too, which spares later searches for an absent
    // name.
    const auto emplaced = p.children.try_emplace(ChildKey{n.internal_object(), name});
    std::vector<pugi::xml_node>& list = emplaced.first->second;
    if (emplaced.second) eachChild(n, name, [&list](pugi::xml_node c) { list.push_back(c); });
    return index < list.size() ? list[index] : pugi::xml_node();
}

// The element that holds the entries of the group at `w`, or a null node.
pugi::xml_node groupElement(DocumentMap::Parse& p, pugi::xml_node root, const GroupPosition& w) {
    // The document-level kinds are settled first because they do not depend on w.structure. The
    // others need the structure, found once between the two switches. An index past the end gives
    // a null node, which passes through the remaining lookups and comes back as the result.
    switch (w.kind) {
    case GroupKind::Tool: return child(root, "SystemToolGroup");
    case GroupKind::Global: return nth(p, child(root, "GlobalParameter"), "GlobalParameterGroup", w.group);
    case GroupKind::ProgramInformation:
        return nth(p, child(root, "ProgramInformation"), "ProgramInformationGroup", w.group);
    case GroupKind::SystemInformation:
        return nth(p, child(root, "SystemInformation"), "SystemInformationGroup", w.group);
    default: break;
    }
    const pugi::xml_node s = nth(p, root, "SystemStructure", w.structure);
    switch (w.kind) {
    case GroupKind::Structure: return s;
    case GroupKind::System: return nth(p, child(s, "SystemBlock"), "SystemGroup", w.group);
    case GroupKind::Component:
        return nth(p, nth(p, child(s, "SystemBlock"), "Component", w.element), "ComponentGroup", w.group);
    case GroupKind::Control:
        return nth(p, nth(p, child(s, "ControlBlock"), "Control", w.element), "ControlGroup", w.group);
    default: return nth(p, nth(p, child(s, "ResultBlock"), "Result", w.element), "ResultGroup", w.group);
    }
}

}  // namespace

namespace {

// The text in UTF-8, from the encoding the parser found: the positions of
// the parse are offsets into its UTF-8 form, so lines and columns are
// counted there. Empty for an encoding not handled here.
std::string asUtf8(const std::string& text, pugi::xml_encoding encoding) {
    std::string out;
    // Widened to 32 bits unsigned, so that shifting a byte by 24 below cannot overflow a signed
    // int.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])); };
    switch (encoding) {
    case pugi::encoding_latin1:
        // Latin-1 byte values equal their Unicode code points, so no table is needed.
        for (std::size_t i = 0; i < text.size(); ++i) rwsf::appendUtf8(out, byte(i));
        return out;
    case pugi::encoding_utf16_le:
    case pugi::encoding_utf16_be: {
        const bool le = encoding == pugi::encoding_utf16_le;
        for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
            std::uint32_t c = le ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1);
            if (c >= 0xD800 && c < 0xDC00 && i + 3 < text.size()) {
                const std::uint32_t low = le ? byte(i + 2) | byte(i + 3) << 8 : byte(i + 2) << 8 | byte(i + 3);
                if (low >= 0xDC00 && low < 0xE000) {
                    // Joins a surrogate pair: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600. The extra step of two, with the loop's own, passes all four
                    // bytes.
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            }
            rwsf::appendUtf8(out, c);
        }
        return out;
    }
    case pugi::encoding_utf32_le:
    case pugi::encoding_utf32_be: {
        const bool le = encoding == pugi::encoding_utf32_le;
        for (std::size_t i = 0; i + 3 < text.size(); i += 4)
            rwsf::appendUtf8(out, le ? byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24
                                     : byte(i) << 24 | byte(i + 1) << 16 | byte(i + 2) << 8 | byte(i + 3));
        return out;
    }
    // The constructor takes the empty result as a sign to keep its first parse.
    default: return out;
    }
}

// The first four flags are pugixml's defaults. The others keep what it would drop: text made of
// white space alone, which can be an entry's value, and the comments and processing instructions
// that holdsCommentOrInstruction looks for.
constexpr unsigned kMapOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute |
                                 pugi::parse_eol | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;

}  // namespace

DocumentMap::DocumentMap(const std::string& text) : m_parse(new Parse) {
    m_parse->text = text;
    pugi::xml_parse_result r = m_parse->document.load_buffer(m_parse->text.data(), m_parse->text.size(), kMapOptions);
    if (r && r.encoding != pugi::encoding_utf8) {
        // Parse the UTF-8 form, so that the offsets of the parse are offsets
        // into the text kept here.
        std::string utf8 = asUtf8(text, r.encoding);
        if (!utf8.empty()) {
            m_parse->text = std::move(utf8);
            // The encoding is stated outright because the converted text may still carry a
            // declaration naming the old one, and automatic detection could follow it and convert
            // a second time.
            r = m_parse->document.load_buffer(m_parse->text.data(), m_parse->text.size(), kMapOptions,
                                              pugi::encoding_utf8);
        }
    }
    m_parse->ok = static_cast<bool>(r) && m_parse->document.document_element();
    if (m_parse->ok) m_parse->commentsOrInstructions = holdsCommentOrInstruction(m_parse->document);
}

// Defined here because Parse is complete only in this file, and destroying it requires the full
// type.
DocumentMap::~DocumentMap() = default;

bool DocumentMap::parsed() const { return m_parse->ok; }

bool DocumentMap::holdsCommentsOrInstructions() const { return m_parse->commentsOrInstructions; }

// An empty result means nothing to report, which includes a failed parse and a root with another
// local name.
std::string DocumentMap::rootNamespaceProblem() const {
    if (!m_parse->ok) return "";
    const pugi::xml_node root = m_parse->document.document_element();
    if (localName(root) != "SystemTool") return "";
    const std::string_view name = root.name();
    // The root's own prefix decides which declaration counts: "p:SystemTool" is checked against
    // "xmlns:p", a name without prefix against "xmlns".
    const std::size_t colon = name.find(':');
    const std::string declaration = colon == std::string_view::npos ? "xmlns"
                                                                    : "xmlns:" + std::string(name.substr(0, colon));
    const std::string uri = root.attribute(declaration.c_str()).value();
    if (uri == kNamespaceUri) return "";
    return (uri.empty() ? std::string("no namespace") : "namespace '" + uri + "'") + ", expected '" + kNamespaceUri +
           "'";
}

std::vector<ValidityFault> DocumentMap::validityFaults() const {
    std::vector<ValidityFault> faults;
    if (m_parse->ok) FaultWalk(m_parse->text, faults).root(m_parse->document.document_element());
    return faults;
}

// Reads leading blanks, a sign and digits, and ignores what follows: " -12abc" gives -12 with
// *exact false, and empty text gives 0, also not exact. *exact concerns the form alone, so a
// number cut to the int range can still be exact.
int readIntegerLikeLibrary(std::string_view text, bool* exact) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digits = i;
    long long value = 0;
    // Capping at each digit keeps the product far inside long long however many digits follow. The
    // cap is one above the largest int so that "-2147483648" survives negation; the return line
    // brings a positive value down to 2147483647.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 2147483648LL);
    if (exact) {
        *exact = i > digits;
        for (; i < text.size(); ++i) *exact = *exact && blank(text[i]);
    }
    if (negative) value = -value;
    return static_cast<int>(std::max<long long>(std::min<long long>(value, 2147483647LL), -2147483648LL));
}

// Chooses a parent element and child name for the kind, then lists the matching children in
// document order, the same order nth counts in, so a position in the result can serve as an index
// in a GroupPosition. A parent that does not exist leaves the list empty.
std::vector<MappedRecord> DocumentMap::records(ListKind kind, std::size_t structure, std::size_t element) const {
    std::vector<MappedRecord> out;
    if (!m_parse->ok) return out;
    Parse& p = *m_parse;
    const pugi::xml_node root = p.document.document_element();
    pugi::xml_node parent;
    const char* name = "";
    const char* typeName = "TypeOfGroup";
    // Looked up for all kinds, though the document-level ones do not use it; for them a null
    // result does no harm.
    const pugi::xml_node s = nth(p, root, "SystemStructure", structure);
    switch (kind) {
    case ListKind::Structures: parent = root, name = "SystemStructure"; break;
    case ListKind::Global: parent = child(root, "GlobalParameter"), name = "GlobalParameterGroup"; break;
    case ListKind::ProgramInformation:
        parent = child(root, "ProgramInformation"), name = "ProgramInformationGroup";
        break;
    case ListKind::SystemInformation: parent = child(root, "SystemInformation"), name = "SystemInformationGroup"; break;
    case ListKind::SystemGroups: parent = child(s, "SystemBlock"), name = "SystemGroup"; break;
    case ListKind::Components:
        parent = child(s, "SystemBlock"), name = "Component", typeName = "TypeOfComponent";
        break;
    case ListKind::Controls: parent = child(s, "ControlBlock"), name = "Control", typeName = "TypeOfControl"; break;
    case ListKind::Results: parent = child(s, "ResultBlock"), name = "Result", typeName = "TypeOfResult"; break;
    case ListKind::ComponentGroups:
        parent = nth(p, child(s, "SystemBlock"), "Component", element), name = "ComponentGroup";
        break;
    case ListKind::ControlGroups:
        parent = nth(p, child(s, "ControlBlock"), "Control", element), name = "ControlGroup";
        break;
    case ListKind::ResultGroups:
        parent = nth(p, child(s, "ResultBlock"), "Result", element), name = "ResultGroup";
        break;
    }
    eachChild(parent, name, [&](pugi::xml_node n) {
        // A missing Id reads as empty text and so becomes 0; a missing type becomes an empty
        // string.
        out.push_back({kind == ListKind::Structures ? std::string() : std::string(n.attribute(typeName).value()),
                       readIntegerLikeLibrary(n.attribute("Id").value())});
    });
    return out;
}

// Counts the same Parameter children that entries returns, without building their strings. A
// position that leads nowhere gives 0.
std::size_t DocumentMap::entryCount(const GroupPosition& where) const {
    if (!m_parse->ok) return 0;
    std::size_t n = 0;
    eachChild(groupElement(*m_parse, m_parse->document.document_element(), where), "Parameter",
              [&](pugi::xml_node) { ++n; });
    return n;
}

std::vector<WrittenEntry> DocumentMap::entries(const GroupPosition& where) const {
    std::vector<WrittenEntry> out;
    if (!m_parse->ok) return out;
    const pugi::xml_node g = groupElement(*m_parse, m_parse->document.document_element(), where);
    eachChild(g, "Parameter", [&](pugi::xml_node p) { appendEntry(p, out); });
    return out;
}

}  // namespace Vantrel
