// SPDX-License-Identifier: MIT
// Element Ids: how an Id text reads as a number, how a new Id is written,
// and whether Id 0 is a wildcard.
#ifndef VANTRELXML_DOCUMENT_IDTEXT_H
#define VANTRELXML_DOCUMENT_IDTEXT_H

#include <string>

namespace vx {

// An Id text read as atoi reads it: leading white space skipped, optional
// sign, decimal digits up to the first other character, 0 without digits.
// Values beyond the int range saturate instead of overflowing.
int readId(const std::string& text);

// The decimal text of a new Id.
std::string idText(int id);

// Whether Id 0 is a wildcard where a method looks an element up. Callers
// rely on the difference: component groups and global parameter groups take
// Id 0 as "the first of the type", every other kind matches it exactly.
// Control groups have no Id at all: the type text alone names one.
enum class IdRule { Exact, ZeroMatchesAny, NoId };

inline bool idMatches(const std::string& text, int id, IdRule rule) {
    return rule == IdRule::NoId || (rule == IdRule::ZeroMatchesAny && id == 0) || readId(text) == id;
}

}  // namespace vx

#endif
