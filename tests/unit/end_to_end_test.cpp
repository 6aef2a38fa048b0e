// SPDX-License-Identifier: MIT
// The path a caller takes: load a document from a file, change it through
// every family of public methods, save it, load the saved file into a new
// object and read everything back.
//
// The same read-back runs on the edited object and on the reloaded one, so
// a change that holds in memory but is lost on saving (or the other way
// round) shows up as a difference between the two.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "VantrelXML.h"

namespace {

using testing_support::TempDir;
using Strings = std::vector<std::string>;
using Numbers = std::vector<std::vector<double>>;

// Calls that do not find the addressed element return -10004 and leave this text. Nothing follows
// the colon, so the tests compare the whole text.
constexpr const char* kNoElementText = "NO_XML_STRUCTURE_ELEMENT:";

// "attributes|values" of a wildcard or selected read, or "<result>".
template <class Read>
std::string readBack(Read read) {
    std::string attributes, values;
    const int result = read(attributes, values);
    // A failed read becomes its code in angle brackets, so a comparison that goes wrong prints the
    // reason. Results of zero or more are dropped, because they differ between selected and
    // wildcard reads; a typical answer is "Name=Max,Unit=bar|16".
    return result < 0 ? "<" + std::to_string(result) + ">" : attributes + "|" + values;
}

// "type/id" of each element in list order; `at` is the family's
// GetAttribute method.
template <class At>
Strings typesAndIds(int count, At at) {
    Strings out;
    // A count that is itself a negative error code skips the loop and gives an empty list, which
    // then fails against the expected names. An error for a single index becomes an entry in angle
    // brackets instead.
    for (int i = 0; i < count; ++i) {
        std::string type;
        int id = 0;
        const int result = at(i, type, id);
        out.push_back(result < 0 ? "<" + std::to_string(result) + ">" : type + "/" + std::to_string(id));
    }
    return out;
}

std::string text(VantrelXML& x) {
    std::string xml;
    // The expected result 1 makes this usable for valid documents alone. EXPECT is used because a
    // fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(x.iGet_XML_String(xml), 1);
    return xml;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::writeFile(dir.file("start.xml"), testing_support::exampleDocument());
        // A fatal failure here keeps the test body from running, so the edits do not go on to fail
        // one after another on an object without a document.
        ASSERT_EQ(x.iLoad_XML_File(dir.path(), "start.xml"), 1) << x.sGetLastErrormsg();
    }

    // Saves x as `name` and loads the file into a new object.
    std::unique_ptr<VantrelXML> savedAndReloaded(const std::string& name) {
        // Both steps use EXPECT because the function returns a value. The caller owns the new
        // object, and the file stays in dir under the given name so that it can be compared later.
        EXPECT_EQ(x.iSave_XML_File(dir.path(), name), 1) << x.sGetLastErrormsg();
        auto copy = std::make_unique<VantrelXML>();
        EXPECT_EQ(copy->iLoad_XML_File(dir.path(), name), 1) << copy->sGetLastErrormsg();
        return copy;
    }

    // As the first member, the directory is created before x and destroyed after it.
    TempDir dir;
    VantrelXML x;
};

// --- The edits, family by family --------------------------------------------

void editStructures(VantrelXML& x) {
    // The edit returns the position of the entry, counted from zero. It comes before the copy, so
    // structure 5 starts with the northern label and must receive its own below.
    EXPECT_EQ(x.iEdit_SystemStructure_Parameter(1, "Name=Label", "Pump station north"), 0);
    EXPECT_EQ(x.iAdd_SystemStructure(2), 1);
    // the copy is deep: later edits of structure 1 do not reach structure 5
    EXPECT_EQ(x.iCopy_SystemStructure(1, 5), 1);
    EXPECT_EQ(x.iEdit_SystemStructure_Parameter(5, "Name=Label", "Pump station south"), 0);
    // Deleting returns how many siblings remain. Structures 1, 2 and 5 exist at this point, so
    // removing 2 leaves two.
    EXPECT_EQ(x.iDelete_SystemStructure(2), 2);
}

