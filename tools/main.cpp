// vantrelxml: command-line access to tool set-up documents, built on the
// public methods of the VantrelXML library.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "Address.h"
#include "Commands.h"
#include "Failure.h"
#include "Text.h"

namespace {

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
    "SELECTOR is NAME=VALUE[,NAME=VALUE] (a bare NAME means Name=NAME).\n"
    "Put -- before arguments that begin with '-'.\n"
    "Exit status: 0 done; 1 document not valid, or no such element or entry;\n"
    "2 usage error, or a file that cannot be loaded or written.";

const char* const kStatusFooter =
    "Exit status: 0 done; 1 document not valid, or no such element or entry;\n"
    "2 usage error, or a file that cannot be loaded or written.";

CLI::App* withFile(CLI::App* sub, std::string& file) {
    sub->add_option("FILE", file, "the document")->required()->type_name("");
    return sub;
}

CLI::App* entryCommand(CLI::App& app, const char* name, const char* about, cli::EntryCommand& c) {
    CLI::App* sub = withFile(app.add_subcommand(name, about), c.file);
    sub->add_option("ADDRESS", c.address, "the group (see below)")->required()->type_name("");
    sub->footer(kAddressFooter);
    return sub;
}

void addOutput(CLI::App* sub, cli::EntryCommand& c) {
    sub->add_option("-o,--output", c.output, "save the changed document to OUT instead of FILE")->option_text("OUT");
}

}  // namespace

// Setting up the command line, before the try below, throws only on a fault
// in that set-up (CLI::ConstructionError) or on exhausted memory; both may
// end the program.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    CLI::App app{"Reads, checks and changes tool set-up documents.", "vantrelxml"};
    app.footer(kStatusFooter);
    app.require_subcommand(0, 1);
    app.get_formatter()->column_width(26);
    bool version = false;
    app.add_flag("--version", version, "print the library and schema versions");

    std::vector<std::string> files;
    CLI::App* validate = app.add_subcommand("validate", "check documents and print the report of those not valid");
    validate->add_option("FILE", files, "the documents")->required()->type_name("");
    validate->footer("Exit status: 0 all valid; 1 some not valid; 2 some could not be loaded.");

    std::string file;
    bool entries = false;
    CLI::App* show = withFile(app.add_subcommand("show", "print an outline of the document"), file);
    show->add_flag("-e,--entries", entries, "list every entry with its attributes and value");
    show->footer(kStatusFooter);

    cli::EntryCommand c;
    CLI::App* get = entryCommand(app, "get", "print one entry's value, or all entries of a group", c);
    get->add_option("SELECTOR", c.selector, "the entry (all entries when left out or '*')")->type_name("");
    get->add_flag("-a,--attributes", c.withAttributes, "print the entry's attributes before its value");

    CLI::App* set = entryCommand(app, "set", "change the value of an entry", c);
    set->add_option("SELECTOR", c.selector, "the entry")->required()->type_name("");
    set->add_option("VALUE", c.value, "the new value")->required()->type_name("");
    addOutput(set, c);

    CLI::App* add = entryCommand(app, "add", "append an entry to a group", c);
    add->add_option("ATTRIBUTES", c.attributes, "NAME=VALUE[,NAME=VALUE...]")->required()->type_name("");
    add->add_option("VALUE", c.value, "the entry's value")->required()->type_name("");
    addOutput(add, c);

    CLI::App* del = entryCommand(app, "delete", "remove an entry from a group", c);
    del->add_option("SELECTOR", c.selector, "the entry")->required()->type_name("");
    addOutput(del, c);

    bool csv = false;
    std::string address;
    CLI::App* table = withFile(app.add_subcommand("table", "print the cells of a result group as a table"), file);
    table->add_option("ADDRESS", address, "structure=ID/result=TYPE[:ID]/group=TYPE[:ID]")->required()->type_name("");
    table->add_flag("--csv", csv, "write CSV (RFC 4180) instead of aligned columns");
    table->footer(kStatusFooter);

    bool force = false;
    std::string toolType = "ToolSetup";
    CLI::App* create = withFile(app.add_subcommand("new", "write a minimal valid document"), file);
    create->add_flag("-f,--force", force, "replace FILE if it exists");
    create->add_option("--tool-type", toolType, "type of the system tool group")
        ->capture_default_str()
        ->type_name("TYPE");
    create->footer(kStatusFooter);

    try {
        app.parse(argc, argv);
        if (version) return cli::runVersion();
        if (*validate) return cli::runValidate(files);
        if (*show) return cli::runShow(file, entries);
        if (*get) return cli::runGet(c);
        if (*set) return cli::runSet(c);
        if (*add) return cli::runAdd(c);
        if (*del) return cli::runDelete(c);
        if (*table) return cli::runTable(file, address, csv);
        if (*create) return cli::runNew(file, force, toolType);
        std::cerr << "vantrelxml: a subcommand is needed: validate, show, get, set, add, delete, table or new"
                     " (see --help)\n";
        return cli::kUsage;
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "vantrelxml: " << cli::oneLine(e.what()) << " (see --help)\n";
        return cli::kUsage;
    } catch (const cli::Failure& e) {
        std::cerr << "vantrelxml: " << cli::oneLine(e.what()) << '\n';
        return e.status();
    } catch (const std::exception& e) {
        std::cerr << "vantrelxml: unexpected failure: " << cli::oneLine(e.what()) << '\n';
        return cli::kUsage;
    }
}
