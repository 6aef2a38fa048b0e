// SPDX-License-Identifier: MIT
// Brings a document text of any encoding the library reads to UTF-8 before
// it is parsed, and refuses a text whose bytes contradict what it says of
// itself: a byte order mark and a declared encoding that disagree, a
// 16-bit encoding named in a text of 8-bit units, an unpaired surrogate in
// UTF-16, a byte past 0x7F in a text declared US-ASCII.
#ifndef VANTRELXML_RWSF_DOCUMENTENCODING_H
#define VANTRELXML_RWSF_DOCUMENTENCODING_H

#include <string>
#include <string_view>

#include "../os/FileBytes.h"

namespace rwsf {

// The text in UTF-8: `original` itself when it is UTF-8 already (a UTF-8
// byte order mark included), else `converted`, filled with its converted
// form (without a byte order mark). Throws XmlParseException, with the
// position, for the faults above and for a text the declared encoding
// cannot read.
std::string_view textInUtf8(std::string_view original, std::string& converted);

// A file's bytes declared ISO-8859-1 (without a byte order mark), brought
// to UTF-8 where they lie when the room beyond them holds what they grow
// by, with the declaration's encoding rewritten as "UTF-8" (padded with
// blanks, so nothing after it moves): the same text textInUtf8 gives, with
// no second copy of the document. False, with the bytes as they were, for
// any other text or too little room.
bool latin1ToUtf8InPlace(vx::FileBytes& bytes);

}  // namespace rwsf

#endif
