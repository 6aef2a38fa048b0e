// Internal access to a VantrelXML object's state for the library's own
// helpers. Not installed; callers see only VantrelXML.h.
#ifndef VANTRELXML_DOCUMENT_ACCESS_H
#define VANTRELXML_DOCUMENT_ACCESS_H

#include "../platform/vantrel/Records.h"
#include "VantrelXML.h"

// The type behind m_document, allocated by the VantrelXML constructor. Facade.cpp includes this
// header because make_unique and the defaulted destructor need the complete definition.
struct VantrelXML::Document {
    Vantrel::SystemTool root;
};

struct VantrelXMLAccess {
    // Hands out a reference into the document, so changes made through it take effect at once.
    static Vantrel::SystemTool& root(VantrelXML& x) { return x.m_document->root; }
    // Nonzero means loaded; the constructor starts at 0 and markLoaded sets 1.
    static bool loaded(const VantrelXML& x) { return x.m_iLoaded != 0; }
    static void markLoaded(VantrelXML& x) { x.m_iLoaded = 1; }
    // This is the string sGetLastErrormsg copies, so assigning through the reference sets the next
    // error text.
    static std::string& errorText(VantrelXML& x) { return x.m_sLastError; }

    // The entry operations, for the shared entry dispatcher.
    static int add(VantrelXML& x, Vantrel::ParameterVector& l, const std::string& attributes, const std::string& v) {
        // Overloads share one name, so the number of arguments picks the form: one attribute text
        // here, a separate name and value below.
        return x.iAdd_Parameter(l, attributes, v);
    }
    static int add(VantrelXML& x, Vantrel::ParameterVector& l, const std::string& name, const std::string& value,
                   const std::string& v) {
        return x.iAdd_Parameter(l, name, value, v);
    }
    static int edit(VantrelXML& x, Vantrel::ParameterVector& l, const std::string& sel, const std::string& v) {
        return x.iEdit_Parameter(l, sel, v);
    }
    static int edit(VantrelXML& x, Vantrel::ParameterVector& l, const std::string& n1, const std::string& v1,
                    const std::string& v) {
        return x.iEdit_Parameter(l, n1, v1, v);
    }
    // Called erase because delete is a C++ keyword.
    static int erase(VantrelXML& x, Vantrel::ParameterVector& l, const std::string& sel) {
        return x.iDelete_Parameter(l, sel);
    }
    static int erase(VantrelXML& x, Vantrel::ParameterVector& l, const std::string& n1, const std::string& v1) {
        return x.iDelete_Parameter(l, n1, v1);
    }
    static Vantrel::ParameterVector defaultEntries(VantrelXML& x) { return x.Create_Default_ParameterVector(); }
    static int numberToText(VantrelXML& x, int value, std::string& text) { return x.iNumber_to_String(value, text); }
    static int walk(VantrelXML& x) { return x.isvalid(); }
};

#endif
