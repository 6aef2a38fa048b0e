// SPDX-License-Identifier: MIT
// The general loader: any document text, parsed as XML and then checked
// against the model. It decides every error and every unusual form.
#ifndef VANTRELXML_MODEL_GENERALFORMREADER_H
#define VANTRELXML_MODEL_GENERALFORMREADER_H

#include <string>
#include <string_view>

#include "Records.h"

namespace Vantrel {

// The records of `text`. Throws rwsf::XmlParseException for text that is not
// well-formed and rwsf::Exception for well-formed text the model cannot hold.
// Bytes that are the text's own (LoadedText::rewritableBytes) are parsed
// where they lie and written: once read, only the records' entries view
// them, and the places of offsets come from the lines kept with the text
// (LoadedText::lines).
// `blanks`: how the parse keeps blank text (tests check the loader's way
// against keeping every run).
enum class BlankTextNodes { AsNeeded, Every };
SystemTool readGeneralForm(const SourceText& text, BlankTextNodes blanks = BlankTextNodes::AsNeeded);
// The same for a copy of `text`.
SystemTool readGeneralForm(std::string_view text);

}  // namespace Vantrel

#endif
