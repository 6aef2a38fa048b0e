// SPDX-License-Identifier: MIT
// The blank runs that the general loader's parse does not keep but an
// entry's content holds.
//
// The parse keeps blank text as a node only where it is an element's whole
// content (pugixml's parse_ws_pcdata_single: a node less for each blank run
// between elements, most of a tree's nodes). Everywhere but one place the
// runs it drops stand where blank text is accepted and means nothing:
// inside an entry, blanks right before or after a comment, a processing
// instruction or a CDATA section are part of the entry's content. Those
// runs are found in the text beforehand, and the loader puts them back
// where they stood.
#ifndef VANTRELXML_MODEL_BLANKTEXTBESIDEMARKUP_H
#define VANTRELXML_MODEL_BLANKTEXTBESIDEMARKUP_H

#include <cstddef>
#include <string_view>
#include <vector>

namespace Vantrel {

// A run of blanks in the text as given: where it starts, and how long.
struct BlankRun {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Appends to `runs`, in the order of the text, each run of blanks that is
// the whole of a text beside a comment, processing instruction or CDATA
// section that may stand inside an entry (an element named Parameter, in
// any namespace, that is open there). A cheap look: two byte searches over
// the text, and a short one back from each such markup; a run it finds
// outside an entry lies where no entry's content takes it. Texts that do
// not parse may give any runs.
void blankRunsBesideMarkupInEntries(std::string_view text, std::vector<BlankRun>& runs);

}  // namespace Vantrel

#endif
