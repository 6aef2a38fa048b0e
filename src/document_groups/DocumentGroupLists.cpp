// The public methods of the system information, program information and
// global parameter group lists: each one call into GroupList<Kind>.
#include "DocumentGroupLists.h"

#include <utility>

using vx::GlobalParameterGroups;
using vx::ProgramInformationGroups;
using vx::SystemInformationGroups;

// --- System information groups ----------------------------------------------

int VantrelXML::iNumberOf_SystemInformationGroup() { return SystemInformationGroups::count(*this); }

int VantrelXML::iGetAttribute_SystemInformationGroup(int iIndex, std::string& sGroupType, int& iGroupId) {
    return SystemInformationGroups::attributes(*this, iIndex, sGroupType, iGroupId);
}

int VantrelXML::iAdd_SystemInformationGroup(std::string sGroupType, int iGroupId) {
    return SystemInformationGroups::add(*this, sGroupType, iGroupId);
}

int VantrelXML::iDelete_SystemInformationGroup(std::string sGroupType, int iGroupId) {
    return SystemInformationGroups::remove(*this, sGroupType, iGroupId);
}

int VantrelXML::iNumberOf_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId) {
    return SystemInformationGroups::countEntries(*this, sGroupType, iGroupId);
}

int VantrelXML::iRead_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                       std::string& sAttributes, std::string& sValue) {
    return SystemInformationGroups::readEntry(*this, sGroupType, iGroupId, sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                       std::string sValue) {
    return SystemInformationGroups::editEntry(*this, sGroupType, iGroupId, sParameter, std::move(sValue));
}

int VantrelXML::iDelete_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId,
                                                         std::string sParameter) {
    return SystemInformationGroups::deleteEntry(*this, sGroupType, iGroupId, sParameter);
}

int VantrelXML::iAdd_SystemInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                                      std::string sValue) {
    return SystemInformationGroups::addEntry(*this, sGroupType, iGroupId, std::move(sAttributes), std::move(sValue));
}

// --- Program information groups ---------------------------------------------

int VantrelXML::iNumberOf_ProgramInformationGroup() { return ProgramInformationGroups::count(*this); }

int VantrelXML::iGetAttribute_ProgramInformationGroup(int iIndex, std::string& sGroupType, int& iGroupId) {
    return ProgramInformationGroups::attributes(*this, iIndex, sGroupType, iGroupId);
}

int VantrelXML::iAdd_ProgramInformationGroup(std::string sGroupType, int iGroupId) {
    return ProgramInformationGroups::add(*this, sGroupType, iGroupId);
}

int VantrelXML::iDelete_ProgramInformationGroup(std::string sGroupType, int iGroupId) {
    return ProgramInformationGroups::remove(*this, sGroupType, iGroupId);
}

int VantrelXML::iNumberOf_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId) {
    return ProgramInformationGroups::countEntries(*this, sGroupType, iGroupId);
}

int VantrelXML::iRead_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                        std::string& sAttributes, std::string& sValue) {
    return ProgramInformationGroups::readEntry(*this, sGroupType, iGroupId, sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                        std::string sValue) {
    return ProgramInformationGroups::editEntry(*this, sGroupType, iGroupId, sParameter, std::move(sValue));
}

int VantrelXML::iDelete_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId,
                                                          std::string sParameter) {
    return ProgramInformationGroups::deleteEntry(*this, sGroupType, iGroupId, sParameter);
}

int VantrelXML::iAdd_ProgramInformationGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                                       std::string sValue) {
    return ProgramInformationGroups::addEntry(*this, sGroupType, iGroupId, std::move(sAttributes), std::move(sValue));
}

// --- Global parameter groups ------------------------------------------------
// The overloads without a group Id take Id 0: the first group of the type.

int VantrelXML::iNumberOf_GlobalParameterGroup() { return GlobalParameterGroups::count(*this); }

int VantrelXML::iGetAttribute_GlobalParameterGroup(int iIndex, std::string& sGroupType, int& iGroupId) {
    return GlobalParameterGroups::attributes(*this, iIndex, sGroupType, iGroupId);
}

int VantrelXML::iAdd_GlobalParameterGroup(std::string sGroupType, int iGroupId) {
    return GlobalParameterGroups::add(*this, sGroupType, iGroupId);
}

int VantrelXML::iDelete_GlobalParameterGroup(std::string sGroupType, int iGroupId) {
    return GlobalParameterGroups::remove(*this, sGroupType, iGroupId);
}

int VantrelXML::iNumberOf_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId) {
    return GlobalParameterGroups::countEntries(*this, sGroupType, iGroupId);
}

int VantrelXML::iNumberOf_GlobalParameterGroup_Parameter(std::string sGroupType) {
    return GlobalParameterGroups::countEntries(*this, sGroupType, 0);
}

int VantrelXML::iRead_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                     std::string& sAttributes, std::string& sValue) {
    return GlobalParameterGroups::readEntry(*this, sGroupType, iGroupId, sParameter, sAttributes, sValue);
}

int VantrelXML::iRead_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter,
                                                     std::string& sAttributes, std::string& sValue) {
    return GlobalParameterGroups::readEntry(*this, sGroupType, 0, sParameter, sAttributes, sValue);
}

int VantrelXML::iEdit_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter,
                                                     std::string sValue) {
    return GlobalParameterGroups::editEntry(*this, sGroupType, iGroupId, sParameter, std::move(sValue));
}

int VantrelXML::iEdit_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter,
                                                     std::string sValue) {
    return GlobalParameterGroups::editEntry(*this, sGroupType, 0, sParameter, std::move(sValue));
}

int VantrelXML::iDelete_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sParameter) {
    return GlobalParameterGroups::deleteEntry(*this, sGroupType, iGroupId, sParameter);
}

int VantrelXML::iDelete_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sParameter) {
    return GlobalParameterGroups::deleteEntry(*this, sGroupType, 0, sParameter);
}

int VantrelXML::iAdd_GlobalParameterGroup_Parameter(std::string sGroupType, int iGroupId, std::string sAttributes,
                                                    std::string sValue) {
    return GlobalParameterGroups::addEntry(*this, sGroupType, iGroupId, std::move(sAttributes), std::move(sValue));
}

int VantrelXML::iAdd_GlobalParameterGroup_Parameter(std::string sGroupType, std::string sAttributes,
                                                    std::string sValue) {
    return GlobalParameterGroups::addEntry(*this, sGroupType, 0, std::move(sAttributes), std::move(sValue));
}
