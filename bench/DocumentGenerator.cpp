// SPDX-License-Identifier: MIT
#include "DocumentGenerator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace bench {
namespace {

// Paired by index with kUnits: entry i takes its name from here and its unit from the same place
// there, so Diameter goes with mm and Flow with m3/h. A name added or moved here needs the same
// change in kUnits, because kBaseCount is counted from this table alone and also bounds the index
// into the other.
constexpr const char* kBaseNames[] = {"Diameter", "Length", "Roughness", "Mass",       "Pressure",
                                      "Flow",     "Speed",  "Power",     "Efficiency", "Temperature",
                                      "Density",  "Volume", "Area",      "Height",     "Coefficient",
                                      "Setpoint", "Gain",   "Delay",     "Offset",     "Limit"};
constexpr const char* kUnits[] = {"mm",    "m",  "mm", "kg", "bar", "m3/h", "rpm", "kW", "%",   "degC",
                                  "kg/m3", "m3", "m2", "m",  "-",   "bar",  "-",   "s",  "bar", "bar"};
constexpr int kBaseCount = static_cast<int>(sizeof kBaseNames / sizeof kBaseNames[0]);

constexpr const char* kComponentTypes[] = {"Pump", "Valve", "Pipe", "Tank", "Sensor"};
constexpr const char* kSystemGroupTypes[] = {"Pressure", "Flow", "Thermal", "Electrical"};
constexpr const char* kControlTypes[] = {"PID", "TwoPoint", "Sequence"};
constexpr const char* kControlGroupTypes[] = {"Gains", "Limits", "Timing", "Signals"};

// Picks the i-th name, starting over after the last: with five component types, index 5 gives Pump
// again. The index counts from 0, so callers with Ids from 1 pass id - 1.
template <std::size_t N>
const char* cycle(const char* const (&names)[N], int i) {
    return names[static_cast<std::size_t>(i) % N];
}

// Plausible measured values, the same sequence on every run.
class Values {
public:
    std::string next() {
        // A linear congruential step; the unsigned product wraps modulo 2^64 by design. Both
        // numbers are taken from the higher bits, as the lowest bits of such a generator repeat
        // after short periods.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const unsigned long whole = static_cast<unsigned long>((m_state >> 33) % 10000);
        const unsigned long fraction = static_cast<unsigned long>((m_state >> 20) % 1000);
        char text[32];
        // The fraction is padded to three digits, so 12 and 7 give "12.007" and not "12.7". The
        // longest text, "9999.999", fits the buffer easily.
        std::snprintf(text, sizeof text, "%lu.%03lu", whole, fraction);
        return text;
    }

private:
    // The fixed seed makes a shape give the same bytes each time. One object serves a whole
    // document, so an extra next() early on changes every value after it.
    std::uint64_t m_state = 0x9E3779B97F4A7C15ULL;
};

// Appends elements with the saver's layout: one element a line, two blanks
// of indentation a level.
class Writer {
public:
    explicit Writer(std::string& out) : m_out(out) {}

    // Takes the prefixed name with its attributes, while close() takes the bare name and adds the
    // prefix itself. Nothing checks that the two match, so each caller must pair them in order.
    void open(const std::string& startTag) {
        line();
        m_out += '<';
        m_out += startTag;
        m_out += '>';
        ++m_depth;
    }
    void close(const char* name) {
        // Stepping back before the new line puts the end tag in the same column as its start tag.
        --m_depth;
        line();
        m_out += "</Vantrel:";
        m_out += name;
        m_out += '>';
    }
    // Attributes and value are copied as they are, so the caller must pass text that is already
    // escaped. An entry opens and closes on one line and leaves the depth alone.
    void entry(const std::string& attributes, const std::string& value) {
        line();
        m_out += "<Vantrel:Parameter ";
        m_out += attributes;
        if (value.empty()) {
            m_out += "/>";
            return;
        }
        m_out += '>';
        m_out += value;
        m_out += "</Vantrel:Parameter>";
    }
    // Named entries entryName(0) .. entryName(count - 1), with units.
    void namedEntries(int count, Values& values) {
        for (int i = 0; i < count; ++i)
            entry("Name=\"" + entryName(i) + "\" Unit=\"" + kUnits[i % kBaseCount] + "\"", values.next());
    }

private:
    // The line break comes before an element, not after it. The XML declaration therefore needs
    // none of its own, and the last one is added by generateInPieces.
    void line() {
        m_out += '\n';
        m_out.append(static_cast<std::size_t>(m_depth) * 2, ' ');
    }

