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
#include <string_view>
#include <type_traits>

#include "../rwsf/XmlEscape.h"
#include "Records.h"

namespace Vantrel {
namespace {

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
    void open(const char* name, int depth, const Trivia& trivia) {
        items(trivia.before(), depth);
        handOnFullPiece();
        closeStartTag();
        indent(depth);
        m_out += "<Vantrel:";
        m_out += name;
        m_startTagOpen = true;
    }

    void attribute(const char* name, const OptionalText& value) {
        if (value.set) attribute(name, value.text);
    }
    void attribute(std::string_view name, std::string_view value) {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        appendAttributeValue(m_out, value);
        m_out += '"';
    }

    void raw(const char* text) { m_out += text; }

    void entries(const EntryList& entries, int depth) {
        const bool withTrivia = !entries.trivia().empty();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (withTrivia) {
                if (const TriviaItems* before = entries.trivia().before(i)) items(*before, depth);
            }
            handOnFullPiece();
            closeStartTag();
            indent(depth);
            m_out += entries[i];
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

    void close(const char* name, int depth, const Trivia& trivia) {
        items(trivia.atEnd(), depth + 1);
        if (m_startTagOpen) {
            m_out += "/>";
            m_startTagOpen = false;
            return;
        }
        indent(depth);
        m_out += "</Vantrel:";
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

template <class Writer, class Group>
void writeIdGroup(Writer& w, const char* name, const Group& g, int depth) {
    w.open(name, depth, g.node().trivia);
    w.attribute("Id", g.node().id);
    w.attribute("TypeOfGroup", g.node().type);
    w.entries(g.node().parameters, depth + 1);
    w.close(name, depth, g.node().trivia);
}

template <class Writer, class Group>
void writeTypedGroup(Writer& w, const char* name, const Group& g, int depth) {
    w.open(name, depth, g.node().trivia);
    w.attribute("TypeOfGroup", g.node().type);
    w.entries(g.node().parameters, depth + 1);
    w.close(name, depth, g.node().trivia);
}

template <class Writer, class Holder>
void writeHolder(Writer& w, const char* name, const char* groupName, const Holder& h, int depth) {
    if (!h.node().present) return;
    w.open(name, depth, h.node().trivia);
    for (const auto& g : h.node().items) writeIdGroup(w, groupName, g, depth + 1);
    w.close(name, depth, h.node().trivia);
}

template <class Writer>
void writeSystemBlock(Writer& w, const SystemBlock& b, int depth) {
    if (!b.node().present) return;
    w.open("SystemBlock", depth, b.node().trivia);
    for (const auto& g : b.node().groups) writeIdGroup(w, "SystemGroup", g, depth + 1);
    for (const auto& c : b.node().components) {
        w.open("Component", depth + 1, c.node().trivia);
        w.attribute("Id", c.node().id);
        w.attribute("TypeOfComponent", c.node().type);
        for (const auto& g : c.node().groups) writeIdGroup(w, "ComponentGroup", g, depth + 2);
        w.close("Component", depth + 1, c.node().trivia);
    }
    w.close("SystemBlock", depth, b.node().trivia);
}

template <class Writer>
void writeControlBlock(Writer& w, const ControlBlock& b, int depth) {
    if (!b.node().present) return;
    w.open("ControlBlock", depth, b.node().trivia);
    for (const auto& c : b.node().items) {
        w.open("Control", depth + 1, c.node().trivia);
        w.attribute("Id", c.node().id);
        w.attribute("TypeOfControl", c.node().type);
        for (const auto& g : c.node().groups) writeTypedGroup(w, "ControlGroup", g, depth + 2);
        w.close("Control", depth + 1, c.node().trivia);
    }
    w.close("ControlBlock", depth, b.node().trivia);
}

template <class Writer>
void writeResultBlock(Writer& w, const ResultBlock& b, int depth) {
    if (!b.node().present) return;
    w.open("ResultBlock", depth, b.node().trivia);
    if (b.node().sequence) {
        for (const auto& r : b.node().sequence->node().items) {
            w.open("Result", depth + 1, r.node().trivia);
            w.attribute("Id", r.node().id);
            w.attribute("TypeOfResult", r.node().type);
            if (r.node().sequence) {
                for (const auto& g : r.node().sequence->node().items) {
                    w.open("ResultGroup", depth + 2, g.node().trivia);
                    w.attribute("Id", g.node().id);
                    w.attribute("TypeOfGroup", g.node().type);
                    if (g.node().sequence) w.entries(g.node().sequence->node().parameters, depth + 3);
                    w.close("ResultGroup", depth + 2, g.node().trivia);
                }
            }
            w.close("Result", depth + 1, r.node().trivia);
        }
    }
    w.close("ResultBlock", depth, b.node().trivia);
}

template <class Writer>
void writeStructure(Writer& w, const SystemStructure& s, int depth) {
    w.open("SystemStructure", depth, s.node().trivia);
    w.attribute("Id", s.node().id);
    w.entries(s.node().parameters, depth + 1);
    writeSystemBlock(w, s.node().systemBlock, depth + 1);
    writeControlBlock(w, s.node().controlBlock, depth + 1);
    writeResultBlock(w, s.node().resultBlock, depth + 1);
    w.close("SystemStructure", depth, s.node().trivia);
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
    w.open("SystemTool", 0, n.trivia);
    w.raw(" xmlns:Vantrel=\"http://vantrel.org/Vantrel\"");
    writeKeptAttributes(w, n.keptAttributes);
    if (n.toolGroup.node().present) writeTypedGroup(w, "SystemToolGroup", n.toolGroup, 1);
    writeHolder(w, "GlobalParameter", "GlobalParameterGroup", n.globalParameter, 1);
    writeHolder(w, "ProgramInformation", "ProgramInformationGroup", n.programInformation, 1);
    writeHolder(w, "SystemInformation", "SystemInformationGroup", n.systemInformation, 1);
    for (const auto& s : n.structures) writeStructure(w, s, 1);
    w.close("SystemTool", 0, n.trivia);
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
