// SPDX-License-Identifier: MIT
// The promise every fuzz target that loads documents adds: whatever loads
// saves to text the general loader reads again, which refuses what an XML
// 1.0 and namespaces reader refuses (but for the documented exception), so
// no save writes text other XML tools reject.
#ifndef VANTRELXML_FUZZ_WELLFORMEDOUTPUT_H
#define VANTRELXML_FUZZ_WELLFORMEDOUTPUT_H

#include <string>

#include "Check.h"
#include "model/GeneralFormReader.h"
#include "platform/rwsf/Exception.h"

namespace fuzzing {

inline void checkSavedTextIsWellFormed(const std::string& input, const std::string& saved) {
    try {
        Vantrel::readGeneralForm(saved);
    } catch (const rwsf::XmlParseException& e) {
        fail("a loaded document saves to text that is not well-formed", input, saved + "\n--- because: " + e.why());
    } catch (const rwsf::Exception& e) {
        fail("a loaded document saves to text the general loader cannot read", input,
             saved + "\n--- because: " + e.why());
    }
}

}  // namespace fuzzing

#endif