void editSystemGroups(VantrelXML& x) {
    EXPECT_EQ(x.iAdd_SystemGroup(1, "Flow", 2), 1);
    // A new group already holds one entry, Name=Default. Adding Rate therefore returns 2 as the
    // new number of entries, and deleting the default entry on the next line brings it back to 1.
    EXPECT_EQ(x.iAdd_SystemGroup_Parameter(1, "Flow", 2, "Name=Rate,Unit=l/s", "3.5"), 2);
    EXPECT_EQ(x.iDelete_SystemGroup_Parameter(1, "Flow", 2, "Name=Default"), 1);
    EXPECT_EQ(x.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", "16"), 0);
    EXPECT_EQ(x.iAdd_SystemGroup(1, "Spare", 9), 1);
    // Pressure and Flow are left after Spare is gone, hence 2.
    EXPECT_EQ(x.iDelete_SystemGroup(1, "Spare", 9), 2);
}

void editComponents(VantrelXML& x) {
    // The order runs from parent to child, since a group can be added only to a component that
    // exists and an entry only to a group that exists. The failure test below gets -10004 for a
    // group under a component with the wrong Id.
    EXPECT_EQ(x.iAdd_Component(1, "Pump", 7), 1);
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "Pump", 7, "Curve", 4), 1);
    EXPECT_EQ(x.iAdd_ComponentGroup_Parameter(1, "Pump", 7, "Curve", 4, "Name=Head,Number=1", "42"), 2);
    EXPECT_EQ(x.iDelete_ComponentGroup_Parameter(1, "Pump", 7, "Curve", 4, "Name=Default"), 1);
    EXPECT_EQ(x.iEdit_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Kv", "5.1"), 0);  // Id 0: first Curve
    EXPECT_EQ(x.iAdd_ComponentGroup(1, "Pump", 7, "Spare"), 1);
    EXPECT_EQ(x.iDelete_ComponentGroup(1, "Pump", 7, "Spare"), 1);
    EXPECT_EQ(x.iAdd_Component(1, "Spare", 1), 1);
    // The valve from the start document and the new pump remain, which makes 2.
    EXPECT_EQ(x.iDelete_Component(1, "Spare", 1), 2);
}

