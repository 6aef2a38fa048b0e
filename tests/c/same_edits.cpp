// SPDX-License-Identifier: MIT
// The C++ twin of same_edits.c: the same calls through the class, the same
// lines printed, the document saved to the file named second.
#include <cstdio>
#include <string>
#include <vector>

#include "VantrelXML.h"

namespace {

// The format strings here must match those of the C program character for character, because the
// printed lines are compared as text.
void show(const char* step, int result) { std::printf("%s %d\n", step, result); }

void showText(const char* step, int result, const std::string& text) {
    // Printing through c_str() with %s stops at the first NUL byte, just as the C program does
    // with its plain pointers.
    std::printf("%s %d [%s]\n", step, result, text.c_str());
}

void showPair(const char* step, int result, const std::string& first, const std::string& second) {
    std::printf("%s %d [%s] [%s]\n", step, result, first.c_str(), second.c_str());
}

void showTyped(const char* step, int result, const std::string& type, int id) {
    std::printf("%s %d [%s] %d\n", step, result, type.c_str(), id);
}

}  // namespace

int main(int argc, char** argv) {
    // The same check and exit status as in C. There is no counterpart to the C program's exit for
    // a null document, because doc is an object here and not a pointer.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DOCUMENT SAVED\n", argv[0]);
        return 2;
    }
    VantrelXML doc;
    std::string first, second;
    int id = 0;
    // Every out-argument starts empty, as the C functions start them.
    auto fresh = [&] {
        // Needed before each call that fills these variables: they are shared by the whole run, so
        // a call that leaves an argument untouched would otherwise print the text or Id of an
        // earlier step.
        first.clear();
        second.clear();
        id = 0;
    };

    show("load", doc.iLoad_XML_File("", argv[1]));
    show("edit system entry", doc.iEdit_SystemGroup_Parameter(1, "Pressure", 1, "Name=Max", "12.5"));
    show("add system entry", doc.iAdd_SystemGroup_Parameter(1, "Pressure", 1, "Name=Note,Unit=-", "Caf\xe9 \xbd"));
    fresh();
    int result = doc.iRead_SystemGroup_Parameter(1, "Pressure", 1, "Name=Note", first, second);
    showPair("read system entry", result, first, second);
    show("delete system entry", doc.iDelete_SystemGroup_Parameter(1, "Pressure", 1, "Name=Suction"));
    fresh();
    result = doc.iGetAttribute_SystemGroup(1, 0, first, id);
    showTyped("system group 0", result, first, id);

    show("add component", doc.iAdd_Component(1, "Valve", 3));
    show("add component group", doc.iAdd_ComponentGroup(1, "Valve", 3, "Geometry", 2));
    // Leaving out the group Id selects the overload that matches the C function ending in
    // _NoGroupId. The calls on Seal, Curve and Rating below that pass no Id work the same way.
    show("add component group without Id", doc.iAdd_ComponentGroup(1, "Valve", 3, "Seal"));
    show("add component entry",
         doc.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Geometry", 2, "Name=Diameter,Unit=mm", "200"));
    show("add component entry without Id",
         doc.iAdd_ComponentGroup_Parameter(1, "Valve", 3, "Seal", "Name=Material", "EPDM"));
    show("edit component entry without Id",
         doc.iEdit_ComponentGroup_Parameter(1, "Pump", 1, "Curve", "Name=Head,Number=2", "60"));
    fresh();
    result = doc.iRead_ComponentGroup_Parameter(1, "Pump", 1, "Curve", 2, "Name=Head,Number=2", first, second);
    showPair("read component entry", result, first, second);
    fresh();
    result = doc.iGetAttribute_ComponentGroup(1, "Pump", 1, 1, first, id);
    showTyped("component group 1", result, first, id);
    fresh();
    // Without the id argument this overload hands out only the type. Indexes start at 0, so 1 asks
    // for the second group of Valve 3.
    result = doc.iGetAttribute_ComponentGroup(1, "Valve", 3, 1, first);
    showText("component group 1 type", result, first);
    show("count component entries without Id", doc.iNumberOf_ComponentGroup_Parameter(1, "Pump", 1, "Curve"));
    show("delete component group without Id", doc.iDelete_ComponentGroup(1, "Pump", 1, "Rating"));

    show("add control", doc.iAdd_Control(1, "PID", 2));
    show("add control group", doc.iAdd_ControlGroup(1, "PID", 2, "Gains"));
    show("add control entry", doc.iAdd_ControlGroup_Parameter(1, "PID", 2, "Gains", "Name=Kp", "0.8"));
    show("count controls", doc.iNumberOf_Control(1));
    show("count controls of a type", doc.iNumberOf_Control(1, "PID"));
    fresh();
    result = doc.iGetAttribute_Control(1, 1, first, id);
    showTyped("control 1", result, first, id);

    show("add result cell", doc.iAdd_ResultGroup_Parameter(1, "Run", 1, "Data", 1, "Row=3,Column=1", "1"));
    std::vector<std::vector<double>> table;
    result = doc.iGetAllResults(1, "Run", 1, "Data", 1, table);
    // Calling front() on an empty vector is undefined, so an empty table counts as 0 columns. The
    // width comes from the first row, while the loop prints each row at its own length; the line
    // matches the C one only if all rows are equally long.
    const std::size_t columns = table.empty() ? 0 : table.front().size();
    // The sizes are std::size_t and need %zu, where the C program has int and %d; the printed
    // digits are the same.
    std::printf("result table %d %zu x %zu:", result, table.size(), columns);
    for (const auto& row : table)
        for (double cell : row) std::printf(" %.17g", cell);
    std::printf("\n");

    show("edit tool entry",
         doc.iEdit_SystemToolGroup_Parameter("ToolSetup", "Name=Project", "Kestrel Lane \xc4nderung"));
    show("add global group", doc.iAdd_GlobalParameterGroup("Fluid", 2));
    // Without an Id the entry goes to the first Fluid group. The read below asks for Fluid 2, so
    // it finds Density only if the group just added is that first one.
    show("add global entry without Id",
         doc.iAdd_GlobalParameterGroup_Parameter("Fluid", "Name=Density,Unit=kg/m3", "998.2"));
    fresh();
    result = doc.iRead_GlobalParameterGroup_Parameter("Fluid", 2, "Name=Density", first, second);
    showPair("read global entry", result, first, second);
    show("edit information entry",
         doc.iEdit_SystemInformationGroup_Parameter("Site", 1, "Name=Town", "Z\xfcrich Nord"));
    show("delete program entry", doc.iDelete_ProgramInformationGroup_Parameter("Program", 1, "Name=Name"));
    show("copy structure", doc.iCopy_SystemStructure(1, 2));
    show("edit structure entry", doc.iEdit_SystemStructure_Parameter(2, "Name=Label", "Copy"));

    // The type of the variable picks the overload, where C has a separate function name for float
    // and int. 2.375 is 19/8 and 1.5 is 3/2, both exact in binary; 1.0 / 3.0 and 0.1f are not, so
    // their text depends on how many digits the default form writes.
    const double rounded = 2.375;
    fresh();
    result = doc.iNumber_to_String(rounded, first, 2, false);
    showText("number", result, first);
    // Takes first as the conversion left it, so no fresh() may come between the two.
    show("add rounded entry", doc.iAdd_SystemGroup_Parameter(1, "Pressure", 1, "Name=Rounded", first));
    const float oneAndHalf = 1.5f;
    fresh();
    result = doc.iNumber_to_String(oneAndHalf, first, 3, true);
    showText("float", result, first);
    const double third = 1.0 / 3.0;
    fresh();
    result = doc.iNumber_to_String(third, first);
    showText("double default", result, first);
    const float tenth = 0.1f;
    fresh();
    result = doc.iNumber_to_String(tenth, first);
    showText("float default", result, first);
    const int negative = -42;
    fresh();
    result = doc.iNumber_to_String(negative, first);
    showText("int", result, first);

    // Without this reset, a failing read that leaves its arguments alone would show the text of
    // the -42 conversion as if it had been read from the document.
    fresh();
    result = doc.iRead_SystemGroup_Parameter(1, "Missing", 1, "Name=Max", first, second);
    showPair("read missing group", result, first, second);
    showText("error text", 0, doc.sGetLastErrormsg());

    fresh();
    // Taken after the last edit and before the save, so the printed text and the saved file both
    // reflect the finished document.
    result = doc.iGet_XML_String(first);
    showText("document", result, first);
    show("save", doc.iSave_XML_File("", argv[2]));
    return 0;
}
