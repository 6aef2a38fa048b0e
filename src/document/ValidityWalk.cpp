// SPDX-License-Identifier: MIT
// The validity walk and its report. The records judge; the walk chooses
// which to ask, in which order, and what to write.
#include "ValidityWalk.h"

#include "Access.h"
#include "MethodEnding.h"
#include "ResultCodes.h"

namespace vx {
namespace {

const char* verdict(bool valid) { return valid ? kReportValid : kReportNotValid; }

// Nothing is put between label and verdict, so a label has to bring its own separator.
void line(std::string& report, const char* label, bool valid) {
    report += label;
    report += verdict(valid);
    report += '\n';
}

// The Id is written as its stored text, not as a number: type "Pump" with Id "007" begins the line
// with "Pump:007".
template <class Record>
void failingLine(std::string& report, const std::string& type, const Record& r) {
    report += type;
    report += ':';
    report += r.getId();
    report += kReportFailingRecordEnd;
}

}  // namespace

int validityWalk(const Vantrel::SystemTool& root, std::string& report) {
    if (root.isValid()) return kSuccess;

    // Assigned, not appended, so whatever the caller had in the text is dropped; the lines after
    // it only append.
    report = kReportHeading;
    line(report, kReportSystemToolGroup, root.getSystemToolGroup().isValid());
    line(report, kReportGlobalParameter, root.getGlobalParameter().isValid());
    line(report, kReportProgramInformation, root.getProgramInformation().isValid());
    line(report, kReportSystemInformation, root.getSystemInformation().isValid());

    const auto& structures = root.getSystemStructureVector();
    // The structure lines carry no Id, so only their order in the report tells which structure is
    // meant.
    for (std::size_t i = 0; i < structures.size(); ++i) {
        const Vantrel::SystemStructure& s = structures[i];
        const bool valid = s.isValid();
        line(report, kReportSystemStructure, valid);
        if (valid) continue;
        line(report, kReportControlBlock, s.getControlBlock().isValid());
        line(report, kReportResultBlock, s.getResultBlock().isValid());
        // Kept in a named object so that it outlives both loops over its lists.
        const Vantrel::SystemBlock block = s.getSystemBlock();
        // The system block gets a line only when it fails, unlike the two blocks before it; hence
        // the fixed false below.
        if (block.isValid()) continue;
        line(report, kReportSystemBlock, false);
        for (const auto& c : block.getComponentVector())
            if (!c.isValid()) failingLine(report, c.getTypeOfComponent(), c);
        for (const auto& g : block.getSystemGroupVector())
            if (!g.isValid()) failingLine(report, g.getTypeOfGroup(), g);
    }
    return kNotValid;
}

}  // namespace vx

// Does not test the loaded flag, which lets iSave_XML_File judge a document that was never loaded.
// A valid verdict leaves the previous error text in place.
int VantrelXML::isvalid() {
    std::string report;
    const int verdict = vx::validityWalk(m_document->root, report);
    return vx::endWith(*this, verdict, std::move(report));
}

int VantrelXML::isValid() {
    if (!vx::isLoaded(*this)) return vx::kNotLoaded;
    return isvalid();
}
