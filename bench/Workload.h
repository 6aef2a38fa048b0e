// SPDX-License-Identifier: MIT
// What the benchmarks work on: the generated documents, their shapes, and
// the documents loaded once (by the library and by pugixml) and shared by
// the benchmarks that only read them. Owned by main for the whole run.
#ifndef VANTRELXML_BENCH_WORKLOAD_H
#define VANTRELXML_BENCH_WORKLOAD_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "DocumentGenerator.h"
#include "VantrelXML.h"

namespace bench {

struct Sizes {
    std::size_t largeBytes = 0;       // the load, save and memory document
    int walkCount = 0;                // structures, and components of the last one
    TableShape bigTable, smallTable;  // results 1 and 2 of the table document
    std::vector<int> listLengths;     // entry lists of the keyed reads
    int changeListLength = 0;         // the list edited and deleted in
    double wholeDocumentMinTime = 0;  // seconds each load or save benchmark runs at least
    int addCount = 0;                 // adds of one kind in the longer run (a tenth in the shorter)
    std::size_t validateBytes = 0;    // the valid and the broken document that validate reads
    int validateFaults = 0;           // faults of the broken one

    static Sizes full();
    static Sizes quick();  // a smoke run in seconds
};

// The shape of large.xml, scaled to at least `bytes`.
DocumentShape largeShape(std::size_t bytes);

// A generated document and where it lies.
struct GeneratedDocument {
    std::string path;
    DocumentShape shape;
    std::size_t bytes = 0;
};

class Workload {
public:
    // Writes the documents into `directory` and checks that the library
    // loads each of them as valid; throws std::runtime_error otherwise.
    Workload(std::string directory, Sizes sizes);

    const Sizes& sizes() const { return m_sizes; }
    const std::string& directory() const { return m_directory; }
    const GeneratedDocument& large() const { return m_large; }
    const GeneratedDocument& walk() const { return m_walk; }
    const GeneratedDocument& table() const { return m_table; }

    // The document loaded by the library / by pugixml, loaded on first use.
    VantrelXML& vantrel(const GeneratedDocument& document);
    const pugi::xml_document& pugixml(const GeneratedDocument& document);

    // Drops the loaded documents, to give their memory back.
    void release();

private:
    GeneratedDocument generate(const std::string& name, const DocumentShape& shape);

    std::string m_directory;
    Sizes m_sizes;
    GeneratedDocument m_large, m_walk, m_table;
    std::map<std::string, std::unique_ptr<VantrelXML>> m_vantrel;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> m_pugixml;
};

// The pugixml parse and save settings of every baseline: pugixml's own
// defaults, with the library's two-blank indentation when saving.
constexpr const char* kPugixmlIndent = "  ";

}  // namespace bench

#endif
