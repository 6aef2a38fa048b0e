// SPDX-License-Identifier: MIT
// Every fixed text the library hands out: error texts, the labels of the
// validity report, the version texts and the diagnostics of a failed entry
// append. Callers and stored logs compare these byte for byte, so each one
// stays exactly as written here, the odd ones included; those are marked.
#ifndef VANTRELXML_DOCUMENT_FIXEDTEXTS_H
#define VANTRELXML_DOCUMENT_FIXEDTEXTS_H

namespace vx {

// --- Error texts (sGetLastErrormsg) ---------------------------------------
constexpr const char* kNoElementText = "NO_XML_STRUCTURE_ELEMENT:";
constexpr const char* kNotValidText = "NOT_VALID:";
constexpr const char* kUnexpectedText = "UNEXPECTED_ERROR:";
constexpr const char* kNoPermissionsText = "NO_PERMISSIONS:";  // followed by the path
constexpr const char* kNoDocumentText = "NO_XML_STRUCTURE_AVAILABLE";
// A load of a missing file: followed by the path.
constexpr const char* kFileNotExistText = "FILE_NOT_EXIST:";
// Odd on purpose: a test of a missing file puts the path straight after the
// text, without the colon of the load's text.
constexpr const char* kTestedFileNotExistText = "FILE_NOT_EXIST";
constexpr const char* kParseErrorText = "PARSE_EXCEPTION";
// Odd on purpose: a failed parse of a text given to iLoad_XML_String says
// "PARSE_EXCEPTION" with six trailing "s".
constexpr const char* kStringParseErrorText = "PARSE_EXCEPTIONssssss";
constexpr const char* kToolkitErrorText = "VORK_EXCEPTION";
// Odd on purpose: the unexpected failure of a parse has no colon, unlike
// kUnexpectedText.
constexpr const char* kParseUnexpectedText = "UNEXPECTED_ERROR";

// --- Version texts ----------------------------------------------------------
// Odd on purpose: the schema version is the placeholder "xxx".
constexpr const char* kSchemaVersionText = "xxx";
constexpr const char* kLibraryVersionText = "VantrelXML 1.45 depend on Vantrel.xsd xxx";

// --- Validity report --------------------------------------------------------
constexpr const char* kReportHeading = "\nSystemTool: NOT VALID !!!\n\n";
constexpr const char* kReportValid = "VALID";
constexpr const char* kReportNotValid = "NOT VALID";
constexpr const char* kReportFailingRecordEnd = ":NOT VALID\n";  // after "type:Id"
constexpr const char* kReportSystemToolGroup = "SystemToolGroup:";
constexpr const char* kReportGlobalParameter = "GlobalParameter:";
constexpr const char* kReportProgramInformation = "ProgramInformation:";
constexpr const char* kReportSystemInformation = "SystemInformation:";
constexpr const char* kReportSystemStructure = "SystemStructure:";
constexpr const char* kReportControlBlock = "ControlBlock:";
constexpr const char* kReportResultBlock = "ResultBlock:";
constexpr const char* kReportSystemBlock = "SystemBlock:";

// --- Diagnostics on standard output of a failed entry append ---------------
// Each line starts with its number; the numbers are what log filters match.
constexpr int kAppendToolkitFailure = 6944;
constexpr const char* kAppendToolkitFailureText = " rwsf::Exception thrown ";
constexpr int kAppendStdFailure = 6951;
constexpr const char* kAppendStdFailureText = " std::exception thrown ";
constexpr int kAppendMaxSize = 6953;
constexpr const char* kAppendMaxSizeText = " Max Vector ";
constexpr int kAppendSize = 6955;
constexpr const char* kAppendSizeText = " Size Vector ";
constexpr int kAppendCapacity = 6957;
constexpr const char* kAppendCapacityText = " Capacity Vector ";
constexpr int kAppendUnknownFailure = 6966;
constexpr const char* kAppendUnknownFailureText = " Unknown exception thrown ";

}  // namespace vx

#endif
