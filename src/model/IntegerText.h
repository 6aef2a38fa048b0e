// SPDX-License-Identifier: MIT
// Whether a text is an Id the validity rules accept.
#ifndef VANTRELXML_MODEL_INTEGERTEXT_H
#define VANTRELXML_MODEL_INTEGERTEXT_H

#include <string_view>

namespace Vantrel {

// An integer as XML Schema writes it: optional sign, digits, surrounding
// white space allowed.
bool isIntegerText(std::string_view text);

// The text without the XML white space around it.
std::string_view withoutSurroundingSpace(std::string_view text);

}  // namespace Vantrel

#endif
