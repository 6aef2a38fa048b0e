// SPDX-License-Identifier: MIT
// One pass over a text in the plain form, building the records as it goes.
// The walk follows the model's fixed depth; any byte it does not expect
// throws NotPlain, which the entry point turns into "give up".
//
// In this file, in order:
//   byte helpers and PlainReader, the walk's state;
//   comments and processing instructions (kept as trivia);
//   the declaration, structural attributes and the next child;
//   entries: the stored form as a view, other layouts through EntryForms
//     and EntriesInPlace, any other form read and written anew;
//   the records, from groups up to the root (read());
//   readPlainForm, the entry point.
#include "PlainFormReader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "../platform/rwsf/ByteScan.h"
#include "../platform/rwsf/DocumentEncoding.h"
#include "../platform/rwsf/Exception.h"
#include "../platform/rwsf/XmlChars.h"
#include "../platform/rwsf/XmlEscape.h"
#include "../platform/rwsf/XmlReferences.h"
#include "EntriesInPlace.h"
#include "EntryForms.h"
#include "MarkupBytes.h"
#include "StoredEntry.h"
#include "Vocabulary.h"

namespace Vantrel {
namespace {

namespace V = vocabulary;
using quick::EntriesInPlace;
using quick::EntryForms;
using quick::isNameByte;
using quick::isPlainNameStart;
using quick::isSpace;
using quick::kLocalNameBytes;
using quick::kPlainNameBytes;
using quick::kPrefix;
using quick::NotPlain;

// An entry attribute name the general loader keeps as it is: an ASCII XML
// name without a colon that is not a namespace declaration.
bool isPlainEntryAttributeName(std::string_view name) {
    if (!isPlainNameStart(name[0])) return false;
    for (char c : name)
        if (c == ':' || static_cast<unsigned char>(c) >= 0x80) return false;
    return name != "xmlns";
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

struct Slot {
    std::string_view name;
    OptionalText* target;
};

class PlainReader {
public:
    // `converted`: the text was converted to UTF-8 from the encoding its
    // declaration names, which is then taken as it stands.
    PlainReader(const SourceText& text, bool converted)
        : m_source(text),
          m_text(text->view()),
          m_converted(converted),
          m_forms(m_text),
          m_inPlace(m_forms, m_text, text->rewritableBytes()) {}

    SystemTool read();

private:
    [[noreturn]] static void giveUp() { throw NotPlain{}; }

    // The byte at `pos`; a zero byte past the end, which no rule accepts.
    char at(std::size_t pos) const { return pos < m_text.size() ? m_text[pos] : '\0'; }
    // The byte at the cursor plus `ahead`.
    char peek(std::size_t ahead = 0) const { return at(m_pos + ahead); }
    bool startsWith(std::string_view s) const { return rwsf::holdsAt(m_text, m_pos, s); }
    // The bytes from `start` to `end`, both inside the text.
    std::string_view span(std::size_t start, std::size_t end) const {
        return std::string_view(m_text.data() + start, end - start);
    }
    void expect(std::string_view s) {
        if (!startsWith(s)) giveUp();
        m_pos += s.size();
    }
    void skipSpace() {
        while (isSpace(peek())) ++m_pos;
    }
    std::string_view readName() {
        const std::size_t start = m_pos;
        while (isNameByte(peek())) ++m_pos;
        if (m_pos == start) giveUp();
        return span(start, m_pos);
    }
    // A name without a colon: an element's local name after the prefix.
    std::string_view readLocalName() {
        const std::size_t start = m_pos;
        while (kLocalNameBytes[static_cast<unsigned char>(peek())]) ++m_pos;
        if (m_pos == start || peek() == ':') giveUp();  // another namespace
        return span(start, m_pos);
    }
    // A quoted structural attribute value: no reference, no "<", no
    // character that attribute normalisation would change.
    std::string_view readPlainValue() {
        const char quote = peek();
        if (quote != '"' && quote != '\'') giveUp();
        const std::size_t start = ++m_pos;
        for (;; ++m_pos) {
            const char c = peek();
            if (c == quote) break;
            if (c == '&' || c == '<' || (static_cast<unsigned char>(c) < 0x20)) giveUp();
        }
        const std::size_t end = m_pos++;
        return span(start, end);
    }

    static void requireUtf8(std::string_view text) { EntryForms::requireUtf8(text); }

    void readDeclaration();
    // After the element name: its attributes into the slots. True when the
    // element has content, false for an empty-element tag.
    bool readAttributes(std::initializer_list<Slot> slots);
    // The local name of the next child, the cursor after it; empty at the
    // end tag of `parent`, which is then consumed. Comments and processing
    // instructions on the way wait in m_pending for the record that follows
    // (take()); those before the end tag go to `atEnd`.
    std::string_view nextChild(std::string_view parent, Trivia& atEnd);
    // The content of an element with nothing but the given children.
    template <class OnChild>
    void readChildren(std::string_view name, bool hasContent, Trivia& trivia, OnChild onChild) {
        if (!hasContent) return;
        for (std::string_view child = nextChild(name, trivia); !child.empty(); child = nextChild(name, trivia))
            onChild(child);
    }
    // Blank text, comments and processing instructions, up to the next
    // other markup.
    void skipSpaceAndTrivia();
    void readComment();
    void readProcessingInstruction();
    // Text of a comment or processing instruction: XML characters in valid
    // UTF-8, no carriage return (which a reader turns into a line feed).
    void checkTriviaText(std::string_view text) const;
    // The record of an element takes what stood before it.
    template <class Record>
    void take(Record& record) {
        record.node().trivia.addBefore(m_pending);
    }
    // A record's element opened: where it starts, what stood before it
    // (take) and the attributes of its row in the vocabulary, an Id and a
    // type text where it has them. Whether the element has content.
    template <class Record>
    bool openRecord(Record& record) {
        using Element = typename Record::Element;
        auto& node = record.node();
        node.at.set(m_nameStart);
        take(record);
        constexpr bool hasId = Element::idRule != V::IdRule::NoId;
        constexpr bool hasType = !Element::typeAttribute.empty();
        if constexpr (hasId && hasType)
            return readAttributes({{V::kIdAttribute, &node.id}, {Element::typeAttribute, &node.type}});
        else if constexpr (hasId) return readAttributes({{V::kIdAttribute, &node.id}});
        else if constexpr (hasType) return readAttributes({{Element::typeAttribute, &node.type}});
        else return readAttributes({});
    }
    void once(bool& seen) {
        if (seen) giveUp();
        seen = true;
    }

    void readEntry(EntryList& entries);
    // A quoted attribute value, normalised and with its references decoded:
    // a view of the text when it needs neither, else `buffer`.
    std::string_view readValue(std::string& buffer);
    void decodeInto(std::string_view raw, std::string& out) const;
    template <class Group>
    void readIdGroup(std::string_view name, Group& g);
    template <class Group>
    void readTypedGroup(std::string_view name, Group& g);
    template <class Holder>
    void readHolder(std::string_view name, Holder& h, std::string_view groupName);
    void readSystemBlock(SystemBlock& b);
    void readControlBlock(ControlBlock& b);
    void readResultBlock(ResultBlock& b);
    SystemStructure readStructure();

    const SourceText& m_source;
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_nameStart = 0;  // of the element nextChild last opened
    bool m_converted;
    TriviaItems m_pending;
    std::string m_prefixText;  // the document's prefix and ":", or nothing for the default namespace
    std::string_view m_prefix;
    bool m_storedPrefix = false;             // the prefix is the one entries are stored with
    EntryAttributes m_entryAttributes;       // of the entry being read
    std::deque<std::string> m_valueBuffers;  // its decoded values
    std::string m_content;                   // its decoded content
    std::string m_entryText;                 // its stored form
    std::string m_normalised;                // work buffer of readValue
    std::string m_valueBuffer;               // a decoded structural value
    EntryForms m_forms;                      // the entries' forms in this text
    EntriesInPlace m_inPlace;                // entries written where they stood
};

// The length of the UTF-8 sequence at the start of `text` when it is one
// XML character (not a surrogate, U+FFFE or U+FFFF, nor above U+10FFFF,
// nor an overlong form); 0 otherwise.
std::size_t xmlCharSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(0);
    const auto follows = [&](std::size_t i) { return (byte(i) & 0xC0u) == 0x80u; };
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!follows(1) || !follows(2)) return 0;
        const unsigned second = byte(1);
        if (lead == 0xE0 && second < 0xA0) return 0;                                           // overlong
        if (lead == 0xED && second >= 0xA0) return 0;                                          // surrogate
        if (lead == 0xEF && second == 0xBF && (byte(2) == 0xBE || byte(2) == 0xBF)) return 0;  // U+FFFE, U+FFFF
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3)) return 0;
        const unsigned second = byte(1);
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) return 0;
        return 4;
    }
    return 0;
}

