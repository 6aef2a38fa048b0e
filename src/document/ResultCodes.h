// SPDX-License-Identifier: MIT
// Result codes of the library; their texts are in FixedTexts.h.
#ifndef VANTRELXML_DOCUMENT_RESULTCODES_H
#define VANTRELXML_DOCUMENT_RESULTCODES_H

#include "FixedTexts.h"

namespace vx {

constexpr int kSuccess = 1;
constexpr int kFileNotExist = -1000;
constexpr int kNoPermissions = -1002;
constexpr int kNotValid = -10000;
constexpr int kToolkitError = -10001;
constexpr int kUnexpected = -10002;
constexpr int kNotLoaded = -10003;
constexpr int kNoElement = -10004;
constexpr int kParseError = -10005;
constexpr int kNoHeaderGroup = -10006;
constexpr int kNoDataGroup = -10007;

}  // namespace vx

#endif
