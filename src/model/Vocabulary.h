// SPDX-License-Identifier: MIT
// The document model of Vocabulary.def as C++: one descriptor type per
// element (vocabulary::SystemGroup and so on) with its name, Id rule and
// type attribute, the name of the Id attribute, the namespace, and the table
// of all elements with their children.
//
// Every name is a constexpr std::string_view, so a byte scanner compares it
// with its length known and a writer appends it without measuring it.
#ifndef VANTRELXML_MODEL_VOCABULARY_H
#define VANTRELXML_MODEL_VOCABULARY_H

#include <cstddef>
#include <string_view>

namespace Vantrel {
namespace vocabulary {

// Whether an element has an Id attribute, and whether it must be present.
enum class IdRule { NoId, IdRequired, IdOptional };

// How often a child stands in its parent (Vocabulary.def says what each
// means).
enum class Occurs { One, Many, OneOrMore, Sequence };

#define VANTREL_NAMESPACE(Uri, Prefix)                \
  inline constexpr std::string_view kNamespace = Uri; \
  inline constexpr std::string_view kPrefix = Prefix;
#define VANTREL_ID_ATTRIBUTE(Name) inline constexpr std::string_view kIdAttribute = Name;
#define VANTREL_ELEMENT(Name, Rule, TypeAttribute)                   \
  struct Name {                                                      \
    static constexpr std::string_view name = #Name;                  \
    static constexpr IdRule idRule = IdRule::Rule;                   \
    static constexpr std::string_view typeAttribute = TypeAttribute; \
  };
#define VANTREL_CHILD(Parent, Child, How, Code)
#include "Vocabulary.def"
#undef VANTREL_ELEMENT
#undef VANTREL_CHILD

// The element table in the file's order.
struct ElementRow {
    std::string_view name;
    IdRule idRule;
    std::string_view typeAttribute;
};
#define VANTREL_ELEMENT(Name, Rule, TypeAttribute) ElementRow{#Name, IdRule::Rule, TypeAttribute},
#define VANTREL_CHILD(Parent, Child, How, Code)
inline constexpr ElementRow kElements[] = {
#include "Vocabulary.def"
};
#undef VANTREL_ELEMENT
#undef VANTREL_CHILD

// The children table, each parent's children in the writer's order.
struct ChildRow {
    std::string_view parent;
    std::string_view child;
    Occurs occurs;
};
#define VANTREL_ELEMENT(Name, Rule, TypeAttribute)
#define VANTREL_CHILD(Parent, Child, How, Code) ChildRow{#Parent, #Child, Occurs::How},
inline constexpr ChildRow kChildren[] = {
#include "Vocabulary.def"
};
#undef VANTREL_ELEMENT
#undef VANTREL_CHILD

// The element that names the document.
using Root = SystemTool;

}  // namespace vocabulary
}  // namespace Vantrel

#endif
