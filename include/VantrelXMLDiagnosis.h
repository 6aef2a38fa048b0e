// SPDX-License-Identifier: MIT
/// @file VantrelXMLDiagnosis.h
/// @brief What a VantrelXML object knows about its document beyond the
/// class's methods: where each validity fault stands, why the last load
/// failed, the entries of a group one by one, how an Id text reads, and the
/// text of a new document.
///
/// Plain functions beside the class, exported from the same library. They
/// read the object and never change it; like the class, one object must not
/// be used from two threads at once.
#ifndef VANTRELXML_DIAGNOSIS_H
#define VANTRELXML_DIAGNOSIS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VantrelXML.h"

/// @brief The functions of VantrelXMLDiagnosis.h.
namespace vantrelxml {

/// @brief One broken validity rule of a document.
struct Fault {
    /// 1-based line of the record's element in the loaded text (of its
    /// parent for a missing part); 0 when not known: a record added after the
    /// load, or a document that was valid when loaded (its text is not kept).
    long line = 0;
    /// 1-based column, in characters (not bytes) of the text as loaded,
    /// whatever its encoding; 0 with line 0.
    long column = 0;
    /// The record by the command-line tool's address syntax, e.g.
    /// "structure=1/component=Valve:3"; "?" stands for a type or Id that is
    /// missing or not an integer. "" for the document itself.
    std::string address;
    /// Local name of the record's element, e.g. "Component".
    std::string element;
    /// The attribute at fault ("Id", "TypeOfGroup" ...), "" for a missing part.
    std::string attribute;
    /// What is wrong, e.g. "TypeOfComponent missing", "Id 'x' is not an integer".
    std::string message;
};

/// @brief The faults of the object's document, one for each broken rule, in
/// document order: the system tool group, the three lists of document-level
/// groups, then each structure with its blocks.
///
/// Empty when the document is valid or none has been loaded. The list is
/// made from the records as they are now, so it follows later changes; lines
/// are known for the records that came from the loaded text.
VANTRELXML_API std::vector<Fault> faults(const VantrelXML& document);

/// @brief Why the last load or test of the object failed.
struct LoadFailure {
    /// The result code the load returned (-1000, -10001, -10002, -10005);
    /// 0 when the last load or test parsed.
    int code = 0;
    /// Byte offset of the failure in the text as parsed (its UTF-8 form for
    /// a text in another encoding); -1 when not known.
    long long offset = -1;
    /// 1-based line and column of the failure; 0 when not known.
    long line = 0;
    /// See line.
    long column = 0;
    /// The parser's or the document model's reason, without the position,
    /// e.g. "end-element name does not match"; "" when none was given.
    std::string reason;
};

/// @brief Why the last of iLoad_XML_File, iLoad_XML_String,
/// iIsValid_XML_File and iIsValid_XML_String failed before the validity
/// test; code 0 when it parsed (valid or not).
VANTRELXML_API LoadFailure lastLoadFailure(const VantrelXML& document);

/// @brief Which list of groups: the tool group, a document-level list, a
/// structure's own entries, or the groups of a structure's records.
enum class GroupKind {
    Tool,                ///< the system tool group
    Global,              ///< a global parameter group
    ProgramInformation,  ///< a program information group
    SystemInformation,   ///< a system information group
    Structure,           ///< the structure's own entries
    System,              ///< a system group of the structure
    Component,           ///< a group of a component of the structure
    Control,             ///< a group of a control of the structure
    Result               ///< a group of a result of the structure
};

/// @brief A group by position (0-based, in list order), not by type and Id:
/// the structure, the component, control or result in it, and the group.
struct GroupPosition {
    GroupKind kind = GroupKind::Tool;  ///< which list
    std::size_t structure = 0;         ///< for the kinds inside a structure
    std::size_t element = 0;           ///< the component, control or result
    std::size_t group = 0;             ///< the group (not for Tool and Structure)
};

/// @brief Which list of records.
enum class ListKind {
    Structures,          ///< the structures of the document
    Global,              ///< the global parameter groups
    ProgramInformation,  ///< the program information groups
    SystemInformation,   ///< the system information groups
    SystemGroups,        ///< the system groups of a structure
    Components,          ///< the components of a structure
    Controls,            ///< the controls of a structure
    Results,             ///< the results of a structure
    ComponentGroups,     ///< the groups of a component of a structure
    ControlGroups,       ///< the groups of a control of a structure
    ResultGroups         ///< the groups of a result of a structure
};

/// @brief A record of a list as the class's methods see it.
struct Record {
    std::string type;  ///< the type text, UTF-8 ("" for a structure)
    int id = 0;        ///< the Id text read as readId reads it (0 for a control group, which has none)
};

/// @brief The records of the list of that kind, in list order: the list of
/// the structure at position `structure` and, for the group lists, of its
/// record at position `element` (both 0-based, ignored where the kind does
/// not need them). Empty without a document or when there is no such list.
/// One call lists a whole list in time linear in its length.
VANTRELXML_API std::vector<Record> records(const VantrelXML& document, ListKind kind, std::size_t structure = 0,
                                           std::size_t element = 0);

/// @brief One parameter entry, apart: its attributes and its value.
struct Entry {
    /// "NAME=VALUE" items joined by ",", in document order, UTF-8, as the
    /// document holds them (a "," or "=" inside a value stays as it is).
    std::string attributes;
    /// The same attributes as (name, value) pairs, in document order, so
    /// that a value holding "," or "=" reads back apart.
    std::vector<std::pair<std::string, std::string>> attributeList;
    /// The text value, UTF-8.
    std::string value;
};

/// @brief Number of entries of the group at `where`; -10003 without a
/// document, -10004 when there is no such group.
VANTRELXML_API int entryCount(const VantrelXML& document, const GroupPosition& where);

/// @brief Entry `index` (0-based) of the group at `where` into `out`.
/// Returns 1, -10003 without a document, -10004 when there is no such group
/// or entry, -10005 when the entry does not parse (the entry is not read
/// into ";"-joined texts, so no two entries can run into one).
VANTRELXML_API int readEntry(const VantrelXML& document, const GroupPosition& where, std::size_t index, Entry& out);

/// @brief The stored text of entry `index` (0-based) of the group at
/// `where` (the element as a save writes it) into `text`. Two entries with
/// equal texts read alike, so a comparison can skip reading them. Returns 1,
/// -10003 without a document, -10004 when there is no such group or entry.
VANTRELXML_API int entryText(const VantrelXML& document, const GroupPosition& where, std::size_t index,
                             std::string& text);

/// @brief An Id text as the class's methods read it (as atoi does: blanks,
/// an optional sign and the digits that follow, 0 without digits), clamped
/// to the int range. `exact`, when given, tells whether the text is that
/// number with nothing but blanks after it.
VANTRELXML_API int readId(const std::string& text, bool* exact = nullptr);

/// @brief The text of a new document, the smallest valid one: a system tool
/// group of the type `toolType` (UTF-8; the characters XML cannot carry in
/// an attribute as they stand are written as references), the three empty
/// lists of document-level groups and one empty structure with Id 1.
VANTRELXML_API std::string newDocumentText(const std::string& toolType);

}  // namespace vantrelxml

#endif
