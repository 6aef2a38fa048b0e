// SPDX-License-Identifier: MIT
// The public methods of the system information, program information and
// global parameter group lists: each one call into ElementList<Kind> or GroupEntries<Kind>.
#include "DocumentGroupLists.h"

#include <utility>

using vx::GlobalParameterEntries;
using vx::GlobalParameterGroups;
using vx::ProgramInformationEntries;
using vx::ProgramInformationGroups;
using vx::SystemInformationEntries;
using vx::SystemInformationGroups;

// --- System information groups ----------------------------------------------

int VantrelXML::iNumberOf_SystemInformationGroup() { return SystemInformationGroups::count(*this, {}); }

// The empty braces are an address with nothing in it: these groups belong to the document itself,
// so no structure has to be named. The Id goes out by pointer, the type text by reference.
int VantrelXML::iGetAttribute_SystemInformationGroup(int iIndex, std::string& sGroupType, int& iGroupId) {
    return SystemInformationGroups::attributes(*this, {}, iIndex, sGroupType, &iGroupId);
}

// The type text must be storable: a control character other than tab, line feed and carriage
// return is refused with -10000 before the list changes, since a saved document could not hold it.
int VantrelXML::iAdd_SystemInformationGroup(std::string sGroupType, int iGroupId) {
    return SystemInformationGroups::add(*this, {}, sGroupType, iGroupId);
}

// Type text and Id together pick the record. Of two groups with Ids 3 and 5, deleting 3 returns 1,
// the number left.
int VantrelXML::iDelete_SystemInformationGroup(std::string sGroupType, int iGroupId) {
    return SystemInformationGroups::remove(*this, {}, sGroupType, iGroupId);
}

// The braces build the address of one group. Its Id is compared as a number, so a stored "007"
// answers to 7.
int VantrelXML::iNumberOf_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId) {
    return SystemInformationEntries::count(*this, {sGroupType, iGroupId});
}

int VantrelXML::iRead_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                       std::string& sAttributes, std::string& sValue) {
    return SystemInformationEntries::read(*this, {sGroupType, iGroupId}, sParameter, sAttributes, sValue);
}

// sParameter only picks the entry and sValue is its new content; the entry's attributes are not an
// argument here.
int VantrelXML::iEdit_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                       std::string sValue) {
    return SystemInformationEntries::edit(*this, {sGroupType, iGroupId}, sParameter, sValue);
}

// Takes one entry out of the group; the group itself goes through iDelete_SystemInformationGroup.
int VantrelXML::iDelete_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter) {
    return SystemInformationEntries::remove(*this, {sGroupType, iGroupId}, sParameter);
}

// sAttributes is this method's own copy, so it can be moved on without touching the caller's
// string.
int VantrelXML::iAdd_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                                      std::string sValue) {
    return SystemInformationEntries::add(*this, {sGroupType, iGroupId}, std::move(sAttributes), sValue);
}

// --- Program information groups ---------------------------------------------

int VantrelXML::iNumberOf_ProgramInformationGroup() { return ProgramInformationGroups::count(*this, {}); }

// iIndex is a position, not an Id. A delete keeps the order of the rest, so the groups behind the
// deleted one move down by one.
int VantrelXML::iGetAttribute_ProgramInformationGroup(int iIndex, std::string& sGroupType, int& iGroupId) {
    return ProgramInformationGroups::attributes(*this, {}, iIndex, sGroupType, &iGroupId);
}

// Choose an Id the type does not use yet: lookups take the first match, so a second group with the
// same type and Id would stay hidden behind the first.
int VantrelXML::iAdd_ProgramInformationGroup(std::string sGroupType, int iGroupId) {
    return ProgramInformationGroups::add(*this, {}, sGroupType, iGroupId);
}

// Id 0 is no wildcard for this kind. It matches only an Id text that reads as 0, which includes
// one without digits.
int VantrelXML::iDelete_ProgramInformationGroup(std::string sGroupType, int iGroupId) {
    return ProgramInformationGroups::remove(*this, {}, sGroupType, iGroupId);
}

int VantrelXML::iNumberOf_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId) {
    return ProgramInformationEntries::count(*this, {sGroupType, iGroupId});
}