void PlainReader::checkTriviaText(std::string_view text) const {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= 0x20 && c < 0x80) || c == '\t' || c == '\n') {
            ++i;
        } else if (c >= 0x80) {
            const std::size_t length = xmlCharSequence(text.substr(i));
            if (length == 0) giveUp();
            i += length;
        } else {
            giveUp();
        }
    }
}

void PlainReader::readComment() {
    const std::size_t start = m_pos;
    m_pos += 4;  // "<!--"
    const std::size_t dashes = m_text.find("--", m_pos);
    // The first "--" must end the comment: "--" inside it, or a "-" just
    // before its end, is not well-formed.
    if (dashes == std::string_view::npos || dashes + 2 >= m_text.size() || m_text[dashes + 2] != '>') giveUp();
    checkTriviaText(m_text.substr(m_pos, dashes - m_pos));
    m_pos = dashes + 3;
    m_pending.emplace_back(m_text.substr(start, m_pos - start));
}

void PlainReader::readProcessingInstruction() {
    m_pos += 2;  // "<?"
    const std::size_t targetStart = m_pos;
    const auto first = static_cast<unsigned char>(peek());
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first == '_')) giveUp();
    while (isNameByte(peek()) && peek() != ':' && static_cast<unsigned char>(peek()) < 0x80) ++m_pos;
    const std::string_view target = m_text.substr(targetStart, m_pos - targetStart);
    if (equalsIgnoringCase(target, "xml")) giveUp();
    std::string markup = "<?";
    markup += target;
    if (!startsWith("?>")) {
        if (!isSpace(peek())) giveUp();
        skipSpace();
        const std::size_t dataStart = m_pos;
        const std::size_t end = m_text.find("?>", m_pos);
        if (end == std::string_view::npos) giveUp();
        const std::string_view data = m_text.substr(dataStart, end - dataStart);
        checkTriviaText(data);
        // The blanks after the target become one; those before "?>" are data.
        if (!data.empty()) {
            markup += ' ';
            markup += data;
        }
        m_pos = end;
    }
    m_pos += 2;
    markup += "?>";
    m_pending.push_back(std::move(markup));
}

