// SPDX-License-Identifier: MIT
#include "DocumentForms.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bench {
namespace {

// Built anew, not replaced in place: replacing in place moves the rest of a
// 50 MB text at every one of the 600,000 names.
std::string replacedAll(const std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
        out.append(text, done, at - done);
        out += to;
        done = at + from.size();
    }
    out.append(text, done, std::string::npos);
    return out;
}

std::string crlfAndTabs(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 20);
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            out += "\r\n";
            lineStart = true;
        } else if (lineStart && c == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
            out += '\t';
            ++i;
        } else {
            lineStart = lineStart && c == ' ';
            out += c;
        }
    }
    return out;
}

// Every quote inside a tag becomes an apostrophe (the generated values hold
// none).
std::string singleQuotes(const std::string& text) {
    std::string out = text;
    bool inTag = false;
    for (char& c : out) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (inTag && c == '"') c = '\'';
    }
    return out;
}

// A comment at the top, one before every tenth structure and one before
// every thousandth entry.
std::string withComments(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 100);
    const std::size_t declarationEnd = text.find("?>") + 2;
    out.append(text, 0, declarationEnd);
    out += "\n<!-- Set-up of the test rig, edited by hand. -->";
    std::size_t structures = 0, entries = 0, from = declarationEnd;
    for (;;) {
        const std::size_t at = text.find('<', from);
        if (at == std::string::npos) break;
        out.append(text, from, at - from);
        if (text.compare(at, 25, "<Vantrel:SystemStructure ") == 0 && structures++ % 10 == 0)
            out += "<!-- structure follows -->";
        else if (text.compare(at, 19, "<Vantrel:Parameter ") == 0 && entries++ % 1000 == 0)
            out += "<!-- checked on site -->";
        out += '<';
        from = at + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string prefixRenamed(const std::string& text) {
    return replacedAll(replacedAll(text, "xmlns:Vantrel=", "xmlns:vt="), "Vantrel:", "vt:");
}

std::string defaultNamespace(const std::string& text) {
    return replacedAll(replacedAll(text, "xmlns:Vantrel=", "xmlns="), "Vantrel:", "");
}

// Declared ISO-8859-1, with two Latin-1 letters in the first entry value.
std::string latin1(const std::string& text) {
    std::string out = replacedAll(text, "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    const std::size_t value = out.find("\">", out.find("<Vantrel:Parameter ")) + 2;
    out.insert(value, "\xE9\xFC");
    return out;
}

std::string allAtOnce(const std::string& text) { return prefixRenamed(singleQuotes(withComments(crlfAndTabs(text)))); }

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + path);
    return text.str();
}

}  // namespace

const std::vector<DocumentForm>& documentForms() {
    static const std::vector<DocumentForm> forms = {
        {"CRLF line ends and tab indentation", crlfAndTabs},
        {"single quotes on attributes", singleQuotes},
        {"comments at the top, between structures and entries", withComments},
        {"another prefix (vt:)", prefixRenamed},
        {"the default namespace", defaultNamespace},
        {"declared ISO-8859-1, two Latin-1 letters", latin1},
        {"all of the above but the encoding at once", allAtOnce},
    };
    return forms;
}

