// get, set, add and delete: one entry operation on the addressed group.
#include <iostream>

#include "Address.h"
#include "Commands.h"
#include "Document.h"
#include "Entries.h"
#include "Failure.h"
#include "Latin1.h"
#include "Resolver.h"
#include "Text.h"
#include "VantrelXML.h"

namespace cli {
namespace {

[[noreturn]] void noEntry(const std::string& selector, const EntryGroup& g) {
    throw Failure(kNotFound, "no entry " + selector + " in " + g.path);
}

// Saves the changed document where the command says and gives the status.
int saveChange(VantrelXML& doc, const EntryCommand& c) {
    const std::string target = c.output.empty() ? c.file : c.output;
    return statusFor(save(doc, target), target);
}

void requireAddDelete(const EntryGroup& g) {
    if (!g.remove)
        throw Failure(kUsage,
                      "the entries of a structure can be read and set, but not added or deleted (" + g.path + ")");
}

}  // namespace

int runGet(const EntryCommand& c) {
    const Address address = parseAddress(c.address);
    const bool all = c.selector.empty() || c.selector == "*";
    const std::string selector = all ? "*" : selectorText(c.selector, true);
    VantrelXML doc;
    const bool valid = load(doc, c.file);
    const Resolved r = resolve(doc, address);
    if (all) {
        const EntryList list = listEntries(r.group);
        if (!list.separate)
            std::cerr << "vantrelxml: the entries of " << oneLine(r.group.path)
                      << " hold ';' and cannot be told apart; shown joined\n";
        printEntries(std::cout, list, "");
    } else {
        std::string attributes, value;
        if (r.group.read(selector, attributes, value) < 0) noEntry(selector, r.group);
        if (c.withAttributes) printEntries(std::cout, EntryList{{{attributes, valueToUtf8(value)}}, true}, "");
        else std::cout << valueToUtf8(value) << '\n';
    }
    return statusFor(valid, c.file);
}

int runSet(const EntryCommand& c) {
    const Address address = parseAddress(c.address);
    const std::string selector = selectorText(c.selector, false);
    const std::string value = valueForLibrary(c.value);
    VantrelXML doc;
    load(doc, c.file);
    const Resolved r = resolve(doc, address);
    const int code = r.group.edit(selector, value);
    if (code == -10000) throw Failure(kUsage, "the value cannot be stored in an entry of " + r.group.path);
    if (code < 0) noEntry(selector, r.group);
    return saveChange(doc, c);
}

int runAdd(const EntryCommand& c) {
    const Address address = parseAddress(c.address);
    checkAttributeText(c.attributes);
    const std::string value = valueForLibrary(c.value);
    VantrelXML doc;
    load(doc, c.file);
    const Resolved r = resolve(doc, address);
    requireAddDelete(r.group);
    const int code = r.group.add(c.attributes, value);
    if (code < 0) throw Failure(kUsage, "cannot add the entry to " + r.group.path + ": " + meaning(code));
    return saveChange(doc, c);
}

int runDelete(const EntryCommand& c) {
    const Address address = parseAddress(c.address);
    const std::string selector = selectorText(c.selector, false);
    VantrelXML doc;
    load(doc, c.file);
    const Resolved r = resolve(doc, address);
    requireAddDelete(r.group);
    if (r.group.remove(selector) < 0) noEntry(selector, r.group);
    return saveChange(doc, c);
}

}  // namespace cli
