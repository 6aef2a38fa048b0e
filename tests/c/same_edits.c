// SPDX-License-Identifier: MIT
/* Loads the document named first on the command line, makes a fixed list of
 * edits and reads through the C interface, prints every result, and saves
 * the document to the file named second. same_edits.cpp makes the same calls
 * through the C++ class; the test compares the two outputs and the two
 * saved files. Texts with bytes above 0x7F are ISO-8859-1. */
#include <stdio.h>

#include "vantrelxml_c.h"

// Drives one vx_document through a straight run of calls and turns what each call answers into a
// line of text on stdout. The helpers print the result code beside the texts or Id that the call
// handed out; the result table is printed in place. Later steps build on earlier ones, such as a
// group added before its entries, so the order of calls is part of the output. A failing step is
// printed like any other and the run goes on, so the exit status tells only of wrong arguments or
// a document that could not be created.
static void show(const char *step, int result) { printf("%s %d\n", step, result); }

// The brackets mark where the text starts and ends, so an empty text or a trailing blank still
// shows when outputs are compared.
static void show_text(const char *step, int result, const char *text) { printf("%s %d [%s]\n", step, result, text); }

static void show_pair(const char *step, int result, const char *first, const char *second) {
    printf("%s %d [%s] [%s]\n", step, result, first, second);
}

// Prints type and Id whatever the result is, so the call before it must have set both even when it
// failed.
static void show_typed(const char *step, int result, const char *type, int id) {
    printf("%s %d [%s] %d\n", step, result, type, id);
}

