// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <cctype>
#include <cstdlib>
#include <iostream>

#include "Failure.h"
#include "Text.h"

namespace cli {
namespace {

// Defines the tool's subcommands with CLI11, parses the arguments into one shared Options object
// and calls the function for the chosen subcommand. The constructor ties each option to a field;
// run first looks for unknown options, then parses, and dispatch acts on the result. Parse errors
// from CLI11 are reworded and thrown as usage failures that point to the matching help.
// Requirements that depend on another option, such as the arguments that --batch replaces, are
// checked in dispatch after parsing.
const char* const kStatusFooter =
    "FILE '-' is standard input; -o - writes standard output.\n"
    "Exit status: 0 done; 1 document not valid, or no such element or entry;\n"
    "2 usage error, or a file that cannot be read, loaded or written.";

const char* const kAddressFooter =
    "ADDRESS names a group of entries:\n"
    "  tool                                        the system tool group\n"
    "  global=TYPE[:ID]                            a global parameter group\n"
    "  sysinfo=TYPE[:ID]  proginfo=TYPE[:ID]       information groups\n"
    "  structure=ID                                a structure's own entries\n"
    "  structure=ID/system=TYPE[:ID]               a system group\n"
    "  structure=ID/component=TYPE[:ID]/group=TYPE[:ID]\n"
    "  structure=ID/control=TYPE[:ID]/group=TYPE\n"
    "  structure=ID/result=TYPE[:ID]/group=TYPE[:ID]\n"
    "Without :ID the first of the type is meant; \\ quotes a '/', ':' or '\\' in a type.\n"
    "SELECTOR is ITEM[,ITEM], each NAME=VALUE or a bare NAME meaning Name=NAME.\n"
    "Put -- before arguments that begin with '-'.\n"
    "FILE '-' is standard input; -o - writes standard output.\n"
    "Exit status: 0 done; 1 document not valid, or no such element or entry;\n"
    "2 usage error, or a file that cannot be read, loaded or written.";

// Ends with an empty line because the address help is appended straight after it.
const char* const kBatchFooter =
    "--batch BATCH: one change a line, its words as on the command line (quote with ' or\n"
    "\", \\ escapes); blank lines and lines beginning with # are skipped. A line may begin\n"
    "with set, add or delete, so one file mixes them (as for apply). All changes are\n"
    "made and saved once, or, when one fails, none.\n\n";

const char* const kRecordFooter =
    "ADDRESS names a record:\n"
    "  structure=ID   global=TYPE:ID   sysinfo=TYPE:ID   proginfo=TYPE:ID\n"
    "  structure=ID/system=TYPE:ID     structure=ID/component=TYPE:ID[/group=TYPE[:ID]]\n"
    "  structure=ID/control=TYPE:ID[/group=TYPE]\n"
    "  structure=ID/result=TYPE:ID[/group=TYPE:ID]\n"
    "Exit status: 0 done; 1 document not valid, or no such element;\n"
    "2 usage error, a record that exists already or cannot be made, or a file that\n"
    "cannot be read, loaded or written.";

// A value that begins with '-' but is a number, which CLI11 takes as a value.
bool isNumber(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end && *end == '\0' && end != text.c_str();
}

// The argument CLI11 names in "The following argument(s) was/were not
// expected: A B" (listed last first).
std::string firstExtra(const std::string& message) {
    const std::size_t colon = message.rfind(": ");
    // Without ": " the whole message is searched. With "...: B A" the last word, A, is the
    // argument typed first.
    std::string list = colon == std::string::npos ? message : message.substr(colon + 2);
    const std::size_t space = list.rfind(' ');
    return space == std::string::npos ? list : list.substr(space + 1);
}

}  // namespace

// The parent app owns the returned subcommand, so the pointer must not be deleted. Calling footer
// again on it replaces the text set here.
CLI::App* CommandLine::subcommand(const char* name, const char* about, const char* footer) {
    CLI::App* sub = m_app.add_subcommand(name, about);
    sub->footer(footer);
    return sub;
}

// CLI11 keeps references to the fields of o and fills them during parsing, so o must outlive the
// parse. Several subcommands share a field; that works because at most one subcommand is accepted
// per call.
CommandLine::CommandLine(Options& o) : m_o(o), m_app("Reads, checks and changes tool set-up documents.", "vantrelxml") {
    m_app.footer(kStatusFooter);
    // Zero is allowed so that --version can stand alone; dispatch refuses a call with neither.
    m_app.require_subcommand(0, 1);
    m_app.get_formatter()->column_width(26);
    m_app.add_flag("-V,--version", m_version, "print the tool's, the library's and the schema's versions");

    // The empty type name keeps CLI11's type label out of the help text.
    auto fileArgument = [&](CLI::App* sub) {
        sub->add_option("FILE", o.file, "the document ('-': standard input)")->required()->type_name("");
    };
    auto outputOption = [&](CLI::App* sub, const char* what) {
        sub->add_option("-o,--output", o.output, what)->option_text("OUT");
    };

    CLI::App* validate = subcommand("validate", "check documents; report and locate every fault", kStatusFooter);
    validate->add_option("FILE", o.files, "the documents ('-': standard input)")->required()->type_name("");
    CLI::Option* quiet = validate->add_flag("-q,--quiet", o.quiet, "print nothing; answer by the exit status");
    // --quiet prints nothing, --json a document: asking for both is a mistake.
    validate->add_flag("--json", o.json, "write one JSON document")->excludes(quiet);
    // The check lets 0 through and turns negative numbers into a parse error.
    validate->add_option("--max-faults", o.maxFaults, "print the first N located faults of each file, then the count")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    validate->add_flag("--report", o.report, "print the library's validity report ahead of the located faults");
    // Replaces the general footer given above, since these statuses cover several files.
    validate->footer("Exit status: 0 all valid; 1 some not valid; 2 some could not be read or loaded.");

    CLI::App* show = subcommand("show", "print an outline of documents", kStatusFooter);
    show->add_option("FILE", o.files, "the documents ('-': standard input)")->required()->type_name("");
    show->add_flag("-e,--entries", o.entries, "list every entry with its attributes and value");
    show->add_flag("--json", o.json, "write one JSON document (with every entry)");

    CLI::App* get = subcommand("get", "print one entry's value, or all entries of a group", kAddressFooter);
    fileArgument(get);
    get->add_option("ADDRESS", o.address, "the group (see below)")->required()->type_name("");
    // Not required: an empty selector is how a request for the whole group arrives.
    get->add_option("SELECTOR", o.selector, "the entry (all entries when left out or '*')")->type_name("");
    CLI::Option* withAttributes =
        get->add_flag("-a,--attributes", o.withAttributes, "print the entry's attributes before its value");
    // The JSON entry always holds its attributes: asking for both is a mistake.
    get->add_flag("--json", o.json, "write one JSON document")->excludes(withAttributes);

    const std::string entryFooter = std::string(kBatchFooter) + kAddressFooter;
    // Builds set, add and delete, which differ in their second positional and in whether they take
    // a value. ADDRESS and the rest are not marked required, because --batch stands in for them;
    // dispatch demands them when no batch is given. secondTarget must be a field of o, since CLI11
    // writes to it after the constructor has returned.
    auto editCommand = [&](const char* name, const char* about, const char* second, const char* secondHelp,
                           std::string& secondTarget, bool withValue) {
        CLI::App* sub = m_app.add_subcommand(name, about);
        sub->footer(entryFooter);
        fileArgument(sub);
        sub->add_option("ADDRESS", o.address, "the group (see below)")->type_name("");
        sub->add_option(second, secondTarget, secondHelp)->type_name("");
        if (withValue) sub->add_option("VALUE", o.value, "the value")->type_name("");
        sub->add_option("--batch", o.batch, "read the changes from BATCH, one a line ('-': standard input)")
            ->option_text("BATCH");
        outputOption(sub, "save the changed document to OUT instead of FILE");
    };
    editCommand("set", "change the value of an entry", "SELECTOR", "the entry", o.selector, true);
    editCommand("add", "append an entry to a group", "ATTRIBUTES", "NAME=VALUE[,NAME=VALUE...]", o.attributes, true);
    // No VALUE is registered here, so one typed after the selector is reported as unexpected.
    editCommand("delete", "remove an entry from a group", "SELECTOR", "the entry", o.selector, false);

    CLI::App* table = subcommand("table", "print the cells of a result group as a table", kStatusFooter);
    fileArgument(table);
    table->add_option("ADDRESS", o.address, "structure=ID/result=TYPE[:ID]/group=TYPE[:ID]")->required()->type_name("");
    table->add_flag("--csv", o.csv, "write CSV (RFC 4180) instead of aligned columns");
    table->add_flag("--json", o.json, "write one JSON document");
    outputOption(table, "write the table to OUT instead of standard output");

    CLI::App* create = subcommand("new", "write a minimal valid document", kStatusFooter);
    // The same field as the input document elsewhere, but here it names the file to be written.
    create->add_option("FILE", o.file, "the new document ('-': standard output)")->required()->type_name("");
    create->add_flag("-f,--force", o.force, "replace FILE if it exists");
    // The default shown in the help is read from o.toolType at this moment, so it has to be set
    // before the constructor runs.
    create->add_option("--tool-type", o.toolType, "type of the system tool group")
        ->capture_default_str()
        ->type_name("TYPE");

    // Both take the same arguments and differ only in name and description; the first letter, 'c'
    // or 'r', picks the text.
    for (const char* name : {"create", "remove"}) {
        CLI::App* sub = subcommand(name,
                                   name[0] == 'c' ? "add a record (structure, element or group) to a document"
                                                  : "delete a record and everything in it from a document",
                                   kRecordFooter);
        fileArgument(sub);
        sub->add_option("ADDRESS", o.address, "the record (see below)")->required()->type_name("");
        outputOption(sub, "save the changed document to OUT instead of FILE");
    }

    CLI::App* copy = subcommand("copy-structure", "copy a structure, with all it holds, under a new Id", kStatusFooter);
    fileArgument(copy);
    copy->add_option("FROM", o.from, "the Id of the structure to copy")->required()->type_name("");
    copy->add_option("TO", o.to, "the Id of the copy")->required()->type_name("");
    outputOption(copy, "save the changed document to OUT instead of FILE");

    CLI::App* format = subcommand("format", "rewrite a document in the form the library saves", kStatusFooter);
    fileArgument(format);
    CLI::Option* check = format->add_flag("--check", o.check, "change nothing; exit 1 when FILE is not in that form");
    outputOption(format, "write the formatted document to OUT instead of FILE");
    // outputOption returns nothing, so the option is looked up by name. This must come after the
    // call that adds it, because get_option throws for an unknown name.
    format->get_option("--output")->excludes(check);  // --check writes nothing
    format->footer(
        "Exit status: 0 done (or, with --check, already formatted); 1 not formatted (--check),\n"
        "or not valid; 2 usage error, or a file that cannot be read, loaded or written.");

    CLI::App* diff = subcommand("diff", "list the differences between two documents by address", kStatusFooter);
    diff->add_option("FILES", o.files, "the two documents A and B (one of them may be '-')")->required()->type_name("");
    CLI::Option* diffJson = diff->add_flag("--json", o.json, "write one JSON document");
    // A flag here, stored in changeFile: it selects the output form, whereas --batch of set, add
    // and delete names an input file.
    diff->add_flag("--batch", o.changeFile, "write the differences as a change file for apply")->excludes(diffJson);
    diff->footer("Exit status: 0 equal; 1 different; 2 usage error, or a file that cannot be read or loaded.");

    CLI::App* apply = subcommand("apply", "make every change of a change file, or none", kStatusFooter);
    fileArgument(apply);
    // Fills the same field as --batch of set, add and delete, but as a required positional.
    apply->add_option("CHANGES", o.batch, "the change file ('-': standard input)")->required()->type_name("");
    outputOption(apply, "save the changed document to OUT instead of FILE");
    apply->footer(
        std::string("CHANGES: one change a line, 'set ADDRESS SELECTOR VALUE', 'add ADDRESS ATTRIBUTES VALUE',\n"
                    "'delete ADDRESS SELECTOR', 'create RECORD' or 'remove RECORD' (what diff --batch\n"
                    "writes), words as on the command line (quote with ' or \", \\\n"
                    "escapes); blank lines and lines beginning with # are skipped. The same lines serve\n"
                    "--batch of set, add and delete. All changes are made and saved once, or none.\n\n") +
        kAddressFooter);

    CLI::App* help = subcommand("help", "print the help of the tool or of one subcommand", kStatusFooter);
    // Optional; an empty topic prints the help of the tool itself.
    help->add_option("SUBCOMMAND", m_helpTopic, "the subcommand")->type_name("");
}

// Gives the help text for a subcommand name, or for the tool when topic is empty. A name that
// matches no subcommand is a usage failure.
std::string CommandLine::help(const std::string& topic) {
    // The formatter, not App::help, which would describe the subcommand
    // being run ("help") instead of the tool.
    if (topic.empty()) return m_app.get_formatter()->make_help(&m_app, m_app.get_name(), CLI::AppFormatMode::Normal);
    // With an empty filter get_subcommands returns all registered subcommands; without an argument
    // it returns those found on the command line.
    for (CLI::App* sub : m_app.get_subcommands({}))
        if (sub->get_name() == topic) return sub->help("vantrelxml");
    throw Failure(kUsage, "unknown subcommand '" + topic + "' (see 'vantrelxml help')");
}

// Scans the raw arguments before CLI11 does, so that a mistyped option is reported by name, ahead
// of complaints such as a missing argument. It stores nothing and returns quietly when the
// arguments are left for CLI11 to judge.
void CommandLine::rejectUnknownOptions(int argc, char** argv) const {
    const CLI::App* sub = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // What follows "--" is positional, even if it begins with '-'.
        if (arg == "--") return;
        if (!sub) {
            // Options ahead of the subcommand belong to the tool and are left to CLI11.
            if (arg.empty() || arg[0] == '-') continue;
            for (const CLI::App* s : m_app.get_subcommands({}))
                if (s->get_name() == arg) sub = s;
            if (!sub) return;  // CLI11 names the unknown subcommand
            continue;
        }
        // A lone "-" means a standard stream and "-5" may be a value, so neither is treated as an
        // option.
        if (arg.size() < 2 || arg[0] != '-' || isNumber(arg)) continue;
        const bool longForm = arg[1] == '-';
        // "--output=x" is looked up as "--output" and "-oOUT" as "-o". For joined short flags only
        // the first letter is checked here; CLI11 handles the rest.
        const std::string name = longForm ? arg.substr(0, arg.find('=')) : arg.substr(0, 2);
        if (name == "-h" || name == "--help") continue;
        bool known = false;
        for (const CLI::Option* option : sub->get_options())
            if (option->check_name(name)) known = true;
        if (!known)
            throw Failure(kUsage, "unknown option '" + arg + "' for " + sub->get_name() +
                                      " (put -- before a value that begins with '-')");
    }
}

