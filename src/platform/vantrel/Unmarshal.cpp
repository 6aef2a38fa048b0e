// Reads a document text into a new tree of records.
//
// pugixml parses the text; one walk over its nodes then checks every element
// against the model (namespace and local name, attributes, children) and
// builds the records. The walk recurses only along the model's fixed depth:
// an element the model does not know stops it at once, however deep the
// input goes.
#include <pugixml.hpp>

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "../rwsf/Exception.h"
#include "../rwsf/TextEncoding.h"
#include "../rwsf/XmlChars.h"
#include "../rwsf/XmlEscape.h"
#include "GeneralFormReader.h"
#include "PlainFormReader.h"
#include "Records.h"

namespace Vantrel {
namespace {

// The checks below depend on these options. parse_embed_pcdata puts an element's leading text in
// the element's own value instead of a child node, parse_ws_pcdata keeps text made of blanks only,
// so a Parameter holding one blank keeps it, and parse_fragment lets pugixml accept a text with no
// root or with several, which documentElement then has to refuse.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute |
                                   pugi::parse_eol | pugi::parse_ws_pcdata | pugi::parse_embed_pcdata |
                                   pugi::parse_fragment;

constexpr std::string_view kXmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXsiUri = "http://www.w3.org/2001/XMLSchema-instance";

// One attribute an element may carry and the record field that takes its value. When the attribute
// is absent the field is left as it was, so a missing Id stays distinct from an empty one.
struct AttributeSlot {
    const char* name;
    OptionalText* target;
};

// Walks the parsed tree and fills the records. The bindings and gathered attributes are views into
// the pugixml document, which must therefore outlive the walk; the source text is used only to
// turn offsets into lines and columns for errors.
class Loader {
public:
    explicit Loader(std::string_view text) : m_text(text) {}

    SystemTool load(pugi::xml_node root);

private:
    // --- errors ---
    std::string where(pugi::xml_node n) const {
        const std::ptrdiff_t offset = n.offset_debug();
        // pugixml gives a negative offset when it cannot tell the position; the message then goes
        // out without one.
        if (offset < 0) return std::string();
        long line = 0, column = 0;
        rwsf::lineAndColumn(m_text, static_cast<std::size_t>(offset), line, column);
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    }
    // For input that is proper XML but does not fit the model. Faults against XML itself or its
    // namespace rules go through wellFormednessError, which throws the parse exception type, so
    // callers can tell the two apart.
    [[noreturn]] void bindingError(pugi::xml_node n, const std::string& what) const {
        throw rwsf::Exception(where(n) + what);
    }
    [[noreturn]] void wellFormednessError(pugi::xml_node n, const std::string& what) const {
        // Both numbers stay 0 in the exception when the position is not known.
        long line = 0, column = 0;
        const std::ptrdiff_t offset = n.offset_debug();
        if (offset >= 0) rwsf::lineAndColumn(m_text, static_cast<std::size_t>(offset), line, column);
        throw rwsf::XmlParseException(where(n) + what, line, column);
    }

    // --- namespaces ---
    // Declarations of one element, in force until the scope ends.
    class Scope {
    public:
        // The mark is taken before anything is added, so the destructor drops just this element's
        // declarations, also when an exception passes through. Scopes must end in the reverse
        // order of their making, which holding them as local variables ensures.
        Scope(Loader& loader, pugi::xml_node n) : m_loader(loader), m_mark(loader.m_bindings.size()) {
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                const char* raw = a.name();
                if (raw[0] != 'x') continue;  // most attributes: no length needed to rule them out
                const std::string_view name = raw;
                // A default declaration is stored under the empty prefix and "xmlns:abc" under
                // "abc", the same keys that resolve is asked for.
                if (name == "xmlns") loader.m_bindings.emplace_back(std::string_view(), a.value());
                else if (name.size() > 6 && name.compare(0, 6, "xmlns:") == 0)
                    loader.m_bindings.emplace_back(name.substr(6), a.value());
            }
        }
        ~Scope() { m_loader.m_bindings.resize(m_mark); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Loader& m_loader;
        std::size_t m_mark;
    };