void PlainReader::skipSpaceAndTrivia() {
    for (;;) {
        skipSpace();
        if (peek() != '<') return;
        if (peek(1) == '?') readProcessingInstruction();
        else if (peek(1) == '!' && peek(2) == '-' && peek(3) == '-') readComment();
        else return;
    }
}

void PlainReader::readDeclaration() {
    if (!startsWith("<?xml") || !isSpace(peek(5))) return;
    m_pos += 5;
    auto pseudoAttribute = [this](std::string_view name) {
        skipSpace();
        expect(name);
        skipSpace();
        expect("=");
        skipSpace();
        return readPlainValue();
    };
    if (pseudoAttribute("version") != "1.0") giveUp();
    const std::size_t afterVersion = m_pos;
    skipSpace();
    if (m_pos > afterVersion && startsWith("encoding")) {
        const std::string_view encoding = pseudoAttribute("encoding");
        // The general loader reads US-ASCII as UTF-8 (a byte above 0x7F
        // then reads as one of UTF-8, not as an error), and so does this.
        if (equalsIgnoringCase(encoding, "iso-8859-1") || equalsIgnoringCase(encoding, "latin1")) {
            if (!m_converted) giveUp();
        } else if (!m_converted && !equalsIgnoringCase(encoding, "utf-8") &&
                   !equalsIgnoringCase(encoding, "us-ascii") && !equalsIgnoringCase(encoding, "ascii")) {
            giveUp();
        }
    }
    const std::size_t afterEncoding = m_pos;
    skipSpace();
    if (m_pos > afterEncoding && startsWith("standalone")) {
        const std::string_view standalone = pseudoAttribute("standalone");
        if (standalone != "yes" && standalone != "no") giveUp();
    }
    skipSpace();
    expect("?>");
}

