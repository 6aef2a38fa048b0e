// SPDX-License-Identifier: MIT
// Mutated documents through both loaders: when the quick loader takes a
// text, the general loader must take it too, and the two trees must give
// the same verdict and error text, answer every read method alike and save
// to the same text. When the quick loader gives up there is nothing to
// compare: the general loader alone decides. Either way, the general loader
// answers alike on bytes of its own (parsed where they lie) and on a
// caller's text (parsed from a copy), and what loaded must save to
// well-formed text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Check.h"
#include "LoaderAgreement.h"
#include "VantrelXML.h"
#include "WellFormedOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    testing_support::TranscriptOptions options;
    options.maxPerList = 12;  // big lists add time, not paths
    const testing_support::LoaderAgreement agreement = testing_support::compareLoaders(text, options);
    fuzzing::check(agreement.disagreement.empty(), "the loaders disagree", text, agreement.disagreement);
    // The general loader gives the same answer on its own bytes, parsed
    // where they lie, as on a caller's text it parses from a copy.
    const std::string paths = testing_support::compareGeneralPaths(text, options);
    fuzzing::check(paths.empty(), "the general loader answers otherwise on its own bytes", text, paths);
    // Whichever loader took it, what loaded saves to well-formed text.
    VantrelXML x;
    const int loaded = x.iLoad_XML_String(text);
    if (loaded == 1 || loaded == -10000) {
        std::string saved;
        x.iGet_XML_String(saved);
        fuzzing::checkSavedTextIsWellFormed(text, saved);
    }
    return 0;
}
