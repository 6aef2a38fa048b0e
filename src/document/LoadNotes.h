// SPDX-License-Identifier: MIT
// What the object remembers of its last load beyond the tree: why it failed
// (where and the parser's or the model's reason), and the text the records'
// positions count in while the document is not valid, so that its faults
// can be placed. A valid document keeps no text here.
#ifndef VANTRELXML_DOCUMENT_LOADNOTES_H
#define VANTRELXML_DOCUMENT_LOADNOTES_H

#include <memory>
#include <string>

#include "../model/Records.h"
#include "../model/TextPlaces.h"

namespace vx {

struct LoadFailureNote {
    int code = 0;  // 0 after a load that parsed
    long long offset = -1;
    long line = 0;
    long column = 0;
    std::string reason;
};

class LoadNotes {
public:
    // A parse that failed with `code` and the text of the exception,
    // "line L, column C: reason" or the reason alone, and the exception's
    // offset into the text (-1 when not known).
    void failed(int code, const std::string& why, long long offset = -1);
    // A parse that succeeded; `text` is what was parsed into `root` and
    // `valid` the walk's verdict.
    void loaded(const Vantrel::SourceText& text, const Vantrel::SystemTool& root, bool valid);
    // A parse that succeeded into a tree other than the object's.
    void tested() { m_failure = LoadFailureNote(); }

    const LoadFailureNote& failure() const { return m_failure; }
    // The places of the records' offsets; null when no text is kept.
    const Vantrel::TextPlaces* places() const;

private:
    LoadFailureNote m_failure;
    Vantrel::SourceText m_text;
    Vantrel::SourceForm m_form = Vantrel::SourceForm::Utf8;
    mutable std::unique_ptr<Vantrel::TextPlaces> m_places;  // made when first asked for
};

}  // namespace vx

#endif