void editControls(VantrelXML& x) {
    EXPECT_EQ(x.iAdd_Control(1, "OnOff", 2), 1);
    // Control groups are addressed by type alone. The Id in these calls belongs to the control,
    // not to the group.
    EXPECT_EQ(x.iAdd_ControlGroup(1, "OnOff", 2, "Limits"), 1);
    EXPECT_EQ(x.iAdd_ControlGroup_Parameter(1, "OnOff", 2, "Limits", "Name=Low", "0.5"), 2);
    EXPECT_EQ(x.iDelete_ControlGroup_Parameter(1, "OnOff", 2, "Limits", "Name=Default"), 1);
    EXPECT_EQ(x.iEdit_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Kp", "1.2"), 0);
    EXPECT_EQ(x.iAdd_ControlGroup(1, "PID", 1, "Spare"), 1);
    EXPECT_EQ(x.iDelete_ControlGroup(1, "PID", 1, "Spare"), 1);
    EXPECT_EQ(x.iAdd_Control(1, "Spare", 3), 1);
    EXPECT_EQ(x.iDelete_Control(1, "Spare", 3), 2);
}

void editResults(VantrelXML& x) {
    EXPECT_EQ(x.iAdd_Result(1, "Flow", 2), 1);
    EXPECT_EQ(x.iAdd_ResultGroup(1, "Flow", 2, "Header", 1), 1);
    // Result groups start without a default entry, so the first addition returns 1, where the
    // other families return 2. The value is left empty because the column is described by the
    // attributes.
    EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Flow", 2, "Header", 1, "Name=Q,Unit=l/s", ""), 1);
    EXPECT_EQ(x.iAdd_ResultGroup(1, "Flow", 2, "Data", 1), 1);
    EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Flow", 2, "Data", 1, "Row=1,Column=1", "7.5"), 1);
    EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Flow", 2, "Data", 1, "Row=2,Column=1", "8.25"), 2);
    EXPECT_EQ(x.iAdd_ResultGroup_Parameter(1, "Flow", 2, "Data", 1, "Row=3,Column=1", "9"), 3);
    // Three cells were added, so two remain. The third row must be missing again from the table
    // that expectResults() reads.
    EXPECT_EQ(x.iDelete_ResultGroup_Parameter(1, "Flow", 2, "Data", 1, "Row=3,Column=1"), 2);
    // The result 3 is the position in the stored order of cells: row 1 column 1 is 0, row 1 column
    // 2 is 1, row 2 column 1 is 2 and row 2 column 2 is 3.
    EXPECT_EQ(x.iEdit_ResultGroup_Parameter(1, "Pressure", 1, "Data", 1, "Row=2,Column=2", "3.6"), 3);
    EXPECT_EQ(x.iAdd_ResultGroup(1, "Flow", 2, "Spare", 1), 1);
    EXPECT_EQ(x.iDelete_ResultGroup(1, "Flow", 2, "Spare", 1), 2);
    EXPECT_EQ(x.iAdd_Result(1, "Spare", 1), 1);
    EXPECT_EQ(x.iDelete_Result(1, "Spare", 1), 2);
}

void editToolGroup(VantrelXML& x) {
    // The comma inside the value is deliberate test data. Commas separate the attributes of an
    // entry, and the value must come back whole despite containing one.
    EXPECT_EQ(x.iEdit_SystemToolGroup_Parameter("ToolSetup", "Name=Project", "Pump station retrofit, phase 2"), 0);
    // The byte F6 is the Latin-1 form of the letter, since the interface takes and returns
    // Latin-1. The saved file is checked for the two UTF-8 bytes C3 B6.
    EXPECT_EQ(x.iAdd_SystemToolGroup_Parameter("ToolSetup", "Name=Owner", "Stadtwerke K\xF6ln"), 2);
    EXPECT_EQ(x.iAdd_SystemToolGroup_Parameter("", "Name=Draft", "yes"), 3);
    EXPECT_EQ(x.iDelete_SystemToolGroup_Parameter("", "Name=Draft"), 2);
}

void editDocumentGroups(VantrelXML& x) {
    EXPECT_EQ(x.iAdd_SystemInformationGroup("Host", 1), 1);
    EXPECT_EQ(x.iAdd_SystemInformationGroup_Parameter("Host", 1, "Name=OS", "Linux"), 2);
    EXPECT_EQ(x.iDelete_SystemInformationGroup_Parameter("Host", 1, "Name=Default"), 1);
    // A second group of the same type is told apart by its Id. Editing and deleting it must leave
    // Host 1 untouched, which expectDocumentGroups() confirms.
    EXPECT_EQ(x.iAdd_SystemInformationGroup("Host", 2), 1);
    EXPECT_EQ(x.iEdit_SystemInformationGroup_Parameter("Host", 2, "Name=Default", "spare"), 0);
    EXPECT_EQ(x.iDelete_SystemInformationGroup("Host", 2), 1);

    EXPECT_EQ(x.iAdd_ProgramInformationGroup("Build", 3), 1);
    // The entry that comes with the new group is reused here instead of deleted, so Name=Default
    // is expected in the later read-back.
    EXPECT_EQ(x.iEdit_ProgramInformationGroup_Parameter("Build", 3, "Name=Default", "1.45"), 0);
    EXPECT_EQ(x.iAdd_ProgramInformationGroup_Parameter("Build", 3, "Name=Compiler", "gcc"), 2);
    EXPECT_EQ(x.iDelete_ProgramInformationGroup_Parameter("Build", 3, "Name=Compiler"), 1);
    EXPECT_EQ(x.iAdd_ProgramInformationGroup("Old", 1), 1);
    EXPECT_EQ(x.iDelete_ProgramInformationGroup("Old", 1), 1);

    EXPECT_EQ(x.iAdd_GlobalParameterGroup("Units", 2), 1);
    EXPECT_EQ(x.iEdit_GlobalParameterGroup_Parameter("Units", "Name=Length", "1000"), 0);  // the first Units group
    // Without an Id the call reaches the first Units group, which then holds Length and Mass. The
    // next call names Id 2 and reaches the new group, which then holds its default entry and Time.
    // Both return 2, but for different groups.
    EXPECT_EQ(x.iAdd_GlobalParameterGroup_Parameter("Units", "Name=Mass,Unit=kg", "2"), 2);
    EXPECT_EQ(x.iAdd_GlobalParameterGroup_Parameter("Units", 2, "Name=Time,Unit=s", "60"), 2);
    EXPECT_EQ(x.iDelete_GlobalParameterGroup_Parameter("Units", 2, "Name=Default"), 1);
    EXPECT_EQ(x.iAdd_GlobalParameterGroup("Temp", 8), 1);
    // The group was added with Id 8 and is deleted with Id 0, which stands for the first group of
    // that type. The two Units groups remain.
    EXPECT_EQ(x.iDelete_GlobalParameterGroup("Temp", 0), 2);
}

// --- What the edited document answers -----------------------------------------

void expectStructures(VantrelXML& d) {
    EXPECT_EQ(d.iNumberOf_SystemStructure(), 2);
    EXPECT_EQ(typesAndIds(d.iNumberOf_SystemStructure(),
                          [&](int i, std::string& type, int& id) {
                              // Structures have an Id but no type, so the lambda supplies a fixed
                              // word to fit the shape that typesAndIds() expects.
                              type = "structure";
                              return d.iGetAttribute_SystemStructure(i, id);
                          }),
              (Strings{"structure/1", "structure/5"}));
    // The wildcard returns all entries, so this equality also rules out additional ones.
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) { return d.iRead_SystemStructure_Parameter(1, "*", a, v); }),
              "Name=Label|Pump station north");
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) { return d.iRead_SystemStructure_Parameter(5, "*", a, v); }),
              "Name=Label|Pump station south");
}