int VantrelXML::iRead_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                        std::string& sAttributes, std::string& sValue) {
    return ProgramInformationEntries::read(*this, {sGroupType, iGroupId}, sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                        std::string sValue) {
    return ProgramInformationEntries::edit(*this, {sGroupType, iGroupId}, sParameter, sValue);
}

int VantrelXML::iDelete_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId,
                                                          std::string sParameter) {
    return ProgramInformationEntries::remove(*this, {sGroupType, iGroupId}, sParameter);
}

// After the move the content of sAttributes is unspecified, so code added behind this call must
// not read it.
int VantrelXML::iAdd_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                                       std::string sValue) {
    return ProgramInformationEntries::add(*this, {sGroupType, iGroupId}, std::move(sAttributes), sValue);
}

// --- Global parameter groups ------------------------------------------------
// The overloads without a group Id take Id 0: the first group of the type.

int VantrelXML::iNumberOf_GlobalParameterGroup() { return GlobalParameterGroups::count(*this, {}); }

// The Id handed out here is what reaches a second group of the same type, which Id 0 cannot do.
int VantrelXML::iGetAttribute_GlobalParameterGroup(int iIndex, std::string& sGroupType, int& iGroupId) {
    return GlobalParameterGroups::attributes(*this, {}, iIndex, sGroupType, &iGroupId);
}

// A group stored with Id 0 is found by that Id only while it is the first of its type: behind a
// group with Id 3, looking up 0 finds the 3.
int VantrelXML::iAdd_GlobalParameterGroup(std::string sGroupType, int iGroupId) {
    return GlobalParameterGroups::add(*this, {}, sGroupType, iGroupId);
}

int VantrelXML::iDelete_GlobalParameterGroup(std::string sGroupType, int iGroupId) {
    return GlobalParameterGroups::remove(*this, {}, sGroupType, iGroupId);
}

// An iGroupId of 0 acts exactly like the overload without an Id, as both build the same address.
int VantrelXML::iNumberOf_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId) {
    return GlobalParameterEntries::count(*this, {sGroupType, iGroupId});
}

// With groups of one type holding Ids 4 and 9 in that order, this counts the entries of 4 alone,
// not the sum of both.
int VantrelXML::iNumberOf_GlobalParameterGroup_Parameter(std::string sGroupType) {
    return GlobalParameterEntries::count(*this, {sGroupType, 0});
}

int VantrelXML::iRead_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                     std::string& sAttributes, std::string& sValue) {
    return GlobalParameterEntries::read(*this, {sGroupType, iGroupId}, sParameter, sAttributes, sValue);
}

// Group type and selector are neighbouring strings, so the compiler does not notice when a caller
// swaps them.
int VantrelXML::iRead_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter,
                                                     std::string& sAttributes, std::string& sValue) {
    return GlobalParameterEntries::read(*this, {sGroupType, 0}, sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                     std::string sValue) {
    return GlobalParameterEntries::edit(*this, {sGroupType, iGroupId}, sParameter, sValue);
}

// Changes the first group of the type only; an entry of the same name in a later group keeps its
// value.
int VantrelXML::iEdit_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter,
                                                     std::string sValue) {
    return GlobalParameterEntries::edit(*this, {sGroupType, 0}, sParameter, sValue);
}

int VantrelXML::iDelete_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter) {
    return GlobalParameterEntries::remove(*this, {sGroupType, iGroupId}, sParameter);
}

// The group is settled before the entry is looked for, so an entry that only a later group of the
// type holds is not found.
int VantrelXML::iDelete_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter) {
    return GlobalParameterEntries::remove(*this, {sGroupType, 0}, sParameter);
}

int VantrelXML::iAdd_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                                    std::string sValue) {
    return GlobalParameterEntries::add(*this, {sGroupType, iGroupId}, std::move(sAttributes), sValue);
}

// The entry goes to whichever group is first at the time of the call: with Ids 4 and 9 that is 4,
// and once 4 is deleted the same call reaches 9.
int VantrelXML::iAdd_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sAttributes,
                                                    std::string sValue) {
    return GlobalParameterEntries::add(*this, {sGroupType, 0}, std::move(sAttributes), sValue);
}
