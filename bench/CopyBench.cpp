// SPDX-License-Identifier: MIT
// A deep copy of a whole structure: the last structure of the walk
// document (its system block holds every component of the document) copied
// under a new Id and removed again. The baseline does the same on a pugixml
// document of the same file: append_copy of the structure element, then
// remove_child, so each side ends every iteration where it started.
#include "PugixmlWalk.h"
#include "Registrations.h"

namespace bench {

std::vector<Comparison> registerCopies(Workload& w) {
    const GeneratedDocument& doc = w.walk();
    const int sourceId = doc.shape.structures;
    const int copyId = doc.shape.structures + 1;  // an Id no structure has

    benchmark::RegisterBenchmark("structure copy/vantrel", [&w, &doc, sourceId, copyId](benchmark::State& s) {
        VantrelXML& x = w.vantrel(doc);
        for (auto _ : s) {
            if (x.iCopy_SystemStructure(sourceId, copyId) < 0 || x.iDelete_SystemStructure(copyId) < 0)
                s.SkipWithError("copy or delete failed");
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("structure copy/pugixml", [&doc, sourceId](benchmark::State& s) {
        // A document of its own: the shared one is only read by the others.
        pugi::xml_document d;
        if (!d.load_file(doc.path.c_str())) {
            s.SkipWithError("pugixml cannot load the walk document");
            return;
        }
        const pugi::xml_node source = walk::structure(d, sourceId);
        pugi::xml_node root = d.document_element();
        for (auto _ : s) {
            const pugi::xml_node copy = root.append_copy(source);
            if (!copy || !root.remove_child(copy)) s.SkipWithError("copy or remove failed");
        }
    })->Unit(benchmark::kMillisecond);

    return {{"copy of structure " + std::to_string(sourceId) + " (" +
                 std::to_string(doc.shape.lastStructureComponents) + " components) and its removal",
             "structure copy/vantrel",
             {"structure copy/pugixml"},
             1.0,
             "pugixml append_copy + remove_child",
             0.0}};
}

}  // namespace bench