    static bool isDeclaration(std::string_view name) {
        return name == "xmlns" || (name.size() > 6 && name.compare(0, 6, "xmlns:") == 0);
    }

    // The URI bound to a prefix; the empty prefix gives the default namespace.
    bool resolve(std::string_view prefix, std::string_view& uri) const {
        // The namespace standard binds this prefix without any declaration, so it is answered
        // before the search.
        if (prefix == "xml") {
            uri = kXmlUri;
            return true;
        }
        // Searching from the back lets the innermost declaration win: with v bound to A outside
        // and to B on an inner element, v gives B inside it and A again once that scope has ended.
        for (auto it = m_bindings.rbegin(); it != m_bindings.rend(); ++it) {
            if (it->first == prefix) {
                uri = it->second;
                return true;
            }
        }
        uri = std::string_view();
        return prefix.empty();  // no default namespace: no namespace at all
    }

    // Local name of an element of the model's namespace; empty for any other.
    std::string_view modelName(pugi::xml_node n) const {
        // The URI decides, not the prefix: "v:Control" gives "Control" if v is bound to the
        // model's namespace. An element from elsewhere gives the empty name, which equals no known
        // name, so the callers refuse it like any unknown element.
        const std::string_view name = n.name();
        const auto colon = name.find(':');
        const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
        const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
        std::string_view uri;
        if (!resolve(prefix, uri))
            wellFormednessError(n, "namespace prefix '" + std::string(prefix) + "' is not declared");
        return uri == kNamespaceUri ? local : std::string_view();
    }

    // --- checks shared by every structural element ---
    void readAttributes(pugi::xml_node n, std::initializer_list<AttributeSlot> slots, bool isRoot) const;
    void checkText(pugi::xml_node n, pugi::xml_node text) const {
        // Indentation and line ends between structural elements pass; any other text there is an
        // error.
        if (!rwsf::isBlank(text.value())) bindingError(text, std::string("text inside ") + n.name());
    }
    [[noreturn]] void unknownChild(pugi::xml_node parent, pugi::xml_node child) const {
        bindingError(child, std::string("element '") + child.name() + "' is not allowed in " + parent.name());
    }
    // The caller's flag serves twice: here it catches a second occurrence, and after the walk it
    // becomes the record's present mark.
    void once(bool& seen, pugi::xml_node parent, pugi::xml_node child) const {
        if (seen) bindingError(child, std::string("element '") + child.name() + "' given twice in " + parent.name());
        seen = true;
    }

    // Calls onChild(child, localName) for each element child, after checking
    // the element's own text.
    template <class OnChild>
    void forEachChild(pugi::xml_node n, OnChild onChild) {
        // Text before the first child sits in the element's own value and not among the children,
        // so the loop alone would let it through unnoticed.
        if (!rwsf::isBlank(n.value())) bindingError(n, std::string("text inside ") + n.name());
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            const pugi::xml_node_type type = c.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                checkText(n, c);
            } else if (type == pugi::node_element) {
                // The scope must exist before modelName runs, because an element may declare the
                // very prefix its own name uses. It lasts until onChild returns, so everything
                // nested in the child sees the declarations too.
                Scope scope(*this, c);
                onChild(c, modelName(c));
            }
        }
    }

    // --- elements ---
    void appendEntry(pugi::xml_node p, EntryList& entries);
    template <class Group>
    void readIdGroup(pugi::xml_node n, Group& g, const char* entryParent);
    template <class Group>
    void readTypedGroup(pugi::xml_node n, Group& g);
    template <class Holder>
    void readHolder(pugi::xml_node n, Holder& h, std::string_view groupName);
    SystemStructure readStructure(pugi::xml_node n);
    void readSystemBlock(pugi::xml_node n, SystemBlock& b);
    void readControlBlock(pugi::xml_node n, ControlBlock& b);
    void readResultBlock(pugi::xml_node n, ResultBlock& b);

