/*
 * Tries to load the text into a throwaway document and returns the reason the library's exception
 * carries, if any.
 */
#include "LoadDiagnosis.h"

#include "../rwsf/Exception.h"
#include "Records.h"

namespace Vantrel {

std::string describeLoadFailure(const std::string& text) {
    try {
        SystemTool probe;
        probe.unmarshal(text, SystemTool::DefaultElementName);
        return "";
    } catch (const rwsf::Exception& e) {
        return e.why();
    }
}

}  // namespace Vantrel
