// SPDX-License-Identifier: MIT
// One entry read deep in a document: in the last of many structures, and in
// the last of many components of a structure. The baseline walks the same
// path directly on a pugixml document of the same file.
#include "PugixmlWalk.h"
#include "Registrations.h"

namespace bench {

// Registers two pairs of benchmarks, each pair reading one entry through the library and through
// the walk helpers, and returns one comparison per pair. The targets are the last items, which a
// scan from the front reaches latest. The lambdas copy the ids, names and positions but hold w and
// doc by reference, so those two must outlive the run.
std::vector<Comparison> registerWalks(Workload& w) {
    const GeneratedDocument& doc = w.walk();
    const DocumentShape& shape = doc.shape;
    // Ids count from 1, so the last structure's Id equals the number of structures; the component
    // and group Ids below follow the same rule.
    const int structureId = shape.structures;
    const int componentId = shape.lastStructureComponents;
    const std::string componentTypeText = componentType(componentId);
    const int groupId = shape.componentGroups;
    const std::string structureEntry = entryName(shape.structureEntries - 1);
    const std::string groupEntry = entryName(shape.groupEntries - 1);
    // Positions count from 0: with 20 entries the last one is at position 19, and its name comes
    // from entryName(19).
    const int structurePosition = shape.structureEntries - 1;
    const int groupPosition = shape.groupEntries - 1;

    // The name must match the text in the comparisons returned below, or evaluate finds no time
    // for it and the comparison is dropped.
    benchmark::RegisterBenchmark("structure entry/vantrel", [&w, &doc, structureId, structureEntry,
                                                             structurePosition](benchmark::State& s) {
        VantrelXML& x = w.vantrel(doc);
        // Built before the loop, so the timing covers the read and not the making of the selector.
        const std::string selector = "Name=" + structureEntry;
        std::string attributes, value;
        for (auto _ : s) {
            attributes.clear();
            // The returned position doubles as the check that the intended entry was found; any
            // other result marks the run as failed.
            if (x.iRead_SystemStructure_Parameter(structureId, selector, attributes, value) != structurePosition)
                s.SkipWithError("wrong entry");
        }
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("structure entry/pugixml", [&w, &doc, structureId, structureEntry,
                                                             structurePosition](benchmark::State& s) {
        const pugi::xml_document& d = w.pugixml(doc);
        std::string attributes, value;
        for (auto _ : s) {
            // readEntry appends to attributes, so without this the string would grow with each
            // iteration and slow the baseline down.
            attributes.clear();
            // A structure that is not found gives a null node, for which readEntry returns -1, and
            // that fails the comparison with the expected position.
            if (walk::readEntry(walk::structure(d, structureId), structureEntry, attributes, value) !=
                structurePosition)
                s.SkipWithError("wrong entry");
        }
    })->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark("component entry/vantrel", [&w, &doc, structureId, componentTypeText, componentId,
                                                             groupId, groupEntry, groupPosition](benchmark::State& s) {
        VantrelXML& x = w.vantrel(doc);
        const std::string selector = "Name=" + groupEntry;
        std::string attributes, value;
        for (auto _ : s) {
            attributes.clear();
            // The address goes down from structure to component to group, each level by Id and the
            // lower two by type text as well.
            if (x.iRead_ComponentGroup_Parameter(structureId, componentTypeText, componentId, kComponentGroupType,
                                                 groupId, selector, attributes, value) != groupPosition)
                s.SkipWithError("wrong entry");
        }
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("component entry/pugixml", [&w, &doc, structureId, componentTypeText, componentId,
                                                             groupId, groupEntry, groupPosition](benchmark::State& s) {
        const pugi::xml_document& d = w.pugixml(doc);
        std::string attributes, value;
        for (auto _ : s) {
            attributes.clear();
            // The whole path is walked again in each iteration, with no node kept from the one
            // before, because the library call also gets the full address each time.
            const pugi::xml_node block = walk::structure(d, structureId).child("Vantrel:SystemBlock");
            const pugi::xml_node component =
                walk::typed(block, "Vantrel:Component", "TypeOfComponent", componentTypeText, componentId);
            const pugi::xml_node group =
                walk::typed(component, "Vantrel:ComponentGroup", "TypeOfGroup", kComponentGroupType, groupId);
            // A miss at any level above carries a null node down to here and ends as -1, so one
            // check covers all the steps.
            if (walk::readEntry(group, groupEntry, attributes, value) != groupPosition) s.SkipWithError("wrong entry");
        }
    })->Unit(benchmark::kMicrosecond);

    const std::string n = std::to_string(structureId);
    // Both goals allow twice the time of the direct walk: 3 us against 2 us gives 1.5 and passes.
    return {
        {"entry of structure " + n + " of " + n,
         "structure entry/vantrel",
         {"structure entry/pugixml"},
         1.0,
         "pugixml walk",
         2.0},
        {"entry of component " + std::to_string(componentId) + " of " + std::to_string(componentId),
         "component entry/vantrel",
         {"component entry/pugixml"},
         1.0,
         "pugixml walk",
         2.0},
    };
}

}  // namespace bench