void expectSystemGroups(VantrelXML& d) {
    EXPECT_EQ(typesAndIds(d.iNumberOf_SystemGroup(1),
                          [&](int i, std::string& t, int& id) { return d.iGetAttribute_SystemGroup(1, i, t, id); }),
              (Strings{"Pressure/1", "Flow/2"}));
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", a, v);
              }),
              "Name=Max,Unit=bar|16");
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_SystemGroup_Parameter(1, "Flow", 2, "*", a, v);
              }),
              "Name=Rate,Unit=l/s|3.5");
    EXPECT_EQ(d.iNumberOf_SystemGroup_Parameter(1, "Flow", 2), 1);
    // the copy kept the value it had when it was made
    EXPECT_EQ(d.iNumberOf_SystemGroup(5), 1);
    // Structure 1 was changed to 16 after the copy was made. The old 12.5 here shows that the two
    // structures do not share their groups.
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_SystemGroup_Parameter(5, "Pressure", 1, "Name=Max", a, v);
              }),
              "Name=Max,Unit=bar|12.5");
}

void expectComponents(VantrelXML& d) {
    // New elements are appended, so the valve from the start document stays ahead of the pump. The
    // list also shows that the deleted Spare component is gone.
    EXPECT_EQ(typesAndIds(d.iNumberOf_Component(1),
                          [&](int i, std::string& t, int& id) { return d.iGetAttribute_Component(1, i, t, id); }),
              (Strings{"Valve/3", "Pump/7"}));
    EXPECT_EQ(typesAndIds(d.iNumberOf_ComponentGroup(1, "Pump", 7),
                          [&](int i, std::string& t, int& id) {
                              return d.iGetAttribute_ComponentGroup(1, "Pump", 7, i, t, id);
                          }),
              (Strings{"Curve/4"}));
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_ComponentGroup_Parameter(1, "Pump", 7, "Curve", 4, "*", a, v);
              }),
              "Name=Head,Number=1|42");
    EXPECT_EQ(d.iNumberOf_ComponentGroup_Parameter(1, "Pump", 7, "Curve"), 1);
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_ComponentGroup_Parameter(1, "Valve", 3, "Curve", "Name=Kv", a, v);
              }),
              "Name=Kv,Number=1|5.1");
    // This is the counterpart of the read above: structure 1 has the edited 5.1, and the copy
    // keeps 4.2.
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_ComponentGroup_Parameter(5, "Valve", 3, "Curve", 1, "Name=Kv", a, v);
              }),
              "Name=Kv,Number=1|4.2");
    // The pump was added to structure 1 after the copy, so structure 5 still has the valve alone.
    EXPECT_EQ(d.iNumberOf_Component(5), 1);
}

