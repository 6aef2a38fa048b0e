// SPDX-License-Identifier: MIT
// Internal access to a VantrelXML object's state for the library's own
// helpers. Not installed; callers see only VantrelXML.h.
#ifndef VANTRELXML_DOCUMENT_ACCESS_H
#define VANTRELXML_DOCUMENT_ACCESS_H

#include "../model/Records.h"
#include "LoadNotes.h"
#include "VantrelXML.h"

struct VantrelXML::Document {
    Vantrel::SystemTool root;
    vx::LoadNotes notes;  // of the last load or test
};

struct VantrelXMLAccess {
    static Vantrel::SystemTool& root(VantrelXML& x) { return x.m_document->root; }
    static const VantrelXML::Document& document(const VantrelXML& x) { return *x.m_document; }
    static bool loaded(const VantrelXML& x) { return x.m_iLoaded != 0; }
    static void markLoaded(VantrelXML& x) { x.m_iLoaded = 1; }
    static std::string& errorText(VantrelXML& x) { return x.m_sLastError; }
    static vx::LoadNotes& notes(VantrelXML& x) { return x.m_document->notes; }

    // The validity walk, for a load that reports a parse error.
    static int walk(VantrelXML& x) { return x.isvalid(); }
};

#endif
