// SPDX-License-Identifier: MIT
// How every public method begins and ends: the loaded-flag test, the type
// text test of a record add, and the error text a negative result sets.
#ifndef VANTRELXML_DOCUMENT_METHODENDING_H
#define VANTRELXML_DOCUMENT_METHODENDING_H

#include <string>
#include <utility>

#include "../platform/rwsf/XmlChars.h"
#include "Access.h"
#include "ResultCodes.h"

namespace vx {

// Whether the object holds a loaded document. Methods that test the flag
// answer -10003 before anything else when it is not set, and set no text.
inline bool isLoaded(const VantrelXML& x) { return VantrelXMLAccess::loaded(x); }

// Runs `method` on a loaded object; -10003 otherwise.
template <class Method>
int whenLoaded(const VantrelXML& x, Method method) {
    return isLoaded(x) ? method() : kNotLoaded;
}

// The ending of a method: a negative result replaces the error text.
inline int endWith(VantrelXML& x, int result, const char* text = kNoElementText) {
    if (result < 0) VantrelXMLAccess::errorText(x) = text;
    return result;
}

// The same for a text that names a path: the fixed text, then the path.
inline int endWith(VantrelXML& x, int result, const char* text, const std::string& path) {
    if (result < 0) VantrelXMLAccess::errorText(x) = text + path;
    return result;
}

// The same for a text made for the failure (the validity walk's report),
// moved in.
inline int endWith(VantrelXML& x, int result, std::string&& text) {
    if (result < 0) VantrelXMLAccess::errorText(x) = std::move(text);
    return result;
}

// Whether a record's type text can be stored: a saved document cannot hold
// a zero byte or a control character other than tab, line feed and carriage
// return (a zero byte would cut the text short on the next load). Every
// record add refuses any other text with -10000 and "NOT_VALID:" before it
// changes anything.
inline bool isStorableText(const std::string& text) { return rwsf::holdsOnlyXmlChars(text); }
inline int refuseText(VantrelXML& x) { return endWith(x, kNotValid, kNotValidText); }

}  // namespace vx

#endif