    std::string& m_out;
    // Kept here and not derived from the text, so the string behind m_out can be emptied between
    // two elements without losing the indentation.
    int m_depth = 0;
};

// Gives the inside of a start tag for Writer::open, such as Vantrel:Control Id="1"
// TypeOfControl="PID".
std::string idAndType(const char* element, int id, const char* typeAttribute, const char* type) {
    return std::string("Vantrel:") + element + " Id=\"" + std::to_string(id) + "\" " + typeAttribute + "=\"" + type +
           "\"";
}

void writeDocumentGroups(Writer& w, Values& values) {
    w.open("Vantrel:SystemToolGroup TypeOfGroup=\"ToolSetup\"");
    // The ampersand is written as an entity because entry() does no escaping.
    w.entry("Name=\"Project\"", "Benchmark plant &amp; network");
    w.entry("Name=\"Revision\"", "B");
    w.close("SystemToolGroup");

    w.open("Vantrel:GlobalParameter");
    w.open(idAndType("GlobalParameterGroup", 1, "TypeOfGroup", "Units"));
    w.namedEntries(6, values);
    w.close("GlobalParameterGroup");
    w.open(idAndType("GlobalParameterGroup", 2, "TypeOfGroup", "Simulation"));
    w.namedEntries(4, values);
    w.close("GlobalParameterGroup");
    w.close("GlobalParameter");

    w.open("Vantrel:ProgramInformation");
    w.open(idAndType("ProgramInformationGroup", 1, "TypeOfGroup", "Program"));
    w.entry("Name=\"Name\"", "vantrelxml_bench");
    w.close("ProgramInformationGroup");
    w.close("ProgramInformation");

    w.open("Vantrel:SystemInformation");
    w.open(idAndType("SystemInformationGroup", 1, "TypeOfGroup", "Site"));
    w.entry("Name=\"Station\"", "Generated station");
    w.close("SystemInformationGroup");
    w.close("SystemInformation");
}

// The component count is a parameter of its own because the last structure may have another one
// than shape.components.
void writeSystemBlock(Writer& w, const DocumentShape& shape, int components, Values& values) {
    w.open("Vantrel:SystemBlock");
    for (int g = 1; g <= shape.systemGroups; ++g) {
        w.open(idAndType("SystemGroup", g, "TypeOfGroup", cycle(kSystemGroupTypes, g - 1)));
        w.namedEntries(shape.groupEntries, values);
        w.close("SystemGroup");
    }
    for (int c = 1; c <= components; ++c) {
        w.open(idAndType("Component", c, "TypeOfComponent", componentType(c)));
        for (int g = 1; g <= shape.componentGroups; ++g) {
            w.open(idAndType("ComponentGroup", g, "TypeOfGroup", kComponentGroupType));
            w.namedEntries(shape.groupEntries, values);
            w.close("ComponentGroup");
        }
        w.close("Component");
    }
    w.close("SystemBlock");
}

void writeControlBlock(Writer& w, const DocumentShape& shape, Values& values) {
    w.open("Vantrel:ControlBlock");
    for (int c = 1; c <= shape.controls; ++c) {
        w.open(idAndType("Control", c, "TypeOfControl", cycle(kControlTypes, c - 1)));
        // Control groups carry a type but no Id, so this loop counts from 0 and needs no shift for
        // cycle().
        for (int g = 0; g < shape.controlGroups; ++g) {
            w.open(std::string("Vantrel:ControlGroup TypeOfGroup=\"") + cycle(kControlGroupTypes, g) + "\"");
            w.namedEntries(shape.controlEntries, values);
            w.close("ControlGroup");
        }
        w.close("Control");
    }
    w.close("ControlBlock");
}

void writeResultBlock(Writer& w, const DocumentShape& shape, Values& values) {
    w.open("Vantrel:ResultBlock");
    for (std::size_t t = 0; t < shape.tables.size(); ++t) {
        const TableShape& table = shape.tables[t];
        w.open(idAndType("Result", static_cast<int>(t) + 1, "TypeOfResult", kResultType));
        // One Header group for each column, its entry naming the column and its unit and left
        // empty. The Data group below starts again at Id 1 and is told from the first header by
        // its TypeOfGroup.
        for (int c = 1; c <= table.columns; ++c) {
            w.open(idAndType("ResultGroup", c, "TypeOfGroup", "Header"));
            w.entry("Name=\"" + entryName(c - 1) + "\" Unit=\"" + kUnits[(c - 1) % kBaseCount] + "\"", "");
            w.close("ResultGroup");
        }
        w.open(idAndType("ResultGroup", 1, "TypeOfGroup", "Data"));
        std::string cell;
        // Cells go row by row: a table of 2 rows and 3 columns writes (1,1), (1,2), (1,3), then
        // (2,1), and draws six values. The cell string is reused to keep its memory over many
        // cells.
        for (int r = 1; r <= table.rows; ++r) {
            for (int c = 1; c <= table.columns; ++c) {
                cell = "Row=\"";
                cell += std::to_string(r);
                cell += "\" Column=\"";
                cell += std::to_string(c);
                cell += '"';
                w.entry(cell, values.next());
            }
        }
        w.close("ResultGroup");
        w.close("Result");
    }
    w.close("ResultBlock");
}

void writeStructure(Writer& w, const DocumentShape& shape, int id, Values& values) {
    w.open("Vantrel:SystemStructure Id=\"" + std::to_string(id) + "\"");
    w.namedEntries(shape.structureEntries, values);
    // A lastStructureComponents of 0 means that the last structure is like the others.
    const bool last = id == shape.structures && shape.lastStructureComponents > 0;
    writeSystemBlock(w, shape, last ? shape.lastStructureComponents : shape.components, values);
    writeControlBlock(w, shape, values);
    writeResultBlock(w, shape, values);
    w.close("SystemStructure");
}

}  // namespace

