// Why a document text does not load, said for people: the position and the
// reason the parser or the document model gives. Plain standard types only,
// so that the command-line tool can use it without the XML layer's headers.
#ifndef VANTRELXML_VANTREL_LOADDIAGNOSIS_H
#define VANTRELXML_VANTREL_LOADDIAGNOSIS_H

#include <string>

namespace Vantrel {

// "line L, column C: <reason>" for a text that is not well-formed, the
// model's reason for one that does not fit the document model, and "" for
// a text that loads.
std::string describeLoadFailure(const std::string& text);

}  // namespace Vantrel

#endif
