// The quick way in for documents in the plain form the library writes
// itself, which is also how nearly every document on disk looks: one pass
// over the text builds the records directly, with no XML tree in between.
//
// The plain form: UTF-8 (an optional byte order mark, no XML declaration or
// one naming UTF-8), the document's namespace bound to the prefix "Vantrel"
// on the root and nowhere else, blank text between structural elements,
// known elements and attributes given once each, structural attribute
// values without references or line ends, and every Parameter element
// already written byte for byte as the entry it becomes.
//
// Comments and processing instructions between elements are kept as the
// general loader keeps them; one the reader does not check to the end (a
// carriage return or a byte that is not an XML character in UTF-8 in it)
// makes it give up.
//
// Anything else (another encoding or prefix, a further declaration, a
// CDATA section or DOCTYPE, an unknown name, any error) makes the reader
// give up without a word, and the general
// loader then reads the text and decides every error and every unusual form.
// So a text this reader accepts must load to exactly the records the general
// loader makes of it.
#ifndef VANTRELXML_VANTREL_PLAINFORMREADER_H
#define VANTRELXML_VANTREL_PLAINFORMREADER_H

#include "Records.h"

namespace Vantrel {

// Builds the records of `text` into `out` when the text is in the plain
// form and returns true; returns false, with `out` untouched, otherwise.
// The entries are views of the text, which they keep alive.
bool readPlainForm(const SourceText& text, SystemTool& out);

}  // namespace Vantrel

#endif