void expectControls(VantrelXML& d) {
    EXPECT_EQ(typesAndIds(d.iNumberOf_Control(1),
                          [&](int i, std::string& t, int& id) { return d.iGetAttribute_Control(1, i, t, id); }),
              (Strings{"PID/1", "OnOff/2"}));
    EXPECT_EQ(d.iNumberOf_Control(1, "OnOff"), 1);
    std::string type;
    EXPECT_EQ(d.iNumberOf_ControlGroup(1, "OnOff", 2), 1);
    // Control groups report a type and no Id, so typesAndIds() does not fit and the single group
    // is checked by hand. The result 0 is its position.
    EXPECT_EQ(d.iGetAttribute_ControlGroup(1, "OnOff", 2, 0, type), 0);
    EXPECT_EQ(type, "Limits");
    EXPECT_EQ(d.iNumberOf_ControlGroup(1, "PID", 1), 1);
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_ControlGroup_Parameter(1, "OnOff", 2, "Limits", "*", a, v);
              }),
              "Name=Low|0.5");
    EXPECT_EQ(d.iNumberOf_ControlGroup_Parameter(1, "OnOff", 2, "Limits"), 1);
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_ControlGroup_Parameter(1, "PID", 1, "Gains", "Name=Kp", a, v);
              }),
              "Name=Kp|1.2");
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_ControlGroup_Parameter(5, "PID", 1, "Gains", "Name=Kp", a, v);
              }),
              "Name=Kp|0.8");
}

void expectResults(VantrelXML& d, const TempDir& dir) {
    EXPECT_EQ(typesAndIds(d.iNumberOf_Result(1),
                          [&](int i, std::string& t, int& id) { return d.iGetAttribute_Result(1, i, t, id); }),
              (Strings{"Pressure/1", "Flow/2"}));
    EXPECT_EQ(typesAndIds(
                  d.iNumberOf_ResultGroup(1, "Flow", 2),
                  [&](int i, std::string& t, int& id) { return d.iGetAttribute_ResultGroup(1, "Flow", 2, i, t, id); }),
              (Strings{"Header/1", "Data/1"}));
    EXPECT_EQ(d.iNumberOf_ResultGroup(1, "Pressure", 1), 3);
    // The expected text ends with the bar because the entry exists with an empty value. A missing
    // entry would give a code in angle brackets.
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_ResultGroup_Parameter(1, "Flow", 2, "Header", 1, "*", a, v);
              }),
              "Name=Q,Unit=l/s|");
    EXPECT_EQ(d.iNumberOf_ResultGroup_Parameter(1, "Flow", 2, "Data", 1), 2);
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_ResultGroup_Parameter(1, "Pressure", 1, "Data", 1, "*", a, v);
              }),
              "Row=1,Column=1;Row=1,Column=2;Row=2,Column=1;Row=2,Column=2|0.0;1.01;0.5;3.6");

    Numbers pressure, flow, copied;
    EXPECT_EQ(d.iGetAllResults(1, "Pressure", 1, "Data", 1, pressure), 1);
    // Rows form the outer level and columns the inner one. The cells are numbered from 1 and the
    // vectors from 0, so the edited cell Row=2,Column=2 ends up at [1][1] as 3.6.
    EXPECT_EQ(pressure, (Numbers{{0.0, 1.01}, {0.5, 3.6}}));
    EXPECT_EQ(d.iGetAllResults(1, "Flow", 2, "Data", 1, flow), 1);  // one Header group: one column
    EXPECT_EQ(flow, (Numbers{{7.5}, {8.25}}));
    EXPECT_EQ(d.iGetAllResults(5, "Pressure", 1, "Data", 1, copied), 1);
    // The copied structure still has 3.4 in the cell that was edited in structure 1.
    EXPECT_EQ(copied, (Numbers{{0.0, 1.01}, {0.5, 3.4}}));

    const std::string file = dir.file("pressure.txt");
    // Passing a file name instead of a table selects the overload that writes text. This function
    // runs twice on the same path, so the exact comparison below also shows that the second run
    // replaces the file and does not append to it.
    EXPECT_EQ(d.iGetAllResults(1, "Pressure", 1, "Data", 1, file), 1);
    EXPECT_EQ(testing_support::readFile(file), testing_support::withSystemLineEnds("0.0  1.01 \n0.5  3.6 "));
}

void expectToolGroup(VantrelXML& d) {
    std::string type;
    EXPECT_EQ(d.iGetAttribute_SystemToolGroup(type), 1);
    EXPECT_EQ(type, "ToolSetup");
    EXPECT_EQ(d.iNumberOf_SystemToolGroup_Parameter("ToolSetup"), 2);
    // Semicolons separate the entries on both sides of the bar, in the same order, so the second
    // value belongs to Name=Owner.
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_SystemToolGroup_Parameter("ToolSetup", "*", a, v);
              }),
              "Name=Project;Name=Owner|Pump station retrofit, phase 2;Stadtwerke K\xF6ln");
}