    std::string_view m_text;
    // Declarations in force, outermost first; the Scope objects add to it and cut it back.
    std::vector<std::pair<std::string_view, std::string_view>> m_bindings;
    // Kept between entries so that its memory is reused; a view of it holds only until the next
    // entry is read.
    std::string m_content;                                                    // work buffer for entry text content
    std::vector<std::pair<std::string_view, std::string_view>> m_attributes;  // of the entry being read
};

// Handles the attributes of structural elements; those of a Parameter go through appendEntry,
// which takes any name without a prefix. An empty slot list means that no plain attribute is
// allowed.
void Loader::readAttributes(pugi::xml_node n, std::initializer_list<AttributeSlot> slots, bool isRoot) const {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        // pugixml accepts repeated attributes, so each one is compared with those after it. This
        // stands before the declaration test so that a doubled xmlns is caught as well.
        for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
            if (name == b.name()) wellFormednessError(n, "attribute '" + std::string(name) + "' given twice");
        // The element's Scope has already taken these in.
        if (isDeclaration(name)) continue;

        const auto colon = name.find(':');
        if (colon != std::string_view::npos) {
            std::string_view uri;
            if (!resolve(name.substr(0, colon), uri))
                wellFormednessError(n, "namespace prefix of attribute '" + std::string(name) + "' is not declared");
            const std::string_view local = name.substr(colon + 1);
            // Only the root may carry prefixed attributes: any in the xml namespace and the two
            // schema location hints. Elsewhere a prefixed attribute is refused even when its
            // prefix is declared.
            if (isRoot && (uri == kXmlUri ||
                           (uri == kXsiUri && (local == "schemaLocation" || local == "noNamespaceSchemaLocation"))))
                continue;
            bindingError(n, "attribute '" + std::string(name) + "' is not allowed on " + n.name());
        }
        bool known = false;
        for (const auto& slot : slots) {
            if (name == slot.name) {
                slot.target->assign(a.value());
                known = true;
                break;
            }
        }
        if (!known) bindingError(n, "attribute '" + std::string(name) + "' is not allowed on " + n.name());
    }
}

// Turns one Parameter element into its stored text. pugixml has already decoded the references, so
// values and content are escaped again on the way out. The entry gets the prefix Vantrel whatever
// prefix the document used, and namespace declarations are left out.
void Loader::appendEntry(pugi::xml_node p, EntryList& entries) {
    static constexpr std::string_view kStart = "<Vantrel:Parameter";
    static constexpr std::string_view kEnd = "</Vantrel:Parameter>";

    // The attributes are gathered once (names and values measured once) and
    // checked on the way; the entry is then made with one allocation that
    // fits it when nothing needs escaping: documents hold very many entries.
    m_attributes.clear();
    // The 1 is for the closing bracket of the start tag and the 4 below for a blank, an equals
    // sign and two quotes. With Name="a" and content 5 the sum is 18 + 1 + 20 + (4 + 1 + 4) + 1 =
    // 49, the exact length of the entry.
    std::size_t length = kStart.size() + 1 + kEnd.size();
    for (pugi::xml_attribute a = p.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        if (isDeclaration(name)) continue;
        if (name.find(':') != std::string_view::npos)
            bindingError(p, "attribute '" + std::string(name) + "' is not allowed on Parameter");
        const std::string_view value = a.value();
        m_attributes.emplace_back(name, value);
        length += name.size() + value.size() + 4;
    }

    // Text content: the embedded first text and any further text or CDATA.
    std::string_view content = p.value();
    // Without children the content is used straight from the parsed document. Otherwise the pieces
    // are joined in document order: "a", a CDATA section "b" and then "c" give "abc", where "a" is
    // the element's value and the other two are child nodes.
    if (p.first_child()) {
        m_content.assign(content.data(), content.size());
        for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling()) {
            const pugi::xml_node_type type = c.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata) m_content += c.value();
            else if (type == pugi::node_element) bindingError(c, "Parameter holds text only");
        }
        content = m_content;
    }

    std::string entry;
    entry.reserve(length + content.size());
    // storedEntry spells an entry in the same way, so a change of form here needs its match there.
    entry += kStart;
    for (const auto& [name, value] : m_attributes) {
        entry += ' ';
        entry += name;
        entry += "=\"";
        rwsf::appendEscapedAttribute(entry, value);
        entry += '"';
    }
    // An element with separate start and end tags and nothing between them is thus stored in the
    // same short form as a self-closing one.
    if (content.empty()) {
        entry += "/>";
    } else {
        entry += '>';
        rwsf::appendEscapedText(entry, content);
        entry += kEnd;
    }
    entries.push_back(std::move(entry));
}

