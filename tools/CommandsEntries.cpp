// SPDX-License-Identifier: MIT
// get, set, add and delete: entry operations on an addressed group; the
// three changes one at a time or as a batch saved once.
#include <iostream>
#include <optional>

#include "Address.h"
#include "Batch.h"
#include "Commands.h"
#include "Document.h"
#include "Entries.h"
#include "Failure.h"
#include "Input.h"
#include "Json.h"
#include "Latin1.h"
#include "Resolver.h"
#include "Text.h"
#include "VantrelXML.h"

namespace cli {
namespace {

// Reads and changes the entries of one addressed group. The set, add, delete and apply subcommands
// all go through runEdit, which turns the command line or the batch into checked Change values,
// then loads the document, applies them in order and saves once. A change that fails throws before
// the save, so the target is not written. runGet takes a separate path that resolves the address
// and prints without saving. applyChange runs the same prepare and apply steps on a document its
// caller holds, and leaves saving to that caller.
[[noreturn]] void noEntry(const std::string& selector, const EntryGroup& g) {
    throw Failure(kNotFound, "no entry " + selector + " in " + g.path);
}

void requireAddDelete(const EntryGroup& g) {
    // This one test stands for both operations: `add` is called on the strength of it, so a group
    // that offers `remove` has to offer `add` as well.
    if (!g.remove)
        throw Failure(kUsage,
                      "the entries of a structure can be read and set, but not added or deleted (" + g.path + ")");
}

enum class Edit { Set, Add, Delete, Create, Remove };

// One change, checked before the document is loaded.
struct Change {
    Edit edit;
    Address address;
    std::string item;   // the selector (set, delete) or the attribute text (add)
    std::string value;  // in ISO-8859-1 for the library (set, add)
};

// A batch line may begin with its verb, so one file can mix sets, adds and
// deletes; without one it is a change of the subcommand's kind. No address
// is spelt like a verb.
std::optional<Edit> verbOf(const std::string& word) {
    if (word == "set") return Edit::Set;
    if (word == "add") return Edit::Add;
    if (word == "delete") return Edit::Delete;
    if (word == "create") return Edit::Create;
    if (word == "remove") return Edit::Remove;
    return std::nullopt;
}

// Read looks for a verb in the first word, as batch lines allow; None takes the words as they
// stand, so an ADDRESS typed as "add" after the set subcommand is not swallowed as a verb.
enum class Verbs { Read, None };

Change prepare(std::optional<Edit> given, std::vector<std::string> words, Verbs verbs) {
    const std::optional<Edit> verb = words.empty() || verbs == Verbs::None ? std::nullopt : verbOf(words[0]);
    // With the verb gone both spellings have the same layout: "set A S V" and, under the set
    // subcommand, "A S V" both leave three words with the address at index 0.
    if (verb) words.erase(words.begin());
    if (!verb && !given) throw Failure(kUsage, "a change begins with its verb: set, add, delete, create or remove");
    // A verb in the line wins over the subcommand's kind, so "delete A S" in a batch given to add
    // deletes.
    const Edit edit = verb ? *verb : *given;
    if (edit == Edit::Create || edit == Edit::Remove) {
        if (words.size() != 1)
            throw Failure(kUsage, "a record change needs ADDRESS, got " + std::to_string(words.size()) + " word(s)");
        return Change{edit, parseAddress(words[0], AddressUse::Record), "", ""};
    }
    // Counted after the verb is cut: "add A T" leaves two words where three are wanted and is
    // refused, which also keeps the indexes below in range.
    const std::size_t wanted = edit == Edit::Delete ? 2 : 3;
    if (words.size() != wanted)
        throw Failure(kUsage, std::string("a change needs ") +
                                  (edit == Edit::Set   ? "ADDRESS SELECTOR VALUE"
                                   : edit == Edit::Add ? "ADDRESS ATTRIBUTES VALUE"
                                                       : "ADDRESS SELECTOR") +
                                  ", got " + std::to_string(words.size()) + " word(s)");
    Change c{edit, parseAddress(words[0]), "", ""};
    if (edit == Edit::Add) {
        checkAttributeText(words[1]);
        c.item = words[1];
    } else {
        c.item = selectorText(words[1], false);
    }
    if (edit != Edit::Delete) c.value = valueForLibrary(words[2]);
    return c;
}

void apply(VantrelXML& doc, const Change& c) {
    const Edit edit = c.edit;
    // Records are handled before resolve, which would otherwise have to find the very record that
    // create is about to make.
    if (edit == Edit::Create) return createRecord(doc, c.address);
    if (edit == Edit::Remove) return removeRecord(doc, c.address);
    const Resolved r = resolve(doc, c.address);
    if (edit == Edit::Set) {
        const int code = r.group.edit(c.item, c.value);
        // -10000 is negative too, so it has to be told apart before the next line reports the
        // remaining negative codes as a missing entry.
        if (code == -10000) throw Failure(kUsage, "the value cannot be stored in an entry of " + r.group.path);
        if (code < 0) noEntry(c.item, r.group);
        return;
    }
    requireAddDelete(r.group);
    if (edit == Edit::Add) {
        const int code = r.group.add(c.item, c.value);
        if (code < 0) throw Failure(kUsage, "cannot add the entry to " + r.group.path + ": " + meaning(code));
    } else if (r.group.remove(c.item) < 0) {
        noEntry(c.item, r.group);
    }
}

// The changes of one run: the command line's, or the batch's with each
// failure named by its line. `edit` is the kind of a batch line without a
// verb (none for apply, whose lines all name theirs).
int runEdit(std::optional<Edit> edit, const Options& o) {
    std::vector<std::pair<std::string, Change>> changes;  // where it came from, the change
    if (!o.batch.empty()) {
        if (!o.address.empty() || !o.selector.empty() || !o.attributes.empty() || !o.value.empty())
            throw Failure(kUsage, "--batch takes the changes from BATCH; give no ADDRESS on the command line");
        // One stream cannot supply both: reading the batch would use up the document's input.
        if (isStandardStream(o.batch) && isStandardStream(o.file))
            throw Failure(kUsage, "the document and the batch cannot both be standard input");
        for (const BatchLine& line : readBatch(o.batch)) {
            const std::string where = displayName(o.batch) + ":" + std::to_string(line.number);
            try {
                changes.emplace_back(where, prepare(edit, line.words, Verbs::Read));
            } catch (const Failure& e) {
                throw Failure(e.status(), where + ": " + e.what(), Failure::Place::InFile);
            }
        }
    } else {
        // Laid out like a batch line without its verb. An empty VALUE is still pushed, so setting
        // an entry to "" passes the count of three.
        std::vector<std::string> words{o.address, edit == Edit::Add ? o.attributes : o.selector};
        if (edit != Edit::Delete) words.push_back(o.value);
        changes.emplace_back("", prepare(edit, words, Verbs::None));
    }
    VantrelXML doc;
    load(doc, o.file);
    // Later changes see the earlier ones, so a batch can create a record and then add entries to
    // it.
    for (const auto& [where, change] : changes) {
        try {
            apply(doc, change);
        } catch (const Failure& e) {
            if (where.empty()) throw;
            throw Failure(e.status(), where + ": " + e.what() + " (nothing was saved)", Failure::Place::InFile);
        }
    }
    const std::string target = o.output.empty() ? o.file : o.output;
    return saveChanged(doc, target);
}

}  // namespace

int runGet(const Options& o) {
    const Address address = parseAddress(o.address);
    const bool all = o.selector.empty() || o.selector == "*";
    const std::string selector = all ? "*" : selectorText(o.selector, true);
    VantrelXML doc;
    const LoadResult source = load(doc, o.file);
    const DocumentView view(doc);
    const Resolved r = resolve(doc, address);
    if (all) {
        const EntryList list = listEntries(r.group, &view);
        if (o.json) {
            JsonWriter json(std::cout);
            json.beginObject().field("kind", kindName(address.segments.back().kind)).field("address", r.group.path);
            json.field("separate", list.separate);
            json.key("entries").beginArray();
            for (const Entry& e : list.entries) writeEntryJson(json, e);
            json.endArray().endObject();
        } else {
            // The warning goes to standard error, so standard output holds the entries alone; JSON
            // carries the same fact in `separate`.
            if (!list.separate)
                std::cerr << "vantrelxml: the entries of " << oneLine(r.group.path)
                          << " hold ';' and cannot be told apart; shown joined\n";
            printEntries(std::cout, list, "");
        }
    } else {
        std::string attributes, value;
        if (r.group.read(selector, attributes, value) < 0) noEntry(selector, r.group);
        const Entry entry{attributes, valueToUtf8(value)};
        if (o.json) {
            JsonWriter json(std::cout);
            json.beginObject().field("kind", kindName(address.segments.back().kind)).field("address", r.group.path);
            json.key("entry");
            writeEntryJson(json, entry);
            json.endObject();
        } else if (o.withAttributes) {
            printEntries(std::cout, EntryList{{entry}, true}, "");
        } else {
            std::cout << entry.value << '\n';
        }
    }
    // A document that loads but is not valid still has its entries printed; its validity shows
    // only in the exit status.
    return statusFor(source.code == 1, o.file);
}

int runSet(const Options& o) { return runEdit(Edit::Set, o); }
int runAdd(const Options& o) { return runEdit(Edit::Add, o); }
int runDelete(const Options& o) { return runEdit(Edit::Delete, o); }
int runApply(const Options& o) { return runEdit(std::nullopt, o); }

void applyChange(VantrelXML& doc, const std::vector<std::string>& words) {
    apply(doc, prepare(std::nullopt, words, Verbs::Read));
}

}  // namespace cli
