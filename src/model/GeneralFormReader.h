// SPDX-License-Identifier: MIT
// The general loader: any document text, parsed as XML and then checked
// against the model. It decides every error and every unusual form.
#ifndef VANTRELXML_MODEL_GENERALFORMREADER_H
#define VANTRELXML_MODEL_GENERALFORMREADER_H

#include <string>

#include "Records.h"

namespace Vantrel {

// The records of `text`. Throws rwsf::XmlParseException for text that is not
// well-formed and rwsf::Exception for well-formed text the model cannot hold.
SystemTool readGeneralForm(std::string_view text);

}  // namespace Vantrel

#endif
