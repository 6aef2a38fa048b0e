// SPDX-License-Identifier: MIT
/* Takes the address of every function of vantrelxml_c.h, so that a
 * declaration without a definition in the shared library fails to link this
 * program, and checks that each address is there and distinct. The names
 * are printed one a line; the C interface test compares them with the
 * header's declarations and with the methods of VantrelXML.h. Compiled as
 * C99 with every warning an error. */
#include <stdio.h>
#include <string.h>

#include "vantrelxml_c.h"

/* Turns each listed function into a pair of name and address at build time, then walks the pairs
   once at run time. One macro makes both halves of a pair from a single token, so a printed name
   cannot drift from the address beside it. main compares each entry with those before it, sends
   problems to stderr and names to stdout, and sums up the outcome in its exit status. None of the
   listed functions is called, so no document and no order of calls is involved. The common pointer
   type lets functions of different signatures share one array. */
typedef void (*any_function)(void);

/* The two members are filled in the order name, address, because the macro's initialiser is
   positional. Swapping the members means swapping the macro's parts too. */
struct function_entry {
    /* Points at a string literal, which lives as long as the program, so nothing has to be copied
       or freed. */
    const char *name;
    /* Only compared, never called. C lets a function pointer be converted to another function
       pointer type and back, but calling through this type without converting back to the real
       signature would be undefined. */
    any_function address;
};

/* The # operator takes the argument's spelling before any macro expansion, so FUNCTION(vx_isValid)
   becomes { "vx_isValid", (any_function)(vx_isValid) }. The name in the output is therefore the
   one written in the table, and a misspelt name stops the build because it has no declaration. */
#define FUNCTION(f) { #f, (any_function)(f) }

/* The addresses are needed in a static initialiser, so each entry leaves a reference that must be
   resolved even though nothing calls the function. That check reaches only the functions listed
   here: one left out goes unnoticed by this program and shows only as a name absent from its
   output. A new function therefore needs its own entry. The order matters only for the order of
   the printed names. */
