// SPDX-License-Identifier: MIT
// Deep copy of a structure: every element below it is copied, so the copy
// shares nothing with the original.
#include "Records.h"

namespace Vantrel {
namespace {

// Copies one node into a new shared node. Records held inside that node are copied as handles and
// still lead to the original's nodes, so the functions below replace them level by level. An
// element list added to a record needs its own step here, or the clone would share it.
template <class Record>
Record copyOf(const Record& r) {
    return Record(std::make_shared<typename std::decay_t<decltype(r.node())>>(r.node()));
}

template <class Record>
std::vector<Record> copiesOf(const std::vector<Record>& list) {
    std::vector<Record> out;
    out.reserve(list.size());
    for (const auto& r : list) out.push_back(copyOf(r));
    return out;
}

Component deepCopy(const Component& c) {
    Component out = copyOf(c);
    out.node().groups = copiesOf(c.node().groups);
    return out;
}

Control deepCopy(const Control& c) {
    Control out = copyOf(c);
    out.node().groups = copiesOf(c.node().groups);
    return out;
}

ResultGroup deepCopy(const ResultGroup& g) {
    ResultGroup out = copyOf(g);
    // An absent sequence stays absent in the copy; a present one gets its own node.
    if (g.node().sequence) out.node().sequence = copyOf(*g.node().sequence);
    return out;
}

Result deepCopy(const Result& r) {
    Result out = copyOf(r);
    if (r.node().sequence) {
        // The sequence is copied before its items are replaced. Assigning into the items of a
        // sequence still shared would change the original's list.
        ResultSequenceType seq = copyOf(*r.node().sequence);
        for (auto& g : seq.node().items) g = deepCopy(g);
        out.node().sequence = seq;
    }
    return out;
}

template <class Record>
std::vector<Record> deepCopies(const std::vector<Record>& list) {
    std::vector<Record> out;
    out.reserve(list.size());
    for (const auto& r : list) out.push_back(deepCopy(r));
    return out;
}

}  // namespace

SystemStructure SystemStructure::clone() const {
    SystemStructure out = copyOf(*this);
    auto& n = out.node();

    // Each block gets its own node before its lists are assigned; the other way round, the
    // assignment would write through the shared handle into the structure being cloned.
    n.systemBlock = copyOf(node().systemBlock);
    n.systemBlock.node().groups = copiesOf(node().systemBlock.node().groups);
    n.systemBlock.node().components = deepCopies(node().systemBlock.node().components);

    n.controlBlock = copyOf(node().controlBlock);
    n.controlBlock.node().items = deepCopies(node().controlBlock.node().items);

    n.resultBlock = copyOf(node().resultBlock);
    if (node().resultBlock.node().sequence) {
        ResultBlockSequenceType seq = copyOf(*node().resultBlock.node().sequence);
        // Reads the handles the new sequence took over, which still lead to the original's items,
        // and puts deep copies in their place.
        seq.node().items = deepCopies(seq.node().items);
        n.resultBlock.node().sequence = seq;
    }
    return out;
}

}  // namespace Vantrel
