// SPDX-License-Identifier: MIT
// The forms people and other tools leave a document in, made from the text
// the library saves: each loads to the same records, by other bytes.
#ifndef VANTRELXML_BENCH_DOCUMENTFORMS_H
#define VANTRELXML_BENCH_DOCUMENTFORMS_H

#include <string>
#include <vector>

#include "Memory.h"
#include "Summary.h"
#include "Workload.h"

namespace bench {

struct DocumentForm {
    std::string name;                         // for people: "single quotes on attributes"
    std::string (*make)(const std::string&);  // the saved text in this form
};

// CRLF and tabs, single quotes, comments, another prefix, the default
// namespace, ISO-8859-1 with two Latin-1 letters, and all of them at once.
const std::vector<DocumentForm>& documentForms();

// For each form of `document`: the first load in a fresh process against
// pugixml load_file of the same file (goal 0.6x) and the peak memory of
// that load against the file size (goal 1.5x), medians of five fresh
// processes each. The files are written beside the document and removed.
void addFormOutcomes(const GeneratedDocument& document, std::vector<Outcome>& outcomes);

}  // namespace bench

#endif