static const struct function_entry functions[] = {
    /* Handle */
    FUNCTION(vx_document_new),
    FUNCTION(vx_document_free),
    /* Object */
    FUNCTION(vx_sGetLastErrormsg),
    FUNCTION(vx_sget_VantrelXML_Version),
    FUNCTION(vx_sget_XSD_Version),
    /* Loading and testing */
    FUNCTION(vx_iLoad_XML_File),
    FUNCTION(vx_iLoad_XML_String),
    FUNCTION(vx_iIsValid_XML_File),
    FUNCTION(vx_iIsValid_XML_String),
    /* Saving and serialising */
    FUNCTION(vx_iSave_XML_File),
    FUNCTION(vx_iGet_XML_String),
    /* Validity */
    FUNCTION(vx_isValid),
    /* Number to text */
    FUNCTION(vx_iNumber_to_String),
    FUNCTION(vx_iNumber_to_String_Float),
    FUNCTION(vx_iNumber_to_String_NoPrecision),
    FUNCTION(vx_iNumber_to_String_Float_NoPrecision),
    FUNCTION(vx_iNumber_to_String_Int_NoPrecision),
    FUNCTION(vx_remove_trailling_white_char),
    FUNCTION(vx_remove_leading_white_char),
    /* System structures */
    FUNCTION(vx_iNumberOf_SystemStructure),
    FUNCTION(vx_iGetAttribute_SystemStructure),
    FUNCTION(vx_iAdd_SystemStructure),
    FUNCTION(vx_iDelete_SystemStructure),
    FUNCTION(vx_iCopy_SystemStructure),
    FUNCTION(vx_iNumberOf_SystemStructure_Parameter),
    FUNCTION(vx_iRead_SystemStructure_Parameter),
    FUNCTION(vx_iEdit_SystemStructure_Parameter),
    /* System groups */
    FUNCTION(vx_iNumberOf_SystemGroup),
    FUNCTION(vx_iGetAttribute_SystemGroup),
    FUNCTION(vx_iAdd_SystemGroup),
    FUNCTION(vx_iDelete_SystemGroup),
    FUNCTION(vx_iNumberOf_SystemGroup_Parameter),
    FUNCTION(vx_iRead_SystemGroup_Parameter),
    FUNCTION(vx_iEdit_SystemGroup_Parameter),
    FUNCTION(vx_iDelete_SystemGroup_Parameter),
    FUNCTION(vx_iAdd_SystemGroup_Parameter),
    /* Components */
    FUNCTION(vx_iNumberOf_Component),
    FUNCTION(vx_iGetAttribute_Component),
    FUNCTION(vx_iAdd_Component),
    FUNCTION(vx_iDelete_Component),
    /* Component groups */
    FUNCTION(vx_iNumberOf_ComponentGroup),
    FUNCTION(vx_iGetAttribute_ComponentGroup),
    FUNCTION(vx_iGetAttribute_ComponentGroup_NoGroupId),
    FUNCTION(vx_iAdd_ComponentGroup),
    FUNCTION(vx_iAdd_ComponentGroup_NoGroupId),
    FUNCTION(vx_iDelete_ComponentGroup),
    FUNCTION(vx_iDelete_ComponentGroup_NoGroupId),
    /* Component group parameters */
    FUNCTION(vx_iNumberOf_ComponentGroup_Parameter),
    FUNCTION(vx_iNumberOf_ComponentGroup_Parameter_NoGroupId),
    FUNCTION(vx_iRead_ComponentGroup_Parameter),
    FUNCTION(vx_iRead_ComponentGroup_Parameter_NoGroupId),
    FUNCTION(vx_iEdit_ComponentGroup_Parameter),
    FUNCTION(vx_iEdit_ComponentGroup_Parameter_NoGroupId),
    FUNCTION(vx_iDelete_ComponentGroup_Parameter),
    FUNCTION(vx_iDelete_ComponentGroup_Parameter_NoGroupId),
    FUNCTION(vx_iAdd_ComponentGroup_Parameter),
    FUNCTION(vx_iAdd_ComponentGroup_Parameter_NoGroupId),
    /* Controls */
    FUNCTION(vx_iNumberOf_Control),
    FUNCTION(vx_iNumberOf_Control_ControlType),
    FUNCTION(vx_iGetAttribute_Control),
    FUNCTION(vx_iAdd_Control),
    FUNCTION(vx_iDelete_Control),
    /* Control groups */
    FUNCTION(vx_iNumberOf_ControlGroup),
    FUNCTION(vx_iGetAttribute_ControlGroup),
    FUNCTION(vx_iAdd_ControlGroup),
    FUNCTION(vx_iDelete_ControlGroup),
    FUNCTION(vx_iNumberOf_ControlGroup_Parameter),
    FUNCTION(vx_iRead_ControlGroup_Parameter),
    FUNCTION(vx_iEdit_ControlGroup_Parameter),
    FUNCTION(vx_iDelete_ControlGroup_Parameter),
    FUNCTION(vx_iAdd_ControlGroup_Parameter),
    /* Results */
    FUNCTION(vx_iNumberOf_Result),
    FUNCTION(vx_iGetAttribute_Result),
    FUNCTION(vx_iAdd_Result),
    FUNCTION(vx_iDelete_Result),
    /* Result groups */
    FUNCTION(vx_iNumberOf_ResultGroup),
    FUNCTION(vx_iGetAttribute_ResultGroup),
    FUNCTION(vx_iAdd_ResultGroup),
    FUNCTION(vx_iDelete_ResultGroup),
    FUNCTION(vx_iNumberOf_ResultGroup_Parameter),
    FUNCTION(vx_iRead_ResultGroup_Parameter),
    FUNCTION(vx_iEdit_ResultGroup_Parameter),
    FUNCTION(vx_iDelete_ResultGroup_Parameter),
    FUNCTION(vx_iAdd_ResultGroup_Parameter),
    /* Result tables */
    FUNCTION(vx_iGetAllResults),
    FUNCTION(vx_iGetAllResults_FileName),
    /* System tool group */
    FUNCTION(vx_iGetAttribute_SystemToolGroup),
    FUNCTION(vx_iNumberOf_SystemToolGroup_Parameter),
    FUNCTION(vx_iRead_SystemToolGroup_Parameter),
    FUNCTION(vx_iEdit_SystemToolGroup_Parameter),
    FUNCTION(vx_iDelete_SystemToolGroup_Parameter),
    FUNCTION(vx_iAdd_SystemToolGroup_Parameter),
    /* System information groups */
    FUNCTION(vx_iNumberOf_SystemInformationGroup),
    FUNCTION(vx_iGetAttribute_SystemInformationGroup),
    FUNCTION(vx_iAdd_SystemInformationGroup),
    FUNCTION(vx_iDelete_SystemInformationGroup),
    FUNCTION(vx_iNumberOf_SystemInformationGroup_Parameter),
    FUNCTION(vx_iRead_SystemInformationGroup_Parameter),
    FUNCTION(vx_iEdit_SystemInformationGroup_Parameter),
    FUNCTION(vx_iDelete_SystemInformationGroup_Parameter),
    FUNCTION(vx_iAdd_SystemInformationGroup_Parameter),
    /* Program information groups */
    FUNCTION(vx_iNumberOf_ProgramInformationGroup),
    FUNCTION(vx_iGetAttribute_ProgramInformationGroup),
    FUNCTION(vx_iAdd_ProgramInformationGroup),
    FUNCTION(vx_iDelete_ProgramInformationGroup),
    FUNCTION(vx_iNumberOf_ProgramInformationGroup_Parameter),
    FUNCTION(vx_iRead_ProgramInformationGroup_Parameter),
    FUNCTION(vx_iEdit_ProgramInformationGroup_Parameter),
    FUNCTION(vx_iDelete_ProgramInformationGroup_Parameter),
    FUNCTION(vx_iAdd_ProgramInformationGroup_Parameter),
    /* Global parameter groups */
    FUNCTION(vx_iNumberOf_GlobalParameterGroup),
    FUNCTION(vx_iGetAttribute_GlobalParameterGroup),
    FUNCTION(vx_iAdd_GlobalParameterGroup),
    FUNCTION(vx_iDelete_GlobalParameterGroup),
    FUNCTION(vx_iNumberOf_GlobalParameterGroup_Parameter),
    FUNCTION(vx_iNumberOf_GlobalParameterGroup_Parameter_NoGroupId),
    FUNCTION(vx_iRead_GlobalParameterGroup_Parameter),
    FUNCTION(vx_iRead_GlobalParameterGroup_Parameter_NoGroupId),
    FUNCTION(vx_iEdit_GlobalParameterGroup_Parameter),
    FUNCTION(vx_iEdit_GlobalParameterGroup_Parameter_NoGroupId),
    FUNCTION(vx_iDelete_GlobalParameterGroup_Parameter),
    FUNCTION(vx_iDelete_GlobalParameterGroup_Parameter_NoGroupId),
    FUNCTION(vx_iAdd_GlobalParameterGroup_Parameter),
    FUNCTION(vx_iAdd_GlobalParameterGroup_Parameter_NoGroupId),
    /* Building blocks */
    FUNCTION(vx_isvalid),
    FUNCTION(vx_Create_Default_ParameterVector),
    FUNCTION(vx_separate_Parameter_Attributes),
    FUNCTION(vx_iRead_Parameter),
    FUNCTION(vx_iRead_Parameter_NoName2),
    FUNCTION(vx_iRead_Parameter_Selector),
    FUNCTION(vx_iAdd_Parameter),
    FUNCTION(vx_iAdd_Parameter_AttributeName),
    FUNCTION(vx_iEdit_Parameter),
    FUNCTION(vx_iEdit_Parameter_NoName2),
    FUNCTION(vx_iEdit_Parameter_Selector),
    FUNCTION(vx_iDelete_Parameter),
    FUNCTION(vx_iDelete_Parameter_NoName2),
    FUNCTION(vx_iDelete_Parameter_Selector),
    FUNCTION(vx_iSystemGroup_Parameter),
    FUNCTION(vx_underscore_iSystemGroup_Parameter),
    FUNCTION(vx_iComponentGroup_Parameter),
    FUNCTION(vx_iComponentGroup_Parameter_Key1),
    FUNCTION(vx_iControlGroup_Parameter),
    FUNCTION(vx_iResultGroup_Parameter),
    FUNCTION(vx_i2dresult),
    FUNCTION(vx_i2dresult_Double),
};