// Returns the exit status of the help or of the subcommand. The specific catch clauses must stay
// above ParseError, their common base, because the first matching clause wins.
int CommandLine::run(int argc, char** argv) {
    rejectUnknownOptions(argc, argv);
    try {
        m_app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // A request for help arrives as an exception; exit prints the text and returns its status.
        return m_app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return m_app.exit(e);
    } catch (const CLI::ExtrasError& e) {
        const std::string extra = firstExtra(e.what());
        const std::vector<CLI::App*> parsed = m_app.get_subcommands();
        // With no subcommand recognised, the stray word stood where its name belongs.
        if (parsed.empty()) throw Failure(kUsage, "unknown subcommand '" + extra + "' (see 'vantrelxml help')");
        throw Failure(kUsage, "unexpected argument '" + extra + "' for " + parsed[0]->get_name() +
                                  " (see 'vantrelxml help " + parsed[0]->get_name() + "')");
    } catch (const CLI::RequiredError& e) {
        std::string what = e.what();
        // "FILE is required" becomes "missing FILE"; a message without that phrase is kept as it
        // is.
        const std::size_t is = what.find(" is required");
        if (is != std::string::npos) what = "missing " + what.substr(0, is);
        const std::vector<CLI::App*> parsed = m_app.get_subcommands();
        const std::string topic = parsed.empty() ? "" : " " + parsed[0]->get_name();
        throw Failure(kUsage, lowerFirst(what) + " (see 'vantrelxml help" + topic + "')");
    } catch (const CLI::ExcludesError& e) {
        // CLI11 says "A excludes B": both options, named by their long names.
        std::string what = e.what();
        // " excludes " is 10 characters long, hence the offset: "--json excludes --quiet" becomes
        // "--json and --quiet exclude each other".
        const std::size_t word = what.find(" excludes ");
        if (word != std::string::npos)
            what = what.substr(0, word) + " and " + what.substr(word + 10) + " exclude each other";
        const std::vector<CLI::App*> parsed = m_app.get_subcommands();
        const std::string topic = parsed.empty() ? "" : " " + parsed[0]->get_name();
        throw Failure(kUsage, what + " (see 'vantrelxml help" + topic + "')");
    } catch (const CLI::ParseError& e) {
        // The remaining parse errors, such as a value that fails its check, keep CLI11's wording
        // and point to the general help.
        throw Failure(kUsage, lowerFirst(e.what()) + " (see 'vantrelxml help')");
    }
    // Reached only when parsing succeeded, so the bound fields are filled.
    return dispatch();
}

