// SPDX-License-Identifier: MIT
#ifndef VANTRELXML_DOCUMENT_VALIDITYWALK_H
#define VANTRELXML_DOCUMENT_VALIDITYWALK_H

#include <string>

#include "../model/Records.h"

namespace vx {

// Asks the records of `root` whether they are valid. Returns 1, or -10000
// after replacing `report` with a text that names the failing parts (the
// caller ends with it as the error text); a valid root leaves `report`
// untouched.
int validityWalk(const Vantrel::SystemTool& root, std::string& report);

}  // namespace vx

#endif
