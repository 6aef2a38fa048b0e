// SPDX-License-Identifier: MIT
#include "Workload.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace bench {

// Every field is set here and in quick(), since the number defaults in the header are zero; a
// field added to Sizes needs a value in both.
Sizes Sizes::full() {
    Sizes s;
    s.largeBytes = 50u * 1000u * 1000u;
    s.validateBytes = 57u * 1000u * 1000u;
    s.validateFaults = 16000;
    s.walkCount = 1000;
    s.bigTable = {100000, 10};
    s.smallTable = {10000, 10};
    s.listLengths = {10, 100, 1000, 10000};
    s.changeListLength = 10000;
    s.wholeDocumentMinTime = 1.0;
    s.addCount = 100000;
    return s;
}

Sizes Sizes::quick() {
    Sizes s;
    s.largeBytes = 2u * 1000u * 1000u;
    s.validateBytes = 2u * 1000u * 1000u;
    s.validateFaults = 600;
    s.walkCount = 100;
    s.bigTable = {10000, 10};
    s.smallTable = {1000, 10};
    s.listLengths = {10, 100, 1000};
    s.changeListLength = 1000;
    s.wholeDocumentMinTime = 0.05;
    s.addCount = 2000;
    return s;
}

// A realistic set-up: many structures, each with system groups, components
// with groups of twenty entries, controls and results with data tables.
DocumentShape largeShape(std::size_t bytes) {
    // The structure count is not set here. The shape describes one structure's contents, and
    // scaledToSize fits it to the byte target.
    DocumentShape shape;
    shape.structureEntries = 12;
    shape.systemGroups = 4;
    shape.components = 24;
    shape.componentGroups = 3;
    shape.groupEntries = 20;
    shape.controls = 4;
    shape.controlGroups = 2;
    shape.controlEntries = 10;
    shape.tables = {{500, 6}, {200, 4}, {50, 2}};
    return scaledToSize(shape, bytes);
}

namespace {

// count structures of modest size; the last one holds count components.
DocumentShape walkShape(int count) {
    DocumentShape shape;
    shape.structures = count;
    shape.structureEntries = 10;
    shape.systemGroups = 2;
    shape.components = 2;
    shape.componentGroups = 2;
    shape.groupEntries = 10;
    shape.controls = 1;
    shape.controlGroups = 1;
    shape.controlEntries = 4;
    shape.tables = {{4, 2}};
    // One count drives both walks: 1000 gives 1000 structures, and 1000 components in the last of
    // them.
    shape.lastStructureComponents = count;
    return shape;
}

DocumentShape tableShape(const Sizes& sizes) {
    DocumentShape shape;
    shape.structures = 1;
    // The order matters: the big table becomes result 1 and the small one result 2.
    shape.tables = {sizes.bigTable, sizes.smallTable};
    return shape;
}

}  // namespace

// The body reads the members because both parameters have been moved from. generate() needs
// m_directory, which the initializer list has already set. If a document fails its check, the
// exception leaves the constructor and no Workload exists.
Workload::Workload(std::string directory, Sizes sizes) : m_directory(std::move(directory)), m_sizes(std::move(sizes)) {
    m_large = generate("large.xml", largeShape(m_sizes.largeBytes));
    m_walk = generate("walk.xml", walkShape(m_sizes.walkCount));
    m_table = generate("table.xml", tableShape(m_sizes));
}

GeneratedDocument Workload::generate(const std::string& name, const DocumentShape& shape) {
    const auto start = std::chrono::steady_clock::now();
    GeneratedDocument document;
    document.path = m_directory + "/" + name;
    document.shape = shape;
    document.bytes = writeDocument(document.path, shape);
    // This copy only proves that the file loads and is destroyed on return, so the first vantrel()
    // call loads the file again. The printed time covers both writing and this check.
    VantrelXML check;
    const int loaded = check.iLoad_XML_File("", document.path);
    // Only 1 passes. A document that loads but is not valid gives -10000 and is rejected as well.
    if (loaded != 1)
        throw std::runtime_error("generated " + document.path + " loads with " + std::to_string(loaded) + ": " +
                                 check.sGetLastErrormsg());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("generated %s: %.1f MB, %d structures, loads valid (%.1f s)\n", document.path.c_str(),
                static_cast<double>(document.bytes) / 1e6, shape.structures, took.count());
    std::fflush(stdout);
    return document;
}

// The cache is keyed by path. The reference stays good while other documents are added, because
// map entries do not move, and ends with release(). Changes made through it are seen by later
// callers.
VantrelXML& Workload::vantrel(const GeneratedDocument& document) {
    std::unique_ptr<VantrelXML>& slot = m_vantrel[document.path];
    if (!slot) {
        // Loading into a local first keeps the slot null when the load throws, so a later call
        // tries again.
        auto loaded = std::make_unique<VantrelXML>();
        if (loaded->iLoad_XML_File("", document.path) != 1)
            throw std::runtime_error("cannot load " + document.path + ": " + loaded->sGetLastErrormsg());
        slot = std::move(loaded);
    }
    return *slot;
}

const pugi::xml_document& Workload::pugixml(const GeneratedDocument& document) {
    std::unique_ptr<pugi::xml_document>& slot = m_pugixml[document.path];
    if (!slot) {
        auto loaded = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result result = loaded->load_file(document.path.c_str());
        if (!result) throw std::runtime_error("pugixml cannot load " + document.path + ": " + result.description());
        slot = std::move(loaded);
    }
    return *slot;
}

// References handed out earlier dangle after this. The paths and shapes in large(), walk() and
// table() stay, and a later request loads the file afresh.
void Workload::release() {
    m_vantrel.clear();
    m_pugixml.clear();
}

}  // namespace bench