// Reads a group that may carry an Id and a type. Neither is required here: a missing one is no
// load error, and its field simply stays unset.
template <class Group>
void Loader::readIdGroup(pugi::xml_node n, Group& g, const char*) {
    readAttributes(n, {{"Id", &g.node().id}, {"TypeOfGroup", &g.node().type}}, false);
    forEachChild(n, [&](pugi::xml_node c, std::string_view name) {
        if (name == "Parameter") appendEntry(c, g.node().parameters);
        else unknownChild(n, c);
    });
}

// Like readIdGroup but with no slot for Id, so an Id on such a group is refused as an unknown
// attribute.
template <class Group>
void Loader::readTypedGroup(pugi::xml_node n, Group& g) {
    readAttributes(n, {{"TypeOfGroup", &g.node().type}}, false);
    forEachChild(n, [&](pugi::xml_node c, std::string_view name) {
        if (name == "Parameter") appendEntry(c, g.node().parameters);
        else unknownChild(n, c);
    });
}

// Serves the three holders directly below the root, which differ only in the name and type of
// their groups.
template <class Holder>
void Loader::readHolder(pugi::xml_node n, Holder& h, std::string_view groupName) {
    readAttributes(n, {}, false);
    forEachChild(n, [&](pugi::xml_node c, std::string_view name) {
        // unknownChild does not return, so what follows runs only for the expected name. The other
        // readers rely on the same.
        if (name != groupName) unknownChild(n, c);
        // The group type is taken from the holder's own list, which spares a second template
        // argument.
        typename std::decay_t<decltype(h.node().items)>::value_type g;
        readIdGroup(c, g, "");
        h.node().items.push_back(g);
    });
}

// Groups and components may come mixed, but they go to two separate lists. The order within each
// list is kept, while their order relative to each other is not: a SystemGroup that follows a
// Component is written ahead of it by a save.
void Loader::readSystemBlock(pugi::xml_node n, SystemBlock& b) {
    readAttributes(n, {}, false);
    forEachChild(n, [&](pugi::xml_node c, std::string_view name) {
        if (name == "SystemGroup") {
            SystemGroup g;
            readIdGroup(c, g, "");
            b.node().groups.push_back(g);
        } else if (name == "Component") {
            Component comp;
            readAttributes(c, {{"Id", &comp.node().id}, {"TypeOfComponent", &comp.node().type}}, false);
            // The inner walk names c as the parent in its errors, so a wrong child is reported
            // against the Component and not against the block.
            forEachChild(c, [&](pugi::xml_node gc, std::string_view gname) {
                if (gname != "ComponentGroup") unknownChild(c, gc);
                ComponentGroup g;
                readIdGroup(gc, g, "");
                comp.node().groups.push_back(g);
            });
            b.node().components.push_back(comp);
        } else {
            unknownChild(n, c);
        }
    });
}