namespace {

// Medians of five fresh processes a side, taking turns: the library's and
// pugixml's load times and the library's peak growth, for each text written
// to its own file beside `path` (removed after). With several texts, each
// round loads every one of them, so that all see the same machine.
struct FormRun {
    double libraryMs = 0, pugixmlMs = 0, peakKb = 0;
};

bool measureForms(const std::string& path, const std::vector<const std::string*>& texts, std::vector<FormRun>& runs) {
    constexpr int kRounds = 5;
    std::vector<std::string> paths;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        paths.push_back(path + "." + std::to_string(t) + ".xml");
        std::ofstream out(paths.back(), std::ios::binary);
        out << *texts[t];
        if (!out) throw std::runtime_error("cannot write " + paths.back());
    }
    std::vector<std::vector<LoadMemory>> library(texts.size(), std::vector<LoadMemory>(kRounds)),
        pugixml(texts.size(), std::vector<LoadMemory>(kRounds));
    bool measured = true;
    for (int i = 0; i < kRounds && measured; ++i)
        for (std::size_t t = 0; t < texts.size() && measured; ++t)
            measured = measureLoadMemory("vantrel", paths[t], library[t][i]) &&
                       measureLoadMemory("pugixml", paths[t], pugixml[t][i]);
    for (const std::string& p : paths) std::remove(p.c_str());
    if (!measured) return false;
    auto medianOf = [](const std::vector<LoadMemory>& of, double (*quantity)(const LoadMemory&)) {
        std::vector<double> values;
        for (const LoadMemory& m : of) values.push_back(quantity(m));
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    auto time = [](const LoadMemory& m) { return m.loadMs; };
    auto peak = [](const LoadMemory& m) { return static_cast<double>(m.peakGrowthKb()); };
    runs.assign(texts.size(), FormRun());
    for (std::size_t t = 0; t < texts.size(); ++t) {
        runs[t].libraryMs = medianOf(library[t], time);
        runs[t].pugixmlMs = medianOf(pugixml[t], time);
        runs[t].peakKb = medianOf(library[t], peak);
    }
    return true;
}

bool measureForm(const std::string& path, const std::string& text, FormRun& run) {
    std::vector<FormRun> runs;
    if (!measureForms(path, {&text}, runs)) return false;
    run = runs[0];
    return true;
}

Outcome peakOutcome(const std::string& label, const FormRun& run, std::size_t fileBytes, double goal) {
    Outcome memory;
    memory.label = label;
    memory.ratio = run.peakKb / (static_cast<double>(fileBytes) / 1024.0);
    memory.baselineText = "file size";
    memory.goal = goal;
    memory.detail =
        "peak +" + formatMegabytes(run.peakKb * 1024.0) + " of " + formatMegabytes(static_cast<double>(fileBytes));
    return memory;
}

// A CDATA section (a form only the general loader reads) in the content of
// the first or the last entry: the quick reader gives up at once, or after
// a pass up to it.
std::string cdataIn(const std::string& text, bool last) {
    const std::size_t end = last ? text.rfind("</Vantrel:Parameter>")
                                 : text.find("</Vantrel:Parameter>", text.find("<Vantrel:Parameter"));
    std::string out = text;
    out.insert(end, "<![CDATA[ & more]]>");
    return out;
}

// The median peak growth of five refused loads of `text` in fresh
// processes, written to `path` (removed after); 0 when a probe failed.
double refusedLoadPeakKb(const std::string& path, const std::string& text) {
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + path);
    }
    double peaks[5];
    bool measured = true;
    for (int i = 0; i < 5 && measured; ++i) {
        LoadMemory m;
        measured = measureRefusedLoadMemory(path, m);
        peaks[i] = static_cast<double>(m.peakGrowthKb());
    }
    std::remove(path.c_str());
    if (!measured) return 0;
    std::sort(peaks, peaks + 5);
    return peaks[2];
}

}  // namespace

void addFormOutcomes(const GeneratedDocument& document, std::vector<Outcome>& outcomes) {
    const std::string saved = readWhole(document.path);
    const std::string path = document.path + ".form.xml";
    for (const DocumentForm& form : documentForms()) {
        const std::string text = form.make(saved);
        FormRun run;
        if (!measureForm(path, text, run)) continue;
        Outcome load;
        load.label = "first load, " + form.name;
        load.ratio = run.libraryMs / run.pugixmlMs;
        load.baselineText = "pugixml load_file";
        load.goal = 0.6;
        load.detail = formatSeconds(run.libraryMs / 1000.0) + " vs " + formatSeconds(run.pugixmlMs / 1000.0);
        outcomes.push_back(load);
        outcomes.push_back(peakOutcome("peak memory of that load, " + form.name, run, text.size(), 1.5));
    }

    // What only the general loader reads costs at most a fifth more than
    // the general loader alone: the quick pass gives up where it meets it.
    // The two take turns, so that both see the same machine.
    const std::string early = cdataIn(saved, false), late = cdataIn(saved, true);
    std::vector<FormRun> pair;
    if (!measureForms(path, {&early, &late}, pair)) return;
    const FormRun &alone = pair[0], &after = pair[1];
    Outcome giveUp;
    giveUp.label = "first load, a CDATA section in the last entry (general loader after a quick pass)";
    giveUp.ratio = after.libraryMs / alone.libraryMs;
    giveUp.baselineText = "the same in the first entry (general loader alone)";
    giveUp.goal = 1.2;
    giveUp.detail = formatSeconds(after.libraryMs / 1000.0) + " vs " + formatSeconds(alone.libraryMs / 1000.0) +
                    "; pugixml load_file " + formatSeconds(after.pugixmlMs / 1000.0);
    outcomes.push_back(giveUp);
    outcomes.push_back(
        peakOutcome("peak memory of that load, a CDATA section in the last entry", after, late.size(), 3.0));

    // A document type declaration after the XML declaration: the load is
    // refused; what it held until then.
    std::string doctype = saved;
    doctype.insert(doctype.find('\n') + 1, "<!DOCTYPE Vantrel:SystemTool>\n");
    FormRun refused;
    refused.peakKb = refusedLoadPeakKb(path, doctype);
    if (refused.peakKb > 0)
        outcomes.push_back(
            peakOutcome("peak memory of a refused load, a document type declaration", refused, doctype.size(), 3.0));
}

}  // namespace bench
