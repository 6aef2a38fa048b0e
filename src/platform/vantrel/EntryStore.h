// How a loader stores an entry whose bytes are already the entry text.
#ifndef VANTRELXML_VANTREL_ENTRYSTORE_H
#define VANTRELXML_VANTREL_ENTRYSTORE_H

#include <string_view>

#include "Records.h"

namespace Vantrel {

inline void appendStoredEntry(ParameterVector& entries, std::string_view entry) { entries.emplace_back(entry); }

}  // namespace Vantrel

#endif
