// SPDX-License-Identifier: MIT
// Writes the document tree as XML text in one pass: the XML declaration, the
// root with the one namespace declaration, every element in the model's
// order, two blanks of indentation per level. Parameter entries are written
// as they are stored; they are complete elements already. Comments and
// processing instructions go back where the document held them, each on a
// line of its own at the indentation of what follows it.
//
// The text goes out in pieces of about a megabyte, so that a save can hand
// each to the file while the next is made, and never holds the whole text.
// Element and attribute names come from the model's table (Vocabulary.h).
//
// The file, in order:
//   1. TextLength, an output that only counts (to reserve a text at its
//      length), and attribute values for both outputs.
//   2. DocumentWriter: start and end tags, attributes, entries, comments and
//      processing instructions, the hand-over of full pieces.
//   3. One writer per element of the model: openElement (name, Id, type
//      text), groups, document-level holders, the three blocks, a structure.
//   4. The root with its kept attributes (writeDocument).
//   5. SystemTool::marshal: into one text, or piece by piece to a sink.
#include <string_view>
#include <type_traits>

#include "../platform/rwsf/XmlEscape.h"
#include "Records.h"
#include "Vocabulary.h"

namespace Vantrel {
namespace {

namespace v = vocabulary;

// Pieces are handed on once they reach this size.
constexpr std::size_t kChunkSize = std::size_t(1) << 20;

// An output that only counts what would be written: the length of the text,
// found by the same writer that writes it, so the two cannot disagree.
class TextLength {
public:
    TextLength& operator+=(std::string_view text) {
        m_length += text.size();
        return *this;
    }
    TextLength& operator+=(char) {
        ++m_length;
        return *this;
    }
    void append(std::size_t count, char) { m_length += count; }
    std::size_t size() const { return m_length; }

private:
    std::size_t m_length = 0;
};

void appendAttributeValue(std::string& out, std::string_view value) { rwsf::appendEscapedAttribute(out, value); }
void appendAttributeValue(TextLength& out, std::string_view value) {
    std::string escaped;
    rwsf::appendEscapedAttribute(escaped, value);
    out += escaped;
}

template <class Out>
class DocumentWriter {
public:
    // Writes into `out`; with `emit`, hands `out` on and empties it whenever
    // it has grown to a piece.
    DocumentWriter(Out& out, const SystemTool::TextSink* emit) : m_out(out), m_emit(emit) {}

    // Hands on what is left.
    void finish() {
        if constexpr (std::is_same_v<Out, std::string>) {
            if (m_emit && !m_out.empty()) (*m_emit)(m_out.data(), m_out.size());
            if (m_emit) m_out.clear();
        }
    }

    // Opens an element; attributes follow with attribute(), then either
    // children (each of which closes the start tag first) or close().
    void open(std::string_view name, int depth, const Trivia& trivia) {
        items(trivia.before(), depth);
        handOnFullPiece();
        closeStartTag();
        indent(depth);
        m_out += '<';
        m_out += v::kPrefix;
        m_out += ':';
        m_out += name;
        m_startTagOpen = true;
    }

    void attribute(std::string_view name, const OptionalText& value) {
        if (value.set) attribute(name, value.text);
    }
    void attribute(std::string_view name, std::string_view value) {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        appendAttributeValue(m_out, value);
        m_out += '"';
    }

    void raw(std::string_view text) { m_out += text; }

    void entries(const EntryList& entries, int depth) {
        const bool withTrivia = !entries.trivia().empty();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (withTrivia) {
                if (const TriviaItems* before = entries.trivia().before(i)) items(*before, depth);
            }
            handOnFullPiece();
            closeStartTag();
            indent(depth);
            if constexpr (std::is_same_v<Out, std::string>) entries.appendStored(i, m_out);
            else m_out.append(entries.storedLength(i), ' ');
        }
    }

    // Comments and processing instructions, each on a line of its own.
    void items(const TriviaItems& list, int depth) {
        for (const std::string& item : list) {
            handOnFullPiece();
            closeStartTag();
            indent(depth);
            m_out += item;
        }
    }

    void close(std::string_view name, int depth, const Trivia& trivia) {
        items(trivia.atEnd(), depth + 1);
        if (m_startTagOpen) {
            m_out += "/>";
            m_startTagOpen = false;
            return;
        }
        indent(depth);
        m_out += "</";
        m_out += v::kPrefix;
        m_out += ':';
        m_out += name;
        m_out += '>';
    }

private:
    void handOnFullPiece() {
        if constexpr (std::is_same_v<Out, std::string>) {
            if (!m_emit || m_out.size() < kChunkSize) return;
            (*m_emit)(m_out.data(), m_out.size());
            m_out.clear();
        }
    }
    void closeStartTag() {
        if (m_startTagOpen) {
            m_out += '>';
            m_startTagOpen = false;
        }
    }
    void indent(int depth) {
        m_out += '\n';
        m_out.append(static_cast<std::size_t>(depth) * 2, ' ');
    }

