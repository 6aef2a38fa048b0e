/*
 * Defines the model's namespace constants and answers how many structures a tool holds under a
 * given element name.
 */
#include "Records.h"

namespace Vantrel {

const char* const kNamespaceUri = "http://vantrel.org/Vantrel";
const char* const kNamespacePrefix = "Vantrel";

const rwsf::XmlName SystemTool::DefaultElementName("SystemTool",
                                                   rwsf::XmlNamespace(kNamespacePrefix, kNamespaceUri));

int SystemTool::exists(const rwsf::XmlName& name) const {
    // A name without a URI is judged by its prefix; one with another URI is refused even under our
    // prefix.
    const bool inOurNamespace =
        name.getNamespace().getURI() == kNamespaceUri ||
        (name.getNamespace().getURI().empty() && name.getPrefix() == kNamespacePrefix);
    if (!inOurNamespace || name.getLocalName() != "SystemStructure") return 0;
    return static_cast<int>(node().structures.size());
}

}  // namespace Vantrel