/* The whole table is gone through even after a failure, so one run reports every problem it can
   find. */
int main(void) {
    /* The division gives the number of entries only because functions is an array here; passed to
       another function it would become a pointer and the result would be wrong. With entries of 16
       bytes, a table of 48 bytes gives 3. No end marker is needed in the table. */
    const size_t count = sizeof functions / sizeof functions[0];
    size_t i, j;
    int failures = 0;
    for (i = 0; i < count; ++i) {
        /* Two entries without an address also compare equal below, so they add three failures in
           all: one each here and one as a pair. */
        if (functions[i].address == NULL) {
            fprintf(stderr, "no address: %s\n", functions[i].name);
            ++failures;
        }
        /* Starting below i compares each pair once and never an entry with itself. For i = 0 the
           loop does not run; for i = 2 it looks at entries 0 and 1. The work grows with the square
           of the table's size, which is of no concern at this length. */
        for (j = 0; j < i; ++j) {
            /* Either match is enough, so an entry pasted twice, equal in both name and address,
               counts once per pair. Equal addresses under different names are caught as well,
               which means that a linker set to fold identical functions into one would make this
               fail. strcmp heeds case, so vx_isValid and vx_isvalid count as different names. */
            if (functions[j].address == functions[i].address || strcmp(functions[j].name, functions[i].name) == 0) {
                fprintf(stderr, "listed twice: %s and %s\n", functions[j].name, functions[i].name);
                ++failures;
            }
        }
        /* Printed for failing entries too, so stdout stays a complete list with one name a line.
           Messages must stay on stderr, or they would be read as names. */
        printf("%s\n", functions[i].name);
    }
    /* The count is reduced to 0 or 1 because many systems keep only the low eight bits of an exit
       status, where 256 failures would look like success. */
    return failures == 0 ? 0 : 1;
}