int main(int argc, char **argv) {
    vx_document *doc;
    // These start without a value and are printed after failures too, so the code relies on each
    // call to fill its out-arguments. The program never frees the texts or cells behind the
    // pointers; it frees only doc.
    const char *first;
    const char *second;
    const double *cells;
    int id, rows, columns, r, c, result;

    // Comes before doc exists and before argv[1] and argv[2] are used, so this return has nothing
    // to release.
    if (argc != 3) {
        fprintf(stderr, "usage: %s DOCUMENT SAVED\n", argv[0]);
        return 2;
    }
    doc = vx_document_new();
    if (doc == NULL) return 1;

    show("load", vx_iLoad_XML_File(doc, "", argv[1]));
    show("edit system entry", vx_iEdit_SystemGroup_Parameter(doc, 1, "Pressure", 1, "Name=Max", "12.5"));
    // A hex escape takes in every hex digit that follows it. Here a blank and the closing quote
    // end the two escapes; a letter from a to f right after one would become part of it.
    show("add system entry", vx_iAdd_SystemGroup_Parameter(doc, 1, "Pressure", 1, "Name=Note,Unit=-", "Caf\xe9 \xbd"));
    // The call stands in its own statement because C does not fix the order in which arguments are
    // evaluated: nested inside show_pair, first and second could be read before the call sets
    // them.
    result = vx_iRead_SystemGroup_Parameter(doc, 1, "Pressure", 1, "Name=Note", &first, &second);
    show_pair("read system entry", result, first, second);
    show("delete system entry", vx_iDelete_SystemGroup_Parameter(doc, 1, "Pressure", 1, "Name=Suction"));
    result = vx_iGetAttribute_SystemGroup(doc, 1, 0, &first, &id);
    show_typed("system group 0", result, first, id);

    show("add component", vx_iAdd_Component(doc, 1, "Valve", 3));
    show("add component group", vx_iAdd_ComponentGroup(doc, 1, "Valve", 3, "Geometry", 2));
    show("add component group without Id", vx_iAdd_ComponentGroup_NoGroupId(doc, 1, "Valve", 3, "Seal"));
    show("add component entry",
         vx_iAdd_ComponentGroup_Parameter(doc, 1, "Valve", 3, "Geometry", 2, "Name=Diameter,Unit=mm", "200"));
    show("add component entry without Id",
         vx_iAdd_ComponentGroup_Parameter_NoGroupId(doc, 1, "Valve", 3, "Seal", "Name=Material", "EPDM"));
    show("edit component entry without Id",
         vx_iEdit_ComponentGroup_Parameter_NoGroupId(doc, 1, "Pump", 1, "Curve", "Name=Head,Number=2", "60"));
    // Reads by Id 2 what the edit above addressed by type alone, so the new 60 appears here only
    // if both calls reach the same Curve group.
    result = vx_iRead_ComponentGroup_Parameter(doc, 1, "Pump", 1, "Curve", 2, "Name=Head,Number=2", &first, &second);
    show_pair("read component entry", result, first, second);
    result = vx_iGetAttribute_ComponentGroup(doc, 1, "Pump", 1, 1, &first, &id);
    show_typed("component group 1", result, first, id);
    result = vx_iGetAttribute_ComponentGroup_NoGroupId(doc, 1, "Valve", 3, 1, &first);
    show_text("component group 1 type", result, first);
    show("count component entries without Id", vx_iNumberOf_ComponentGroup_Parameter_NoGroupId(doc, 1, "Pump", 1, "Curve"));
    show("delete component group without Id", vx_iDelete_ComponentGroup_NoGroupId(doc, 1, "Pump", 1, "Rating"));

    // Control, group and entry are added from the outside in, since each call names the parent
    // that the one before it added. Control groups are addressed by type alone.
    show("add control", vx_iAdd_Control(doc, 1, "PID", 2));
    show("add control group", vx_iAdd_ControlGroup(doc, 1, "PID", 2, "Gains"));
    show("add control entry", vx_iAdd_ControlGroup_Parameter(doc, 1, "PID", 2, "Gains", "Name=Kp", "0.8"));
    show("count controls", vx_iNumberOf_Control(doc, 1));
    show("count controls of a type", vx_iNumberOf_Control_ControlType(doc, 1, "PID"));
    result = vx_iGetAttribute_Control(doc, 1, 1, &first, &id);
    show_typed("control 1", result, first, id);

    show("add result cell", vx_iAdd_ResultGroup_Parameter(doc, 1, "Run", 1, "Data", 1, "Row=3,Column=1", "1"));
    result = vx_iGetAllResults(doc, 1, "Run", 1, "Data", 1, &cells, &rows, &columns);
    printf("result table %d %d x %d:", result, rows, columns);
    // The cells lie row after row in one block: with 2 columns, row 1, column 0 is cells[1 * 2 +
    // 0], the third number. With no rows or columns, cells is never read. Seventeen significant
    // digits tell any two different doubles apart.
    for (r = 0; r < rows; ++r)
        for (c = 0; c < columns; ++c) printf(" %.17g", cells[r * columns + c]);
    printf("\n");

    show("edit tool entry",
         vx_iEdit_SystemToolGroup_Parameter(doc, "ToolSetup", "Name=Project", "Kestrel Lane \xc4nderung"));
    show("add global group", vx_iAdd_GlobalParameterGroup(doc, "Fluid", 2));
    show("add global entry without Id",
         vx_iAdd_GlobalParameterGroup_Parameter_NoGroupId(doc, "Fluid", "Name=Density,Unit=kg/m3", "998.2"));
    result = vx_iRead_GlobalParameterGroup_Parameter(doc, "Fluid", 2, "Name=Density", &first, &second);
    show_pair("read global entry", result, first, second);
    show("edit information entry",
         vx_iEdit_SystemInformationGroup_Parameter(doc, "Site", 1, "Name=Town", "Z\xfcrich Nord"));
    show("delete program entry", vx_iDelete_ProgramInformationGroup_Parameter(doc, "Program", 1, "Name=Name"));
    // Copies structure 1 with the edits made so far. The Rounded entry added further down goes to
    // structure 1 alone, and the Label edit to structure 2 alone.
    show("copy structure", vx_iCopy_SystemStructure(doc, 1, 2));
    show("edit structure entry", vx_iEdit_SystemStructure_Parameter(doc, 2, "Name=Label", "Copy"));

    result = vx_iNumber_to_String(doc, 2.375, &first, 2, 0);
    show_text("number", result, first);
    // Uses the text from the conversion just above, so it must run before the next conversion sets
    // first anew.
    show("add rounded entry", vx_iAdd_SystemGroup_Parameter(doc, 1, "Pressure", 1, "Name=Rounded", first));
    result = vx_iNumber_to_String_Float(doc, 1.5f, &first, 3, 1);
    show_text("float", result, first);
    result = vx_iNumber_to_String_NoPrecision(doc, 1.0 / 3.0, &first);
    show_text("double default", result, first);
    result = vx_iNumber_to_String_Float_NoPrecision(doc, 0.1f, &first);
    show_text("float default", result, first);
    result = vx_iNumber_to_String_Int_NoPrecision(doc, -42, &first);
    show_text("int", result, first);

    result = vx_iRead_SystemGroup_Parameter(doc, 1, "Missing", 1, "Name=Max", &first, &second);
    show_pair("read missing group", result, first, second);
    // Must directly follow the failing read, as another call in between could change the last
    // error. The call returns no result code, so a fixed 0 fills that column.
    show_text("error text", 0, vx_sGetLastErrormsg(doc));

    result = vx_iGet_XML_String(doc, &first);
    show_text("document", result, first);
    show("save", vx_iSave_XML_File(doc, "", argv[2]));
    vx_document_free(doc);
    return 0;
}