bool PlainReader::readAttributes(std::initializer_list<Slot> slots) {
    for (;;) {
        const std::size_t before = m_pos;
        skipSpace();
        if (peek() == '>') {
            ++m_pos;
            return true;
        }
        if (peek() == '/' && peek(1) == '>') {
            m_pos += 2;
            return false;
        }
        if (m_pos == before) giveUp();  // attributes are parted by white space
        const std::string_view name = readName();
        skipSpace();
        expect("=");
        skipSpace();
        const std::string_view value = readValue(m_valueBuffer);
        const Slot* slot = nullptr;
        for (const Slot& s : slots)
            if (s.name == name) slot = &s;
        if (!slot || slot->target->set) giveUp();
        slot->target->assign(std::string(value));
    }
}

std::string_view PlainReader::nextChild(std::string_view parent, Trivia& atEnd) {
    skipSpaceAndTrivia();
    if (peek() != '<') giveUp();
    m_nameStart = ++m_pos;
    const bool end = peek() == '/';
    if (end) ++m_pos;
    expect(m_prefix);
    const std::string_view name = readLocalName();
    if (!end) return name;
    if (!rwsf::sameName(name, parent)) giveUp();
    skipSpace();
    expect(">");
    atEnd.addAtEnd(m_pending);
    return std::string_view();
}

std::string_view PlainReader::readValue(std::string& buffer) {
    const char quote = peek();
    if (quote != '"' && quote != '\'') giveUp();
    const std::size_t start = ++m_pos;
    bool references = false, blanks = false, high = false;
    for (;; ++m_pos) {
        const char c = peek();
        if (c == quote) break;
        if (c == '&') references = true;
        else if (c == '\t' || c == '\n') blanks = true;
        else if (c == '<' || (static_cast<unsigned char>(c) < 0x20)) giveUp();  // also \r, and the end of the text
        else high = high || static_cast<unsigned char>(c) >= 0x80;
    }
    const std::string_view raw = span(start, m_pos++);
    if (high) requireUtf8(raw);
    if (!references && !blanks) return raw;
    // Tabs and line feeds written as they are read as blanks; written as
    // references they stay what they are.
    std::string_view normalised = raw;
    if (blanks) {
        m_normalised.assign(raw.data(), raw.size());
        for (char& c : m_normalised)
            if (c == '\t' || c == '\n') c = ' ';
        normalised = m_normalised;
    }
    if (!references) {
        buffer.assign(normalised.data(), normalised.size());
        return buffer;
    }
    decodeInto(normalised, buffer);
    return buffer;
}

void PlainReader::decodeInto(std::string_view raw, std::string& out) const {
    out.clear();
    if (!rwsf::appendDecoded(raw, out)) giveUp();
    // A reference to a character XML cannot hold is the general loader's to judge.
    for (char c : out)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') giveUp();
}

