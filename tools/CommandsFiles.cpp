// --version, validate and new: the commands about whole documents.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "Commands.h"
#include "Document.h"
#include "Failure.h"
#include "Latin1.h"
#include "NewDocument.h"
#include "Text.h"
#include "VantrelXML.h"

namespace cli {

int runVersion() {
    VantrelXML doc;
    std::cout << doc.sget_VantrelXML_Version() << '\n' << "schema version " << doc.sget_XSD_Version() << '\n';
    return kOk;
}

int runValidate(const std::vector<std::string>& files) {
    int status = kOk;
    for (const std::string& file : files) {
        VantrelXML doc;
        const LoadResult r = tryLoad(doc, file);
        if (r.code == 1) {
            std::cout << oneLine(file) << ": valid\n";
        } else if (r.loaded) {
            // The report: a heading and one line per part, "Part:VERDICT".
            std::cout << oneLine(file) << ": not valid\n";
            std::istringstream report(r.report);
            for (std::string line; std::getline(report, line);)
                if (!line.empty()) std::cout << "  " << line << '\n';
            status = std::max<int>(status, kNotValid);
        } else {
            std::cerr << "vantrelxml: " << oneLine(fileProblem(file, r.code, r.reason)) << '\n';
            status = kFileError;
        }
    }
    return status;
}

int runNew(const std::string& file, bool force, const std::string& toolType) {
    if (toolType.empty()) throw Failure(kUsage, "the tool group type must not be empty");
    if (!isUtf8(toolType)) throw Failure(kUsage, "the tool group type is not valid UTF-8");
    for (char c : toolType)
        if (static_cast<unsigned char>(c) < 0x20)
            throw Failure(kUsage, "the tool group type holds a control character");
    std::error_code error;
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        throw Failure(kFileError, file + " exists (use --force to replace it)");
    const std::string text = vantrelxml_new::newDocumentText(toolType);
    VantrelXML doc;
    const int code = doc.iLoad_XML_String(text);
    if (code != 1) throw Failure(kFileError, "cannot make a new document: " + meaning(code));
    return statusFor(save(doc, file), file);
}

}  // namespace cli