const char* componentType(int id) { return cycle(kComponentTypes, id - 1); }

// The number of full rounds through the table keeps names distinct: 0 gives Diameter, 20 gives
// Diameter_1 and 45 gives Flow_2.
std::string entryName(int i) {
    std::string name = kBaseNames[i % kBaseCount];
    if (i >= kBaseCount) name += "_" + std::to_string(i / kBaseCount);
    return name;
}

namespace {

// Generates the document, handing `emit` each structure's text (and the
// text before and after them) as it is made, so that a document of any
// size is generated in little memory.
template <class Emit>
void generateInPieces(const DocumentShape& shape, Emit emit) {
    // Holds only the current piece. The emit callback must empty it, or the next call would hand
    // over the same text again. The first piece also carries the declaration and the document
    // groups.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    Values values;
    Writer w(out);
    w.open("Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\"");
    writeDocumentGroups(w, values);
    // At least one structure is written, even when the shape asks for none.
    for (int s = 1; s <= std::max(1, shape.structures); ++s) {
        writeStructure(w, shape, s, values);
        emit(out);
    }
    w.close("SystemTool");
    out += '\n';
    emit(out);
}

}  // namespace

std::string generateDocument(const DocumentShape& shape) {
    std::string text;
    generateInPieces(shape, [&](std::string& piece) {
        // The first piece is taken over by swapping instead of copying.
        if (text.empty()) text.swap(piece);
        else text += piece;
        piece.clear();
    });
    return text;
}

std::size_t writeDocument(const std::string& path, const DocumentShape& shape) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path);
    std::size_t bytes = 0;
    bool written = true;
    generateInPieces(shape, [&](std::string& piece) {
        // After a failed write the remaining pieces are still generated but no longer written.
        written = written && std::fwrite(piece.data(), 1, piece.size(), file.get()) == piece.size();
        bytes += piece.size();
        piece.clear();
    });
    // Buffered data may fail to reach the disk only at closing, so that result counts too.
    // release() keeps the pointer from closing the file a second time; after a failed write it
    // still closes it during the throw.
    if (!written || std::fclose(file.release()) != 0) throw std::runtime_error("cannot write " + path);
    return bytes;
}

DocumentShape scaledToSize(DocumentShape base, std::size_t targetBytes) {
    DocumentShape one = base;
    one.structures = 1;
    // Otherwise the larger last structure would distort the measured share. The returned shape
    // keeps the caller's value.
    one.lastStructureComponents = 0;
    DocumentShape two = one;
    two.structures = 2;
    // The second structure's share is what every further one adds.
    const std::size_t fixed = generateDocument(one).size();
    // The fixed part already includes one structure, hence the + 1 below. With 1000 bytes fixed,
    // 400 per structure and a target of 2100, the missing 1100 round up to 3 further structures, 4
    // in all.
    const std::size_t perStructure = generateDocument(two).size() - fixed;
    // Enough structures to reach the size: the document is at least that large.
    const std::size_t wanted = targetBytes > fixed ? (targetBytes - fixed + perStructure - 1) / perStructure + 1 : 1;
    base.structures = static_cast<int>(std::max<std::size_t>(1, wanted));
    return base;
}

}  // namespace bench