void PlainReader::readEntry(EntryList& entries) {
    // The cursor is after the element name. An entry whose bytes are
    // already the stored form, with the document's prefix on its names, is
    // kept as a view of the text; an entry in another form the reader takes
    // is written so where it stands when it can be, else held as a text of
    // its own.
    const std::size_t start = m_pos - (1 + m_prefix.size() + V::Parameter::name.size());
    std::size_t end = m_pos;
    if (m_forms.storedEnd(end)) {
        if (!m_pending.empty()) entries.addTriviaBefore(entries.size(), m_pending);
        entries.appendView(m_source, span(start, end), !m_storedPrefix);
        m_pos = end;
        return;
    }
    // Laid out so, with apostrophes around its values: they are replaced.
    std::size_t first = m_pos;
    if (at(first) == ' ') {
        while (kPlainNameBytes[static_cast<unsigned char>(at(++first))]) {
        }
        end = m_pos;
        if (at(first) == '=' && at(first + 1) == '\'' && m_forms.layoutEnd(end, m_prefix, '\'')) {
            if (!m_pending.empty()) entries.addTriviaBefore(entries.size(), m_pending);
            EntryForms::StoredForm form;
            form.length = end - start;
            if (!m_inPlace.place(entries, m_source, start, end, form, true)) {
                m_forms.relaid(start, end, '\'', m_entryText);
                entries.appendOwned(m_source, m_entryText);
            }
            m_pos = end;
            return;
        }
    }
    // Any other form the reader takes: read again to be written.
    EntryForms::StoredForm form;
    end = m_pos;
    if (m_forms.transcode(end, nullptr, form, true)) {
        if (!m_pending.empty()) entries.addTriviaBefore(entries.size(), m_pending);
        if (!m_inPlace.place(entries, m_source, start, end, form, false)) {
            end = m_pos;
            m_forms.transcode(end, &m_entryText, form, false);
            entries.appendOwned(m_source, m_entryText);
        }
        m_pos = end;
        return;
    }

    m_entryAttributes.clear();
    std::size_t buffers = 0;
    bool hasContent = false;
    for (;;) {
        const std::size_t before = m_pos;
        skipSpace();
        if (peek() == '>') {
            ++m_pos;
            hasContent = true;
            break;
        }
        if (peek() == '/' && peek(1) == '>') {
            m_pos += 2;
            break;
        }
        if (m_pos == before) giveUp();  // attributes are parted by white space
        const std::size_t nameStart = m_pos;
        while (isNameByte(peek())) ++m_pos;
        const std::string_view name = span(nameStart, m_pos);
        if (name.empty() || !isPlainEntryAttributeName(name)) giveUp();
        skipSpace();
        expect("=");
        skipSpace();
        if (m_valueBuffers.size() <= buffers) m_valueBuffers.emplace_back();
        m_entryAttributes.emplace_back(name, readValue(m_valueBuffers[buffers++]));
    }

    std::string_view content;
    if (hasContent) {
        const std::size_t contentStart = m_pos;
        bool references = false, high = false;
        for (;; ++m_pos) {
            const char c = peek();
            if (c == '<') break;
            const bool cdataEnd = c == ']' && peek(1) == ']' && peek(2) == '>';
            const bool control = static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n';  // \r, the end
            if (cdataEnd || control) giveUp();
            references = references || c == '&';
            high = high || static_cast<unsigned char>(c) >= 0x80;
        }
        content = span(contentStart, m_pos);
        if (high) requireUtf8(content);
        if (references) {
            decodeInto(content, m_content);
            content = m_content;
        }
        expect("</");
        expect(m_prefix);
        expect(V::Parameter::name);
        skipSpace();
        expect(">");
    }
    entries.addTriviaBefore(entries.size(), m_pending);
    m_entryText.clear();
    appendStoredEntry(m_entryText, m_entryAttributes, content);
    entries.appendOwned(m_source, m_entryText);
}

template <class Group>
void PlainReader::readIdGroup(std::string_view name, Group& g) {
    const bool content = openRecord(g);
    readChildren(name, content, g.node().trivia, [&](std::string_view child) {
        if (!rwsf::sameName(child, V::Parameter::name)) giveUp();
        readEntry(g.node().parameters);
    });
}

template <class Group>
void PlainReader::readTypedGroup(std::string_view name, Group& g) {
    const bool content = openRecord(g);
    readChildren(name, content, g.node().trivia, [&](std::string_view child) {
        if (!rwsf::sameName(child, V::Parameter::name)) giveUp();
        readEntry(g.node().parameters);
    });
}

