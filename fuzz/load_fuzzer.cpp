// SPDX-License-Identifier: MIT
// Loads arbitrary text as a document. Whatever loads (valid or not) is walked
// through every read method, saved as text and loaded again: the saved text
// must load with the same verdict, answer every read method alike and save
// to the same text. Then random changes through the public methods are made
// on what loaded, and the changed document must round-trip as well. Text
// that does not load must leave the object as it was. Every saved text must
// be well-formed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Check.h"
#include "DocumentTranscript.h"
#include "RandomDocument.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"
#include "WellFormedOutput.h"

namespace {

using fuzzing::check;
using testing_support::transcriptOf;
using testing_support::TranscriptOptions;

TranscriptOptions walkOptions(bool foldEmptySequences = false) {
    TranscriptOptions options;
    options.maxPerList = 12;  // big lists add time, not paths
    options.foldEmptySequences = foldEmptySequences;
    return options;
}

// The random changes assume distinct structure Ids (see RandomDocument).
bool structureIdsDistinct(VantrelXML& x) {
    std::vector<int> ids;
    for (int i = 0, n = x.iNumberOf_SystemStructure(); i < n; ++i) {
        int id = 0;
        x.iGetAttribute_SystemStructure(i, id);
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

std::uint32_t seedOf(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}

// The first line where two transcripts part, with its neighbours.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i);
    return "at byte " + std::to_string(i) + ":\n" + a.substr(from, 300) + "\n--- versus:\n" + b.substr(from, 300);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    VantrelXML x;
    const int loaded = x.iLoad_XML_String(text);
    // Testing a text gives the verdict loading gives, without loading it.
    VantrelXML tester;
    const int tested = tester.iIsValid_XML_String(text);
    std::string none;
    check(tester.iGet_XML_String(none) == -10003, "testing a text loaded it");

    check(vantrelxml::lastLoadFailure(x).code == (loaded == 1 || loaded == -10000 ? 0 : loaded),
          "the load failure does not tell the load's result");
    if (loaded != 1 && loaded != -10000) {
        check(loaded == -10001 || loaded == -10002 || loaded == -10005, "unknown load result");
        check(tested == loaded, "test and load disagree on a failed text");
        // A failed load keeps the previous document: load a good one, then
        // the bad text again.
        VantrelXML y;
        y.iLoad_XML_String(
            "<V:SystemTool xmlns:V='http://vantrel.org/Vantrel'><V:SystemToolGroup TypeOfGroup='T'/>"
            "<V:GlobalParameter/><V:ProgramInformation/><V:SystemInformation/>"
            "<V:SystemStructure Id='4'><V:SystemBlock/><V:ControlBlock/><V:ResultBlock/></V:SystemStructure>"
            "</V:SystemTool>");
        std::string before, after;
        y.iGet_XML_String(before);
        check(y.iLoad_XML_String(text) == loaded, "the same text loads differently the second time");
        y.iGet_XML_String(after);
        check(before == after, "a failed load changed the document", before, after);
        return 0;
    }
    check(tested == loaded, "test and load disagree");

    // Faults come exactly with a verdict of "not valid", and every record
    // that came from the text has a place inside it.
    const std::vector<vantrelxml::Fault> faults = vantrelxml::faults(x);
    check(faults.empty() == (loaded == 1), "faults and verdict disagree");
    const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const vantrelxml::Fault& f : faults)
        check(f.line >= 1 && f.line <= lines && f.column >= 1 && !f.message.empty(), "a fault placed outside the text",
              f.address + ": " + f.message + " at " + std::to_string(f.line) + ":" + std::to_string(f.column));

    const std::string first = transcriptOf(x, walkOptions());
    std::string saved;
    check(x.iGet_XML_String(saved) == loaded, "saving gives another verdict than loading");
    fuzzing::checkSavedTextIsWellFormed(text, saved);

    VantrelXML reloaded;
    const int again = reloaded.iLoad_XML_String(saved);
    check(again == loaded, "a saved document does not load back with its verdict", text, saved);
    const std::string second = transcriptOf(reloaded, walkOptions());
    check(first == second, "a saved document answers differently after reloading", firstDifference(first, second));

    std::string savedAgain;
    reloaded.iGet_XML_String(savedAgain);
    check(saved == savedAgain, "saving a reloaded document gives another text", saved, savedAgain);

    if (!structureIdsDistinct(reloaded)) return 0;
    testing_support::RandomDocument(seedOf(data, size)).run(reloaded, 40);
    const std::string changed = transcriptOf(reloaded, walkOptions(true));
    std::string changedText;
    const int verdict = reloaded.iGet_XML_String(changedText);
    fuzzing::checkSavedTextIsWellFormed(text, changedText);
    VantrelXML changedBack;
    check(changedBack.iLoad_XML_String(changedText) == verdict, "a changed document does not load back", changedText);
    const std::string changedAgain = transcriptOf(changedBack, walkOptions(true));
    check(changed == changedAgain, "a changed document answers differently after reloading",
          firstDifference(changed, changedAgain));
    std::string changedTextAgain;
    changedBack.iGet_XML_String(changedTextAgain);
    check(changedText == changedTextAgain, "saving a changed document again gives another text", changedText,
          changedTextAgain);
    return 0;
}
