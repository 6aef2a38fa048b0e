// SPDX-License-Identifier: MIT
// The C functions of vantrelxml_c.h. All but four are made from the lines
// of FunctionTable.h; the handle's own two, the error text and the default
// entry list are written out here.
#include <new>

#include "Forward.h"
#include "vantrelxml_c.h"

namespace vx::c {

using V = CallableDocument;
using Entries = std::vector<std::string>;
using TextTable = std::vector<std::vector<std::string>>;
using NumberTable = std::vector<std::vector<double>>;

}  // namespace vx::c

#define VX_FUNCTION(result, name, c_parameters, member, arguments)                  \
  extern "C" result vx_##name c_parameters {                                        \
    using namespace vx::c;                                                          \
    /* arguments is the parenthesised argument list of the call */                  \
    return forward(doc, member) arguments; /* NOLINT(bugprone-macro-parentheses) */ \
  }
#include "FunctionTable.h"
#undef VX_FUNCTION

extern "C" vx_document* vx_document_new(void) { return new (std::nothrow) vx_document(); }

extern "C" void vx_document_free(vx_document* doc) { delete doc; }

extern "C" const char* vx_sGetLastErrormsg(vx_document* doc) {
    using namespace vx::c;
    if (doc == nullptr) return "";
    if (doc->showsUnexpectedError) {
        doc->storage.clear();
        return vx::kUnexpectedText;
    }
    return forward(doc, &V::sGetLastErrormsg)();
}

// The C++ method returns the list; here it goes out through the pointers,
// and the result is its number of entries.
extern "C" int vx_Create_Default_ParameterVector(vx_document* doc, const char* const** vEntries, int* iCount) {
    using namespace vx::c;
    if (doc == nullptr) return vx::kUnexpected;
    if (vEntries == nullptr || iCount == nullptr) {
        refuse(doc);
        return vx::kUnexpected;
    }
    try {
        doc->storage.clear();
        Entries entries = doc->object.Create_Default_ParameterVector();
        const int count = countOf(entries.size());
        *vEntries = publishTexts(doc->storage, std::move(entries));
        *iCount = count;
        return count;
    } catch (...) {
        refuse(doc);
        return vx::kUnexpected;
    }
}
