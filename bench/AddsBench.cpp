// SPDX-License-Identifier: MIT
// Building a document one add at a time: n adds of system groups to one
// structure, and n adds of structures to one document, at n and at n / 10.
// The per-add cost at 10x the records shows whether adds grow with the list.
#include <malloc.h>

#include <optional>
#include <string>

#include "Registrations.h"

namespace bench {
namespace {

const char* const kStart =
    "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\"><Vantrel:SystemToolGroup TypeOfGroup=\"T\"/>"
    "<Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>"
    "<Vantrel:SystemStructure Id=\"1\"><Vantrel:SystemBlock/><Vantrel:ControlBlock/><Vantrel:ResultBlock/>"
    "</Vantrel:SystemStructure></Vantrel:SystemTool>";

template <class Add>
void addMany(benchmark::State& state, int count, Add add) {
    std::optional<VantrelXML> x;
    for (auto _ : state) {
        // Releasing the previous object and loading the start document are
        // not the adds' cost. The heap gives its free memory back first, so
        // that the adds at either count take their memory from fresh pages:
        // otherwise the shorter run would live in memory left over from
        // earlier benchmarks and the longer one would not.
        state.PauseTiming();
        x.reset();
#if !defined(_WIN32)  // (the Windows heap has no such call)
        ::malloc_trim(0);
#endif
        x.emplace();
        if (x->iLoad_XML_String(kStart) != 1) state.SkipWithError("the start document does not load");
        state.ResumeTiming();
        for (int i = 0; i < count; ++i)
            if (add(*x, i) != 1) state.SkipWithError("an add failed");
    }
}

int addSystemGroup(VantrelXML& x, int i) { return x.iAdd_SystemGroup(1, "Group", i + 1); }
int addStructure(VantrelXML& x, int i) { return x.iAdd_SystemStructure(i + 2); }

}  // namespace

std::vector<Comparison> registerAdds(Workload& w) {
    const int many = w.sizes().addCount;
    const int few = many / 10;
    for (int count : {few, many}) {
        const std::string n = std::to_string(count);
        benchmark::RegisterBenchmark(("adds/SystemGroup/" + n).c_str(),
                                     [count](benchmark::State& s) { addMany(s, count, addSystemGroup); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("adds/SystemStructure/" + n).c_str(),
                                     [count](benchmark::State& s) { addMany(s, count, addStructure); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    const std::string manyText = std::to_string(many), fewText = std::to_string(few);
    std::vector<Comparison> out;
    for (const char* kind : {"SystemGroup", "SystemStructure"}) {
        const std::string prefix = std::string("adds/") + kind + "/";
        out.push_back({"iAdd_" + std::string(kind) + ", per add at " + manyText + " vs " + fewText,
                       prefix + manyText,
                       {prefix + fewText},
                       10.0,
                       "per add at a tenth",
                       1.5});
        Comparison total{manyText + " iAdd_" + kind + " calls", prefix + manyText, {}, 1.0, "one second", 0.5};
        total.fixedBaselineSeconds = 1.0;
        out.push_back(total);
    }
    return out;
}

}  // namespace bench
