// Whether a document text holds comments or processing instructions, which
// a save does not keep: a scan of its markup, not a parse.
#ifndef VANTRELXML_TOOL_MARKUP_H
#define VANTRELXML_TOOL_MARKUP_H

#include <string>

namespace cli {

// True for a "<!--" or a "<?" (after the XML declaration) in the markup;
// the same inside an attribute value or a CDATA section does not count. A
// UTF-16 or UTF-32 text (one with zero bytes) is scanned without them, which
// leaves its ASCII markup as it stands.
bool holdsCommentsOrInstructions(const std::string& text);

}  // namespace cli

#endif