void Loader::readControlBlock(pugi::xml_node n, ControlBlock& b) {
    readAttributes(n, {}, false);
    forEachChild(n, [&](pugi::xml_node c, std::string_view name) {
        if (name != "Control") unknownChild(n, c);
        Control control;
        readAttributes(c, {{"Id", &control.node().id}, {"TypeOfControl", &control.node().type}}, false);
        forEachChild(c, [&](pugi::xml_node gc, std::string_view gname) {
            if (gname != "ControlGroup") unknownChild(c, gc);
            ControlGroup g;
            // Control groups are of the kind without an Id, unlike the groups of components and
            // results.
            readTypedGroup(gc, g);
            control.node().groups.push_back(g);
        });
        b.node().items.push_back(control);
    });
}

// Results, their groups and the entries each sit behind an optional sequence. A sequence is made
// when the first child for it arrives, so an element without such children leaves it unset, and
// code that reads the records has to test it first, as the writer does.
void Loader::readResultBlock(pugi::xml_node n, ResultBlock& b) {
    readAttributes(n, {}, false);
    forEachChild(n, [&](pugi::xml_node c, std::string_view name) {
        if (name != "Result") unknownChild(n, c);
        Result result;
        readAttributes(c, {{"Id", &result.node().id}, {"TypeOfResult", &result.node().type}}, false);
        forEachChild(c, [&](pugi::xml_node gc, std::string_view gname) {
            if (gname != "ResultGroup") unknownChild(c, gc);
            ResultGroup g;
            readAttributes(gc, {{"Id", &g.node().id}, {"TypeOfGroup", &g.node().type}}, false);
            forEachChild(gc, [&](pugi::xml_node pc, std::string_view pname) {
                if (pname != "Parameter") unknownChild(gc, pc);
                // Made on the first Parameter only; assigning again for a later one would throw
                // away the entries read so far.
                if (!g.node().sequence) g.node().sequence = ResultGroupSequenceType();
                appendEntry(pc, g.node().sequence->node().parameters);
            });
            // Reached for a group without entries as well, so an empty ResultGroup is still
            // recorded.
            if (!result.node().sequence) result.node().sequence = ResultSequenceType();
            result.node().sequence->node().items.push_back(g);
        });
        if (!b.node().sequence) b.node().sequence = ResultBlockSequenceType();
        b.node().sequence->node().items.push_back(result);
    });
}

// Parameters and the three blocks are accepted in any order, with at most one block of each kind.
// The Id is not checked for being present, a number or unique.
SystemStructure Loader::readStructure(pugi::xml_node n) {
    SystemStructure s;
    auto& sn = s.node();
    readAttributes(n, {{"Id", &sn.id}}, false);
    bool system = false, control = false, result = false;
    forEachChild(n, [&](pugi::xml_node c, std::string_view name) {
        if (name == "Parameter") {
            appendEntry(c, sn.parameters);
        } else if (name == "SystemBlock") {
            once(system, n, c);
            readSystemBlock(c, sn.systemBlock);
        } else if (name == "ControlBlock") {
            once(control, n, c);
            readControlBlock(c, sn.controlBlock);
        } else if (name == "ResultBlock") {
            once(result, n, c);
            readResultBlock(c, sn.resultBlock);
        } else {
            unknownChild(n, c);
        }
    });
    // Set from what was seen and not from what the block holds: an empty SystemBlock element
    // counts as present and is written back, while the writer skips a block that was never there.
    sn.systemBlock.node().present = system;
    sn.controlBlock.node().present = control;
    sn.resultBlock.node().present = result;
    return s;
}

