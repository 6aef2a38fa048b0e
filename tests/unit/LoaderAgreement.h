// SPDX-License-Identifier: MIT
// Whether the quick loader and the general loader agree on a text, and the
// general loader's two ways with a text (parsed where it lies, or from a
// copy) with each other.
//
// The quick loader either gives up (and the general loader then decides
// alone, so there is nothing to compare) or builds records; in the second
// case the general loader must load the same text too, and the two trees
// must answer every read method alike, give the same validity verdict and
// error text, and save to the same text.
#ifndef VANTRELXML_TESTS_LOADERAGREEMENT_H
#define VANTRELXML_TESTS_LOADERAGREEMENT_H

#include <memory>
#include <string>

#include "DocumentTranscript.h"
#include "document/Access.h"
#include "model/GeneralFormReader.h"
#include "model/PlainFormReader.h"
#include "platform/rwsf/Exception.h"

namespace testing_support {

struct LoaderAgreement {
    bool quickLoaded = false;
    std::string disagreement;  // empty when the loaders agree
};

// Everything a caller can learn of a tree: the verdict, its error text, the
// reads and the saved text.
inline std::string callerView(const Vantrel::SystemTool& tree, TranscriptOptions options) {
    VantrelXML x;
    VantrelXMLAccess::root(x) = tree;
    VantrelXMLAccess::markLoaded(x);
    const int verdict = VantrelXMLAccess::walk(x);
    std::string view = "verdict " + std::to_string(verdict) + " " + VantrelXMLAccess::errorText(x) + "\n";
    std::string saved;
    x.iGet_XML_String(saved);
    view += transcriptOf(x, std::move(options));
    view += "saved:\n" + saved;
    return view;
}

inline LoaderAgreement compareLoaders(const std::string& text, TranscriptOptions options = {}) {
    LoaderAgreement result;
    Vantrel::SystemTool quick;
    const auto loaded = std::make_shared<const Vantrel::LoadedText>(text);
    result.quickLoaded = Vantrel::readPlainForm(loaded, quick);
    if (!result.quickLoaded) {
        // The quick reader writes entries into the text only once it has
        // read all of it: a text it gave up on goes to the general loader
        // as it came.
        if (loaded->view() != text) result.disagreement = "the quick loader gave up on a text it had changed";
        return result;
    }
    Vantrel::SystemTool general;
    try {
        general = Vantrel::readGeneralForm(text);
    } catch (const rwsf::Exception& e) {
        result.disagreement = std::string("the general loader refuses a text the quick one loaded: ") + e.what();
        return result;
    }
    const std::string quickView = callerView(quick, options);
    const std::string generalView = callerView(general, options);
    if (quickView != generalView) {
        std::size_t i = 0;
        while (i < quickView.size() && i < generalView.size() && quickView[i] == generalView[i]) ++i;
        const std::size_t from = i < 200 ? 0 : i - 200;
        result.disagreement = "the loaders part at byte " + std::to_string(i) + "\nquick:\n" +
                              quickView.substr(from, 400) + "\ngeneral:\n" + generalView.substr(from, 400);
    }
    return result;
}

// What the general loader made of a text: the caller's view of the tree,
// or the kind and text of the exception.
inline std::string generalOutcome(const Vantrel::SourceText& text, Vantrel::BlankTextNodes blanks,
                                  const TranscriptOptions& options) {
    try {
        return callerView(Vantrel::readGeneralForm(text, blanks), options);
    } catch (const rwsf::XmlParseException& e) {
        return "not well-formed (at " + std::to_string(e.offset()) + "): " + e.why();
    } catch (const rwsf::Exception& e) {
        return "refused (at " + std::to_string(e.offset()) + "): " + e.why();
    }
}

// The general loader on bytes of its own (parsed where they lie, entries
// written and viewed there, blank text kept as needed) against the same
// loader on a caller's text it only views (parsed from a copy, every blank
// run a node): empty when they agree, else where they part.
inline std::string compareGeneralPaths(const std::string& text, const TranscriptOptions& options = {}) {
    const std::string own =
        generalOutcome(std::make_shared<const Vantrel::LoadedText>(text), Vantrel::BlankTextNodes::AsNeeded, options);
    const std::string viewed =
        generalOutcome(std::make_shared<const Vantrel::LoadedText>(Vantrel::LoadedText::Outside{}, text),
                       Vantrel::BlankTextNodes::Every, options);
    if (own == viewed) return std::string();
    std::size_t i = 0;
    while (i < own.size() && i < viewed.size() && own[i] == viewed[i]) ++i;
    const std::size_t from = i < 200 ? 0 : i - 200;
    return "the general loader's two ways part at byte " + std::to_string(i) + "\nin place:\n" + own.substr(from, 400) +
           "\nfrom a copy:\n" + viewed.substr(from, 400);
}

}  // namespace testing_support

#endif
