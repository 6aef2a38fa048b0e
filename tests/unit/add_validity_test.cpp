// SPDX-License-Identifier: MIT
// The adds of structures and system groups answer from what they already
// know of the list's validity. Whatever happened to the document between two
// adds, each answer must be the one a full test of a freshly loaded copy of
// the document gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/Access.h"
#include "document/ResultCodes.h"
#include "model/Records.h"

namespace {

const std::string kDocument =
    "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\"><Vantrel:SystemToolGroup TypeOfGroup=\"T\"/>"
    "<Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>"
    "<Vantrel:SystemStructure Id=\"1\"><Vantrel:SystemBlock/><Vantrel:ControlBlock/><Vantrel:ResultBlock/>"
    "</Vantrel:SystemStructure></Vantrel:SystemTool>";

// The answers a full test gives on a fresh copy of the document: the whole
// document, and the system block of structure `id`.
struct Fresh {
    bool document = false;
    bool block = false;
};

Fresh freshVerdicts(VantrelXML& x, int id) {
    std::string text;
    x.iGet_XML_String(text);
    Vantrel::SystemTool copy;
    copy.unmarshal(text);
    Fresh fresh;
    fresh.document = copy.isValid();
    for (const Vantrel::SystemStructure& s : copy.getSystemStructureVector())
        if (s.getId() == std::to_string(id)) {
            fresh.block = s.getSystemBlock().isValid();
            break;
        }
    return fresh;
}

enum class Step { AddStructure, AddGroup, AddBadGroup, DeleteBadGroup, AddBadComponent, DeleteBadComponent };

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& out, const Sequence& s) { return out << s.name; }

class AddValidity : public testing::TestWithParam<Sequence> {};

TEST_P(AddValidity, AddAnswersAsFullTest) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(kDocument), 1);
    int nextStructure = 2;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const int target = 1;  // groups and components go to the first structure
        switch (GetParam().steps[i]) {
        case Step::AddStructure: {
            const int id = nextStructure++;
            const int result = x.iAdd_SystemStructure(id);
            EXPECT_EQ(result, freshVerdicts(x, id).document ? vx::kSuccess : vx::kNotValid) << "step " << i;
            break;
        }
        case Step::AddGroup:
        case Step::AddBadGroup: {
            const bool bad = GetParam().steps[i] == Step::AddBadGroup;
            const int result = x.iAdd_SystemGroup(target, bad ? "" : "G", static_cast<int>(i));
            EXPECT_EQ(result, freshVerdicts(x, target).block ? vx::kSuccess : vx::kNotValid) << "step " << i;
            break;
        }
        case Step::DeleteBadGroup:
            for (int id = 0; id < static_cast<int>(i); ++id) x.iDelete_SystemGroup(target, "", id);
            break;
        case Step::AddBadComponent: x.iAdd_Component(target, "", 99); break;
        case Step::DeleteBadComponent: x.iDelete_Component(target, "", 99); break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, AddValidity,
    testing::Values(Sequence{"StructuresOnly", {Step::AddStructure, Step::AddStructure, Step::AddStructure}},
                    Sequence{"GroupsOnly", {Step::AddGroup, Step::AddGroup, Step::AddGroup}},
                    Sequence{"ABadGroupSpoilsLaterAdds",
                             {Step::AddGroup, Step::AddBadGroup, Step::AddGroup, Step::AddStructure}},
                    Sequence{"BadGroupDeleteMendsBlock",
                             {Step::AddGroup, Step::AddBadGroup, Step::AddGroup, Step::DeleteBadGroup, Step::AddGroup,
                              Step::AddStructure}},
                    Sequence{"StructureSpoiledBetweenAdds",
                             {Step::AddStructure, Step::AddStructure, Step::AddBadGroup, Step::AddStructure,
                              Step::DeleteBadGroup, Step::AddStructure}},
                    Sequence{"BadComponentBetweenAdds",
                             {Step::AddGroup, Step::AddBadComponent, Step::AddGroup, Step::AddStructure,
                              Step::DeleteBadComponent, Step::AddGroup, Step::AddStructure}}),
    testing::PrintToStringParamName());

// The empty root of a new object is never valid, however many structures
// go into it.
TEST(AddValidityOfTheEmptyRoot, EveryStructureAddAnswersNotValid) {
    VantrelXML x;
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(x.iAdd_SystemStructure(id), vx::kNotValid);
}

}  // namespace

namespace {

// Controls and results change validity when groups are added to or deleted
// from them; the next add of a control or result must see that.
TEST(AddValidityOfChangingRecords, ControlSpoiledOrMendedBetweenAdds) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(kDocument), 1);
    EXPECT_EQ(x.iAdd_Control(1, "C", 1), vx::kSuccess);
    EXPECT_EQ(x.iAdd_Control(1, "C", 2), vx::kSuccess);
    x.iAdd_ControlGroup(1, "C", 1, "");  // control 1 now has a group without type
    EXPECT_EQ(x.iAdd_Control(1, "C", 3), vx::kNotValid);
    x.iDelete_ControlGroup(1, "C", 1, "");
    EXPECT_EQ(x.iAdd_Control(1, "C", 4), vx::kSuccess);
}

TEST(AddValidityOfChangingRecords, ResultSpoiledOrMendedBetweenAdds) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(kDocument), 1);
    EXPECT_EQ(x.iAdd_Result(1, "R", 1), vx::kSuccess);
    EXPECT_EQ(x.iAdd_Result(1, "R", 2), vx::kSuccess);
    x.iAdd_ResultGroup(1, "R", 1, "", 1);  // result 1 now has a group without type
    EXPECT_EQ(x.iAdd_Result(1, "R", 3), vx::kNotValid);
    x.iDelete_ResultGroup(1, "R", 1, "", 1);
    EXPECT_EQ(x.iAdd_Result(1, "R", 4), vx::kSuccess);
}

TEST(AddValidityOfChangingRecords, GroupAddsSeeEveryEarlierGroup) {
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(kDocument), 1);
    ASSERT_EQ(x.iAdd_Control(1, "C", 1), vx::kSuccess);
    EXPECT_EQ(x.iAdd_ControlGroup(1, "C", 1, "G"), vx::kSuccess);
    EXPECT_NE(x.iAdd_ControlGroup(1, "C", 1, ""), vx::kSuccess);
    EXPECT_NE(x.iAdd_ControlGroup(1, "C", 1, "G"), vx::kSuccess);

    ASSERT_EQ(x.iAdd_Component(1, "V", 1), vx::kSuccess);
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "V", 1, "G", 1), vx::kSuccess);
    EXPECT_NE(x.iAdd_ComponentGroup(1, "V", 1, "", 2), vx::kSuccess);
    EXPECT_NE(x.iAdd_ComponentGroup(1, "V", 1, "G", 3), vx::kSuccess);
    x.iDelete_ComponentGroup(1, "V", 1, "", 2);
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "V", 1, "G", 4), vx::kSuccess);

    EXPECT_EQ(x.iAdd_GlobalParameterGroup("U", 1), vx::kSuccess);
    EXPECT_NE(x.iAdd_GlobalParameterGroup("", 2), vx::kSuccess);
    EXPECT_NE(x.iAdd_GlobalParameterGroup("U", 3), vx::kSuccess);
}

}  // namespace
