// The object itself: construction, version texts and the last error text.
#include "Access.h"

VantrelXML::VantrelXML() : m_iLoaded(0), m_document(std::make_unique<Document>()) {}

VantrelXML::~VantrelXML() = default;

std::string VantrelXML::sGetLastErrormsg() { return m_sLastError; }

std::string VantrelXML::sget_VantrelXML_Version() {
    return std::string("VantrelXML ") + "1.45" + " depend on Vantrel.xsd " + "xxx";
}

std::string VantrelXML::sget_XSD_Version() { return "xxx"; }