SystemTool Loader::load(pugi::xml_node root) {
    // forEachChild opens scopes for children only, so the root needs its own. It must come before
    // modelName and stay until the walk ends, since the root usually declares the prefix for the
    // whole document.
    Scope scope(*this, root);
    // A root with the right local name in another namespace fails here too, because modelName
    // gives it an empty name.
    if (modelName(root) != "SystemTool")
        bindingError(root, std::string("root element '") + root.name() + "' is not a tool set-up document");
    readAttributes(root, {}, true);

    SystemTool tool;
    auto& tn = tool.node();
    bool toolGroup = false, global = false, program = false, system = false;
    forEachChild(root, [&](pugi::xml_node c, std::string_view name) {
        // Structures may repeat and keep their order in the list; the other four kinds may appear
        // once each, at any place among them.
        if (name == "SystemStructure") {
            tn.structures.push_back(readStructure(c));
        } else if (name == "SystemToolGroup") {
            once(toolGroup, root, c);
            readTypedGroup(c, tn.toolGroup);
        } else if (name == "GlobalParameter") {
            once(global, root, c);
            readHolder(c, tn.globalParameter, "GlobalParameterGroup");
        } else if (name == "ProgramInformation") {
            once(program, root, c);
            readHolder(c, tn.programInformation, "ProgramInformationGroup");
        } else if (name == "SystemInformation") {
            once(system, root, c);
            readHolder(c, tn.systemInformation, "SystemInformationGroup");
        } else {
            unknownChild(root, c);
        }
    });
    // As with the blocks of a structure, an empty holder element is told apart from a missing one.
    tn.toolGroup.node().present = toolGroup;
    tn.globalParameter.node().present = global;
    tn.programInformation.node().present = program;
    tn.systemInformation.node().present = system;
    return tool;
}

// The one element at the top level; anything else there but blank text,
// comments and processing instructions is not well-formed.
pugi::xml_node documentElement(const pugi::xml_document& doc) {
    // A default node is null and tests false, which is how the loop tells a first element from a
    // second.
    pugi::xml_node root;
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling()) {
        switch (c.type()) {
        case pugi::node_element:
            if (root) throw rwsf::XmlParseException("more than one element at the top level");
            root = c;
            break;
        case pugi::node_pcdata:
            // Blank text does arrive here as nodes, because the parse options keep it; a line end
            // after the root must not count as a fault.
            if (!rwsf::isBlank(c.value())) throw rwsf::XmlParseException("text outside the root element");
            break;
        case pugi::node_cdata: throw rwsf::XmlParseException("CDATA section outside the root element");
        default: break;
        }
    }
    if (!root) throw rwsf::XmlParseException("no root element");
    return root;
}

}  // namespace

SystemTool readGeneralForm(std::string_view text) {
    // pugixml hands out names and values as zero-terminated strings, so a zero inside one would
    // cut it short without any error. It is therefore ruled out before parsing.
    if (rwsf::firstZeroCharacter(text) != std::string::npos)
        throw rwsf::XmlParseException("the text holds a zero character");

    pugi::xml_document doc;
    // load_buffer parses a copy of its own, so the caller's text is not changed, and it works out
    // the encoding from the first bytes.
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    if (!parsed) {
        long line = 0, column = 0;
        rwsf::lineAndColumn(text, static_cast<std::size_t>(parsed.offset), line, column);
        throw rwsf::XmlParseException(
            "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + parsed.description(), line,
            column);
    }
    // The document is declared before the loader and so outlives it, as the loader's views
    // require. The entries this walk stores are strings of their own and do not depend on the
    // document after the return.
    Loader loader(text);
    return loader.load(documentElement(doc));
}

// The text is copied into shared ownership because entries from the plain form reader are views of
// it; the caller's string may change or go away afterwards.
void SystemTool::unmarshal(const std::string& text, const rwsf::XmlName&) {
    unmarshal(std::make_shared<const std::string>(text));
}

// Replaces the records only on success. The pointer must not be null, since the general path reads
// through it without a test.
void SystemTool::unmarshal(const SourceText& text) {
#ifndef VANTRELXML_GENERAL_LOADER_ONLY
    // Documents in the plain form take the quick way; the reader gives up
    // on anything else, and the general loader then decides.
    if (readPlainForm(text, *this)) return;
#endif
    // Loading goes into a separate tool, so an exception leaves this one with its former records;
    // the plain form reader likewise leaves it untouched when it gives up.
    SystemTool loaded = readGeneralForm(*text);
    m_node = loaded.nodePointer();
}

}  // namespace Vantrel
