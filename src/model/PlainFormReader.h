// SPDX-License-Identifier: MIT
// The quick way in for documents in the forms people and tools leave them
// in: one pass over the text builds the records directly, with no XML tree
// in between.
//
// The forms it reads: UTF-8 (an optional byte order mark, no XML
// declaration or one naming UTF-8), the document's namespace bound on the
// root and nowhere else, to any prefix or as the default namespace, blank
// text, comments and processing instructions between elements, known
// elements and attributes given once each, in any order, with either quote
// and blanks around "=", references in attribute values and entry
// content, empty elements written either way; a file declared ISO-8859-1
// reaches it converted where it lies (latin1ToUtf8InPlace). An entry whose
// bytes are already the stored form (as the library writes it) is kept as
// a view of the text; one in another form is written in its stored form
// into the text where it stood, when it fits there without moving any line
// or column (EntriesInPlace), and viewed there; any other is held as a
// text of its own.
//
// Anything it does not check to the end (another encoding, a further
// declaration, a CDATA section or DOCTYPE, an unknown name, a carriage
// return inside a value or comment, a control character, a reference to a
// character a document cannot hold, any error) makes the reader give up
// without a word, and the general loader then reads the text and decides
// every error and every unusual form. So a text this reader accepts must
// load to exactly the records the general loader makes of it.
#ifndef VANTRELXML_MODEL_PLAINFORMREADER_H
#define VANTRELXML_MODEL_PLAINFORMREADER_H

#include "Records.h"

namespace Vantrel {

// Builds the records of `text` into `out` when the text is in the plain
// form and returns true; returns false, with `out` untouched, otherwise.
// The entries are views of the text, which they keep alive.
bool readPlainForm(const SourceText& text, SystemTool& out);

}  // namespace Vantrel

#endif
