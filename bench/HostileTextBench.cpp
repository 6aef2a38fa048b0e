// SPDX-License-Identifier: MIT
// Loading a hostile text: a root with 100,000 namespace declarations (1.7 MB).
// The library checks every attribute of an element against the others and
// resolves prefixes through the declarations in force; both must stay
// linear, so its load is compared with pugixml's parse of the same text.
#include <string>

#include "Registrations.h"

namespace bench {
namespace {

std::string manyDeclarationsDocument(int declarations) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vantrel:SystemTool";
    for (int i = 0; i < declarations; ++i)
        text += " xmlns:p" + std::to_string(i) + "=\"urn:p" + std::to_string(i) + "\"";
    text +=
        " xmlns:Vantrel=\"http://vantrel.org/Vantrel\">"
        "<Vantrel:SystemToolGroup TypeOfGroup=\"T\"><Vantrel:Parameter Name=\"a\">1</Vantrel:Parameter>"
        "</Vantrel:SystemToolGroup><Vantrel:GlobalParameter/><Vantrel:ProgramInformation/>"
        "<Vantrel:SystemInformation/><Vantrel:SystemStructure Id=\"1\"><Vantrel:SystemBlock/>"
        "<Vantrel:ControlBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure></Vantrel:SystemTool>\n";
    return text;
}

}  // namespace

std::vector<Comparison> registerHostileTexts(Workload&) {
    constexpr int kDeclarations = 100000;
    // Shared by the two benchmarks, which run after this function returns.
    auto text = std::make_shared<const std::string>(manyDeclarationsDocument(kDeclarations));

    benchmark::RegisterBenchmark("load-xmlns/vantrel", [text](benchmark::State& s) {
        VantrelXML x;
        for (auto _ : s) {
            if (x.iLoad_XML_String(*text) != 1) s.SkipWithError("iLoad_XML_String failed");
        }
        s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * text->size()));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("load-xmlns/pugixml", [text](benchmark::State& s) {
        pugi::xml_document doc;
        for (auto _ : s) {
            if (!doc.load_buffer(text->data(), text->size())) s.SkipWithError("load_buffer failed");
        }
        s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations() * text->size()));
    })->Unit(benchmark::kMillisecond);

    return {{"load of 100,000 xmlns declarations (iLoad_XML_String)",
             "load-xmlns/vantrel",
             {"load-xmlns/pugixml"},
             1.0,
             "pugixml load_buffer",
             0.0}};
}

}  // namespace bench
