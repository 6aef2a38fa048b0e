// A second look at a document text that the library has loaded: where each
// element stands (line and column), which records break the validity rules,
// whether the text held comments or processing instructions, and the
// entries of each group as written. The command-line tool uses it to say
// where a fault is and to list large groups in one pass. Plain standard
// types only, so that the tool needs none of the XML layer's headers.
#ifndef VANTRELXML_VANTREL_DOCUMENTMAP_H
#define VANTRELXML_VANTREL_DOCUMENTMAP_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel {

// One record that breaks a validity rule, named by the tool's address
// syntax ("structure=1/component=?:1"; "?" stands for a type or Id that is
// missing or not an integer).
struct ValidityFault {
    long line = 0;  // 1-based; 0 when not known
    long column = 0;
    std::string address;
    std::string element;    // local name of the record's element
    std::string attribute;  // the attribute at fault, or "" for a missing child
    std::string message;    // e.g. "TypeOfComponent missing"
};

// An entry as the document writes it: "NAME=VALUE,..." in document order
// (namespace declarations left out) and the text content, both UTF-8.
struct WrittenEntry {
    std::string attributes;
    std::string value;
};

// Which group's entries: the kind and the positions (0-based, in document
// order) of the structure, of the element in it and of the group in that.
enum class GroupKind {
    Tool,
    Global,
    ProgramInformation,
    SystemInformation,
    Structure,
    System,
    Component,
    Control,
    Result
};
struct GroupPosition {
    GroupKind kind = GroupKind::Tool;
    std::size_t structure = 0;  // for kinds inside a structure
    std::size_t element = 0;    // the component, control or result
    std::size_t group = 0;      // the group (not for Tool and Structure)
};

// An Id or a cell position as the library reads it (as atoi does): blanks,
// a sign and the digits that follow, clamped to int; 0 when there are none.
// `exact`, when given, tells whether the text is that number and nothing
// but blanks around it.
int readIntegerLikeLibrary(std::string_view text, bool* exact = nullptr);

// The lists of records, each in document order, and a record of one as
// the library reads it: the type text as written, the Id as an integer
// (leading blanks and sign, then digits; 0 when there are none).
enum class ListKind {
    Structures,
    Global,
    ProgramInformation,
    SystemInformation,  // of the document
    SystemGroups,
    Components,
    Controls,
    Results,  // of a structure
    ComponentGroups,
    ControlGroups,
    ResultGroups  // of an element in it
};
struct MappedRecord {
    std::string type;
    int id = 0;
};

class DocumentMap {
public:
    // Parses the text; a text that does not parse gives an empty map.
    explicit DocumentMap(const std::string& text);
    ~DocumentMap();
    DocumentMap(const DocumentMap&) = delete;
    DocumentMap& operator=(const DocumentMap&) = delete;

    bool parsed() const;
    bool holdsCommentsOrInstructions() const;
    // "namespace 'X', expected '<the document namespace>'" when the root is
    // called SystemTool but lies in another namespace (or none); else "".
    std::string rootNamespaceProblem() const;
    std::vector<ValidityFault> validityFaults() const;
    // Empty when there is no such group.
    std::vector<WrittenEntry> entries(const GroupPosition& where) const;
    std::size_t entryCount(const GroupPosition& where) const;
    // The list of that kind in the structure and element at those
    // positions (ignored where the kind does not need them).
    std::vector<MappedRecord> records(ListKind kind, std::size_t structure = 0, std::size_t element = 0) const;

    struct Parse;  // the parsed text; defined where the XML layer is known

private:
    std::unique_ptr<Parse> m_parse;
};

}  // namespace Vantrel

#endif