void expectDocumentGroups(VantrelXML& d) {
    EXPECT_EQ(
        typesAndIds(d.iNumberOf_SystemInformationGroup(),
                    [&](int i, std::string& t, int& id) { return d.iGetAttribute_SystemInformationGroup(i, t, id); }),
        (Strings{"Host/1"}));
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_SystemInformationGroup_Parameter("Host", 1, "*", a, v);
              }),
              "Name=OS|Linux");
    EXPECT_EQ(d.iNumberOf_SystemInformationGroup_Parameter("Host", 1), 1);

    EXPECT_EQ(
        typesAndIds(d.iNumberOf_ProgramInformationGroup(),
                    [&](int i, std::string& t, int& id) { return d.iGetAttribute_ProgramInformationGroup(i, t, id); }),
        (Strings{"Build/3"}));
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_ProgramInformationGroup_Parameter("Build", 3, "*", a, v);
              }),
              "Name=Default|1.45");
    EXPECT_EQ(d.iNumberOf_ProgramInformationGroup_Parameter("Build", 3), 1);

    EXPECT_EQ(
        typesAndIds(d.iNumberOf_GlobalParameterGroup(),
                    [&](int i, std::string& t, int& id) { return d.iGetAttribute_GlobalParameterGroup(i, t, id); }),
        (Strings{"Units/1", "Units/2"}));
    // Addressed without an Id, the first Units group answers with the two entries it holds. Time
    // is absent, which shows that the two groups of the same type were kept apart.
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_GlobalParameterGroup_Parameter("Units", "*", a, v);
              }),
              "Name=Length,Unit=m;Name=Mass,Unit=kg|1000;2");
    EXPECT_EQ(readBack([&](std::string& a, std::string& v) {
                  return d.iRead_GlobalParameterGroup_Parameter("Units", 2, "Name=Time", a, v);
              }),
              "Name=Time,Unit=s|60");
    EXPECT_EQ(d.iNumberOf_GlobalParameterGroup_Parameter("Units"), 2);
    EXPECT_EQ(d.iNumberOf_GlobalParameterGroup_Parameter("Units", 2), 1);
}

// It reads back the state left by all edit functions together, so a change to one of them needs a
// matching change here. Each block limits its trace label to one family, and a failure then names
// the family as well as the object set by the caller.
void expectEdited(VantrelXML& d, const TempDir& dir) {
    {
        SCOPED_TRACE("structures");
        expectStructures(d);
    }
    {
        SCOPED_TRACE("system groups");
        expectSystemGroups(d);
    }
    {
        SCOPED_TRACE("components and component groups");
        expectComponents(d);
    }
    {
        SCOPED_TRACE("controls and control groups");
        expectControls(d);
    }
    {
        SCOPED_TRACE("results, result groups and tables");
        expectResults(d, dir);
    }
    {
        SCOPED_TRACE("system tool group");
        expectToolGroup(d);
    }
    {
        SCOPED_TRACE("information and global parameter groups");
        expectDocumentGroups(d);
    }
    // The verdict comes last and covers the whole tree: the edits must leave a document that still
    // passes validation.
    EXPECT_EQ(d.isValid(), 1) << d.sGetLastErrormsg();
}

TEST_F(EndToEnd, EveryFamilyEditedSavedReloadedAndReadBack) {
    // This has to run before the other edits, because it copies structure 1 to 5. The checks on
    // structure 5 expect the values from before those edits, such as 12.5 for Pressure and 0.8 for
    // Kp.
    editStructures(x);
    editSystemGroups(x);
    editComponents(x);
    editControls(x);
    editResults(x);
    editToolGroup(x);
    editDocumentGroups(x);
    EXPECT_EQ(x.sGetLastErrormsg(), "");  // nothing on the way failed

    {
        SCOPED_TRACE("edited object");
        expectEdited(x, dir);
    }
    // The reload happens after the edited object has passed its checks, so a failure under the
    // second label points to saving or loading.
    std::unique_ptr<VantrelXML> back = savedAndReloaded("edited.xml");
    {
        SCOPED_TRACE("reloaded object");
        expectEdited(*back, dir);
    }
    // saving the reloaded document again writes the same file
    EXPECT_EQ(back->iSave_XML_File(dir.path(), "again.xml"), 1);
    EXPECT_EQ(testing_support::readFile(dir.file("again.xml")), testing_support::readFile(dir.file("edited.xml")));
    // the latin-1 value is held as UTF-8 in the file
    EXPECT_NE(testing_support::readFile(dir.file("edited.xml")).find("Stadtwerke K\xC3\xB6ln"), std::string::npos);
}