// Picks the function to run from the parsed state, so it has to be called after a successful
// parse. Its result is the exit status.
int CommandLine::dispatch() {
    // Comes before the subcommand check, so --version works alone and takes precedence when a
    // subcommand is also given.
    if (m_version) return runVersion();
    // Holds one entry at most, as require_subcommand(0, 1) sets the limit.
    const std::vector<CLI::App*> parsed = m_app.get_subcommands();
    if (parsed.empty())
        throw Failure(kUsage,
                      "a subcommand is needed: validate, show, get, set, add, delete, table, new, create, "
                      "remove, copy-structure, format, diff or apply (see 'vantrelxml help')");
    const std::string name = parsed[0]->get_name();
    if (name == "help") {
        std::cout << help(m_helpTopic);
        return kOk;
    }
    // Makes up for the positionals that editCommand leaves optional. The first one missing, in the
    // order of this list, is reported.
    if ((name == "set" || name == "add" || name == "delete") && m_o.batch.empty()) {
        for (const char* positional : {"ADDRESS", "SELECTOR", "ATTRIBUTES", "VALUE"}) {
            // Gives null for a positional the subcommand lacks, such as VALUE for delete, which is
            // then skipped.
            const CLI::Option* option = parsed[0]->get_option_no_throw(positional);
            // Tests whether the argument was given, not whether it is empty, so '' remains a
            // usable VALUE.
            if (option && option->count() == 0)
                throw Failure(kUsage, std::string("missing ") + positional + " (see 'vantrelxml help " + name + "')");
        }
    }
    if (name == "validate") return runValidate(m_o);
    if (name == "show") return runShow(m_o);
    if (name == "get") return runGet(m_o);
    if (name == "set") return runSet(m_o);
    if (name == "add") return runAdd(m_o);
    if (name == "delete") return runDelete(m_o);
    if (name == "table") return runTable(m_o);
    if (name == "new") return runNew(m_o);
    if (name == "create") return runCreate(m_o);
    if (name == "remove") return runRemove(m_o);
    if (name == "copy-structure") return runCopyStructure(m_o);
    if (name == "format") return runFormat(m_o);
    if (name == "apply") return runApply(m_o);
    // Only diff is left at this point. A new subcommand needs its own line above, or it would run
    // as diff.
    return runDiff(m_o);
}

}  // namespace cli
