// SPDX-License-Identifier: MIT
/* A C program that knows the library only through its installed header and
 * package: it reads one entry of the document named on the command line,
 * changes it and reads it back. */
#include <stdio.h>
#include <string.h>

#include <vantrelxml_c.h>

int main(int argc, char **argv) {
    vx_document *doc;
    const char *attributes;
    const char *value;
    int result;

    if (argc != 2) {
        fprintf(stderr, "usage: %s DOCUMENT\n", argv[0]);
        return 2;
    }
    doc = vx_document_new();
    if (doc == NULL) return 1;
    if (vx_iLoad_XML_File(doc, "", argv[1]) < 0) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], vx_sGetLastErrormsg(doc));
        vx_document_free(doc);
        return 1;
    }
    result = vx_iEdit_SystemGroup_Parameter(doc, 1, "Pressure", 1, "Name=Max", "12.5");
    if (result >= 0) result = vx_iRead_SystemGroup_Parameter(doc, 1, "Pressure", 1, "Name=Max", &attributes, &value);
    if (result < 0) {
        fprintf(stderr, "failed with %d: %s\n", result, vx_sGetLastErrormsg(doc));
        vx_document_free(doc);
        return 1;
    }
    printf("%s = %s\n", attributes, value);
    vx_document_free(doc);
    return 0;
}
