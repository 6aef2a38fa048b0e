// SPDX-License-Identifier: MIT
// The object itself: construction, version texts and the last error text.
#include "Access.h"
#include "FixedTexts.h"

VantrelXML::VantrelXML() : m_iLoaded(0), m_document(std::make_unique<Document>()) {}

VantrelXML::~VantrelXML() = default;

std::string VantrelXML::sGetLastErrormsg() { return m_sLastError; }

std::string VantrelXML::sget_VantrelXML_Version() { return vx::kLibraryVersionText; }

std::string VantrelXML::sget_XSD_Version() { return vx::kSchemaVersionText; }
