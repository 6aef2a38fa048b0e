// vantrelxml: command-line access to tool set-up documents.
#include <iostream>

#include "VantrelXML.h"

int main(int argc, char** argv) {
    VantrelXML doc;
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << doc.sget_VantrelXML_Version() << "\n";
        return 0;
    }
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        VantrelXML file;
        const int rc = file.iLoad_XML_File("", argv[i]);
        if (rc == 1) std::cout << argv[i] << ": valid\n";
        else std::cout << argv[i] << ": " << rc << file.sGetLastErrormsg() << "\n";
        if (rc != 1) status = 1;
    }
    return status;
}