template <class Holder>
void PlainReader::readHolder(std::string_view name, Holder& h, std::string_view groupName) {
    const bool content = openRecord(h);
    readChildren(name, content, h.node().trivia, [&](std::string_view child) {
        if (child != groupName) giveUp();
        typename Holder::Item g;
        readIdGroup(groupName, g);
        h.node().items.push_back(g);
    });
}

void PlainReader::readSystemBlock(SystemBlock& b) {
    const bool content = openRecord(b);
    readChildren(V::SystemBlock::name, content, b.node().trivia, [&](std::string_view child) {
        if (rwsf::sameName(child, V::SystemGroup::name)) {
            SystemGroup g;
            readIdGroup(child, g);
            b.node().groups.push_back(g);
        } else if (rwsf::sameName(child, V::Component::name)) {
            Component comp;
            const bool groups = openRecord(comp);
            readChildren(V::Component::name, groups, comp.node().trivia, [&](std::string_view groupName) {
                if (!rwsf::sameName(groupName, V::ComponentGroup::name)) giveUp();
                ComponentGroup g;
                readIdGroup(groupName, g);
                comp.node().groups.push_back(g);
            });
            b.node().components.push_back(comp);
        } else {
            giveUp();
        }
    });
}

void PlainReader::readControlBlock(ControlBlock& b) {
    const bool content = openRecord(b);
    readChildren(V::ControlBlock::name, content, b.node().trivia, [&](std::string_view child) {
        if (!rwsf::sameName(child, V::Control::name)) giveUp();
        Control control;
        const bool groups = openRecord(control);
        readChildren(V::Control::name, groups, control.node().trivia, [&](std::string_view groupName) {
            if (!rwsf::sameName(groupName, V::ControlGroup::name)) giveUp();
            ControlGroup g;
            readTypedGroup(groupName, g);
            control.node().groups.push_back(g);
        });
        b.node().items.push_back(control);
    });
}

void PlainReader::readResultBlock(ResultBlock& b) {
    const bool content = openRecord(b);
    readChildren(V::ResultBlock::name, content, b.node().trivia, [&](std::string_view child) {
        if (!rwsf::sameName(child, V::Result::name)) giveUp();
        Result result;
        const bool groups = openRecord(result);
        readChildren(V::Result::name, groups, result.node().trivia, [&](std::string_view groupName) {
            if (!rwsf::sameName(groupName, V::ResultGroup::name)) giveUp();
            ResultGroup g;
            const bool entries = openRecord(g);
            readChildren(V::ResultGroup::name, entries, g.node().trivia, [&](std::string_view entryName) {
                if (!rwsf::sameName(entryName, V::Parameter::name)) giveUp();
                if (!g.node().sequence) g.node().sequence = ResultGroupSequenceType();
                readEntry(g.node().sequence->node().parameters);
            });
            if (!result.node().sequence) result.node().sequence = ResultSequenceType();
            result.node().sequence->node().items.push_back(g);
        });
        if (!b.node().sequence) b.node().sequence = ResultBlockSequenceType();
        b.node().sequence->node().items.push_back(result);
    });
}

SystemStructure PlainReader::readStructure() {
    SystemStructure s;
    take(s);
    auto& sn = s.node();
    sn.at.set(m_nameStart);
    const bool content = readAttributes({{V::kIdAttribute, &sn.id}});
    bool system = false, control = false, result = false;
    readChildren(V::SystemStructure::name, content, sn.trivia, [&](std::string_view child) {
        if (rwsf::sameName(child, V::Parameter::name)) {
            readEntry(sn.parameters);
        } else if (rwsf::sameName(child, V::SystemBlock::name)) {
            once(system);
            readSystemBlock(sn.systemBlock);
        } else if (rwsf::sameName(child, V::ControlBlock::name)) {
            once(control);
            readControlBlock(sn.controlBlock);
        } else if (rwsf::sameName(child, V::ResultBlock::name)) {
            once(result);
            readResultBlock(sn.resultBlock);
        } else {
            giveUp();
        }
    });
    sn.systemBlock.node().present = system;
    sn.controlBlock.node().present = control;
    sn.resultBlock.node().present = result;
    return s;
}