// Calls that find nothing on the way fail with their code and the element
// text, and leave the document to be saved exactly as it was.
TEST_F(EndToEnd, FailedCallsOfEveryFamilyLeaveTheSavedDocumentAsItWas) {
    const std::string before = text(x);
    struct Case {
        const char* what;
        // Plain function pointers are enough because the lambdas capture nothing. Each one
        // receives the object as its argument.
        int (*call)(VantrelXML&);
    };
    // Many rows miss by a single detail: another Id, a different letter case as in "valve" or
    // "gains", or an entry that is absent. They fix that matching is exact and does not fall back
    // to a similar element.
    const Case cases[] = {
        {"structure entry edit, no structure",
         [](VantrelXML& d) { return d.iEdit_SystemStructure_Parameter(9, "Name=Label", "x"); }},
        {"structure copy, no source", [](VantrelXML& d) { return d.iCopy_SystemStructure(9, 10); }},
        {"structure delete, no structure", [](VantrelXML& d) { return d.iDelete_SystemStructure(9); }},
        {"system group delete, other Id", [](VantrelXML& d) { return d.iDelete_SystemGroup(1, "Pressure", 2); }},
        {"system group entry edit, no entry",
         [](VantrelXML& d) { return d.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Min", "1"); }},
        {"component delete, letter case", [](VantrelXML& d) { return d.iDelete_Component(1, "valve", 3); }},
        {"component group add, no component",
         [](VantrelXML& d) { return d.iAdd_ComponentGroup(1, "Valve", 4, "Curve", 1); }},
        {"component group entry delete, other group Id",
         [](VantrelXML& d) { return d.iDelete_ComponentGroup_Parameter(1, "Valve", 3, "Curve", 2, "Name=Kv"); }},
        {"control delete, other Id", [](VantrelXML& d) { return d.iDelete_Control(1, "PID", 2); }},
        {"control group delete, letter case",
         [](VantrelXML& d) { return d.iDelete_ControlGroup(1, "PID", 1, "gains"); }},
        {"result delete, other Id", [](VantrelXML& d) { return d.iDelete_Result(1, "Pressure", 2); }},
        {"result group add, no result", [](VantrelXML& d) { return d.iAdd_ResultGroup(1, "Flow", 1, "Data", 1); }},
        {"result group entry edit, no cell",
         [](VantrelXML& d) {
             // The table in the start document ends at row 2, so the cell is missing although its
             // structure, result and group all exist. The edit must fail and not create the cell.
             return d.iEdit_ResultGroup_Parameter(1, "Pressure", 1, "Data", 1, "Row=3,Column=1", "1");
         }},
        {"result table, no group",
         [](VantrelXML& d) {
             Numbers table;
             return d.iGetAllResults(1, "Pressure", 1, "Header", 3, table);
         }},
        {"tool group entry delete, no entry",
         [](VantrelXML& d) { return d.iDelete_SystemToolGroup_Parameter("", "Name=Owner"); }},
        {"global parameter group delete, other Id",
         [](VantrelXML& d) { return d.iDelete_GlobalParameterGroup("Units", 2); }},
        {"system information entry edit, no group",
         [](VantrelXML& d) { return d.iEdit_SystemInformationGroup_Parameter("Host", 1, "Name=OS", "x"); }},
        {"program information entry add, no group",
         [](VantrelXML& d) { return d.iAdd_ProgramInformationGroup_Parameter("Build", 0, "Name=X", "1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string unused;
        // The type "marker" matches no tool group, so this read leaves a different error text.
        // Without it, the text from the previous row would let the check below pass even if the
        // call set none.
        x.iRead_SystemToolGroup_Parameter("marker", "*", unused, unused);  // a different text to be replaced
        ASSERT_NE(x.sGetLastErrormsg(), kNoElementText);
        // All rows run on the same object, so a change made by one of them would still be there
        // when the document is compared after the loop.
        EXPECT_EQ(c.call(x), -10004);
        EXPECT_EQ(x.sGetLastErrormsg(), kNoElementText);
    }
    EXPECT_EQ(text(x), before);
    // The document is also sent through a file and a new object, which covers the saved form as
    // well as the one in memory.
    EXPECT_EQ(text(*savedAndReloaded("unchanged.xml")), before);
}

}  // namespace