    Out& m_out;
    const SystemTool::TextSink* m_emit;
    bool m_startTagOpen = false;
};

// Opens the element of a vocabulary row with its Id and its type text,
// where it has them.
template <class Element, class Writer, class Node>
void openElement(Writer& w, const Node& n, int depth) {
    w.open(Element::name, depth, n.trivia);
    if constexpr (Element::idRule != v::IdRule::NoId) w.attribute(v::kIdAttribute, n.id);
    if constexpr (!Element::typeAttribute.empty()) w.attribute(Element::typeAttribute, n.type);
}

// A group of entries: SystemToolGroup, SystemGroup, ComponentGroup,
// ControlGroup and the document-level groups.
template <class Element, class Writer, class Group>
void writeGroup(Writer& w, const Group& g, int depth) {
    openElement<Element>(w, g.node(), depth);
    w.entries(g.node().parameters, depth + 1);
    w.close(Element::name, depth, g.node().trivia);
}

template <class Element, class GroupElement, class Writer, class Holder>
void writeHolder(Writer& w, const Holder& h, int depth) {
    if (!h.node().present) return;
    openElement<Element>(w, h.node(), depth);
    for (const auto& g : h.node().items) writeGroup<GroupElement>(w, g, depth + 1);
    w.close(Element::name, depth, h.node().trivia);
}

template <class Writer>
void writeSystemBlock(Writer& w, const SystemBlock& b, int depth) {
    if (!b.node().present) return;
    openElement<v::SystemBlock>(w, b.node(), depth);
    for (const auto& g : b.node().groups) writeGroup<v::SystemGroup>(w, g, depth + 1);
    for (const auto& c : b.node().components) {
        openElement<v::Component>(w, c.node(), depth + 1);
        for (const auto& g : c.node().groups) writeGroup<v::ComponentGroup>(w, g, depth + 2);
        w.close(v::Component::name, depth + 1, c.node().trivia);
    }
    w.close(v::SystemBlock::name, depth, b.node().trivia);
}

template <class Writer>
void writeControlBlock(Writer& w, const ControlBlock& b, int depth) {
    if (!b.node().present) return;
    openElement<v::ControlBlock>(w, b.node(), depth);
    for (const auto& c : b.node().items) {
        openElement<v::Control>(w, c.node(), depth + 1);
        for (const auto& g : c.node().groups) writeGroup<v::ControlGroup>(w, g, depth + 2);
        w.close(v::Control::name, depth + 1, c.node().trivia);
    }
    w.close(v::ControlBlock::name, depth, b.node().trivia);
}

template <class Writer>
void writeResultBlock(Writer& w, const ResultBlock& b, int depth) {
    if (!b.node().present) return;
    openElement<v::ResultBlock>(w, b.node(), depth);
    if (b.node().sequence) {
        for (const auto& r : b.node().sequence->node().items) {
            openElement<v::Result>(w, r.node(), depth + 1);
            if (r.node().sequence) {
                for (const auto& g : r.node().sequence->node().items) {
                    openElement<v::ResultGroup>(w, g.node(), depth + 2);
                    if (g.node().sequence) w.entries(g.node().sequence->node().parameters, depth + 3);
                    w.close(v::ResultGroup::name, depth + 2, g.node().trivia);
                }
            }
            w.close(v::Result::name, depth + 1, r.node().trivia);
        }
    }
    w.close(v::ResultBlock::name, depth, b.node().trivia);
}

template <class Writer>
void writeStructure(Writer& w, const SystemStructure& s, int depth) {
    openElement<v::SystemStructure>(w, s.node(), depth);
    w.entries(s.node().parameters, depth + 1);
    writeSystemBlock(w, s.node().systemBlock, depth + 1);
    writeControlBlock(w, s.node().controlBlock, depth + 1);
    writeResultBlock(w, s.node().resultBlock, depth + 1);
    w.close(v::SystemStructure::name, depth, s.node().trivia);
}

// The root's kept attributes, after the one declaration the xsi: names need.
template <class Writer>
void writeKeptAttributes(Writer& w, const RootAttributes& kept) {
    for (const auto& [name, value] : kept) {
        if (name.compare(0, 4, "xsi:") == 0) {
            w.raw(" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
            break;
        }
    }
    for (const auto& [name, value] : kept) w.attribute(name, value);
}

template <class Out>
void writeDocument(DocumentWriter<Out>& w, Out& out, const SystemToolNode& n) {
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    openElement<v::Root>(w, n, 0);
    w.raw(" xmlns:"), w.raw(v::kPrefix), w.raw("=\""), w.raw(v::kNamespace), w.raw("\"");
    writeKeptAttributes(w, n.keptAttributes);
    if (n.toolGroup.node().present) writeGroup<v::SystemToolGroup>(w, n.toolGroup, 1);
    writeHolder<v::GlobalParameter, v::GlobalParameterGroup>(w, n.globalParameter, 1);
    writeHolder<v::ProgramInformation, v::ProgramInformationGroup>(w, n.programInformation, 1);
    writeHolder<v::SystemInformation, v::SystemInformationGroup>(w, n.systemInformation, 1);
    for (const auto& s : n.structures) writeStructure(w, s, 1);
    w.close(v::Root::name, 0, n.trivia);
    w.items(n.trivia.after(), 0);
    out += '\n';
    w.finish();
}

}  // namespace

std::string SystemTool::marshal(bool, const rwsf::XmlName&, bool) const {
    // The text is measured first and then written into a string reserved
    // at its length: letting one string grow to tens of megabytes copies it
    // again and again, into pages the system must hand out each time.
    TextLength length;
    DocumentWriter<TextLength> measure(length, nullptr);
    writeDocument(measure, length, node());
    std::string out;
    out.reserve(length.size());
    DocumentWriter<std::string> w(out, nullptr);
    writeDocument(w, out, node());
    return out;
}

void SystemTool::marshal(const TextSink& emit) const {
    std::string piece;
    piece.reserve(kChunkSize + 4096);
    DocumentWriter<std::string> w(piece, &emit);
    writeDocument(w, piece, node());
}

}  // namespace Vantrel