SystemTool PlainReader::read() {
    if (startsWith("\xEF\xBB\xBF")) m_pos += 3;
    readDeclaration();
    skipSpaceAndTrivia();
    expect("<");
    const std::size_t rootStart = m_pos;
    // The root's prefix (or none, for the default namespace) is the one of
    // every element; the root carries its one declaration and nothing else.
    const std::string_view rootName = readName();
    const std::size_t colon = rootName.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : rootName.substr(0, colon);
    if (rootName.substr(colon == std::string_view::npos ? 0 : colon + 1) != V::SystemTool::name) giveUp();
    if (colon != std::string_view::npos && (prefix.empty() || prefix == "xml" || prefix == "xmlns")) giveUp();
    requireUtf8(prefix);
    m_prefixText = prefix.empty() ? std::string() : std::string(prefix) + ":";
    m_prefix = m_prefixText;
    m_storedPrefix = m_prefix == kPrefix;
    m_forms.setPrefix(m_prefix);
    const std::string declarationName = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    OptionalText declaration;
    const bool content = readAttributes({{declarationName, &declaration}});
    if (declaration.text != kNamespaceUri) giveUp();

    SystemTool tool;
    auto& tn = tool.node();
    tn.at.set(rootStart);
    if (m_converted) tn.form = SourceForm::Converted;
    take(tool);
    bool toolGroup = false, global = false, program = false, system = false;
    readChildren(V::SystemTool::name, content, tn.trivia, [&](std::string_view child) {
        if (rwsf::sameName(child, V::SystemStructure::name)) {
            tn.structures.push_back(readStructure());
        } else if (rwsf::sameName(child, V::SystemToolGroup::name)) {
            once(toolGroup);
            readTypedGroup(child, tn.toolGroup);
        } else if (rwsf::sameName(child, V::GlobalParameter::name)) {
            once(global);
            readHolder(child, tn.globalParameter, V::GlobalParameterGroup::name);
        } else if (rwsf::sameName(child, V::ProgramInformation::name)) {
            once(program);
            readHolder(child, tn.programInformation, V::ProgramInformationGroup::name);
        } else if (rwsf::sameName(child, V::SystemInformation::name)) {
            once(system);
            readHolder(child, tn.systemInformation, V::SystemInformationGroup::name);
        } else {
            giveUp();
        }
    });
    tn.toolGroup.node().present = toolGroup;
    tn.globalParameter.node().present = global;
    tn.programInformation.node().present = program;
    tn.systemInformation.node().present = system;

    skipSpaceAndTrivia();
    if (m_pos != m_text.size()) giveUp();
    tn.trivia.addAfter(m_pending);
    m_inPlace.write();
    return tool;
}

}  // namespace

bool readPlainForm(const SourceText& text, SystemTool& out) {
    // Forms only the general loader reads (a document type declaration, a
    // CDATA section) make the walk give up where it meets them: the
    // declaration stands before the root, so it costs nothing; a CDATA
    // section costs the walk up to it, a fraction of the general loader's
    // time, which a search of the whole text for it beforehand would cost
    // every other document.
    try {
        // A text in another encoding is converted to UTF-8 once, as the
        // general loader converts it, and read from there; one the
        // conversion refuses goes the general way, which says why.
        std::string converted;
        const std::string_view utf8 = rwsf::textInUtf8(text->view(), converted);
        // A text with bytes that are not UTF-8 of characters XML can hold
        // goes the general way, which says where and lets the values that
        // may hold them through. The walk judges them where it lets them
        // through; a converted text, which the converter made, is judged
        // whole beforehand.
        if (utf8.data() == text->data()) {
            out = PlainReader(text, false).read();
        } else {
            if (rwsf::firstBadUtf8(utf8) != std::string::npos) return false;
            out = PlainReader(std::make_shared<const LoadedText>(std::move(converted)), true).read();
        }
        return true;
    } catch (const NotPlain&) {
        return false;
    } catch (const rwsf::XmlParseException&) {
        return false;
    }
}

}  // namespace Vantrel
