// SPDX-License-Identifier: MIT
// Whether the general loader's parse must keep every run of blank text as
// a node of its own, or may keep only those that are an element's whole
// content (pugixml's parse_ws_pcdata_single, a smaller tree).
//
// The two give the loader the same answers but for one case: inside an
// entry, blanks right before or after a comment, a processing instruction
// or a CDATA section are part of the entry's content, and only the first
// keeps them. Everywhere else blank text is either an element's whole
// content or stands where any blank text is accepted and dropped.
#ifndef VANTRELXML_MODEL_BLANKTEXTBESIDEMARKUP_H
#define VANTRELXML_MODEL_BLANKTEXTBESIDEMARKUP_H

#include <string_view>

namespace Vantrel {

// True when some comment, processing instruction or CDATA section of
// `text` has a blank byte right before or after it and may stand inside an
// entry (an element named Parameter, in any namespace, that is open there).
// A cheap look: two byte searches over the text, and a short one back from
// each such markup. Texts that do not parse may give either answer.
bool blankTextBesideMarkupInEntries(std::string_view text);

}  // namespace Vantrel

#endif
