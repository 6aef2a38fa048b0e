// SPDX-License-Identifier: MIT
// Loading and testing documents from files and texts.
//
// Every parse goes into a new tree; the object's document is replaced only
// when the parse succeeded, so a failed load leaves it exactly as it was.
#include <memory>
#include <new>
#include <utility>

#include "../platform/os/FileSystem.h"
#include "../platform/rwsf/DocumentEncoding.h"
#include "../platform/rwsf/Exception.h"
#include "../platform/rwsf/ReadFile.h"
#include "../platform/rwsf/TextEncoding.h"
#include "Access.h"
#include "MethodEnding.h"
#include "ResultCodes.h"
#include "ValidityWalk.h"

namespace {

using vx::kParseError;
using vx::kToolkitError;
using vx::kUnexpected;

enum class Parsed { Ok, ParseError, ToolkitError, Unexpected };

// The text as a loaded document holds it: moved in, never copied.
Vantrel::SourceText held(std::string&& text) { return std::make_shared<const Vantrel::LoadedText>(std::move(text)); }
Vantrel::SourceText held(vx::FileBytes&& bytes) {
    return std::make_shared<const Vantrel::LoadedText>(std::move(bytes));
}

// A file's text as the loaders read it: a file declared Latin-1 brought to
// UTF-8 where it lies, so that it needs no second copy; with
// `cutAtZero`, what follows a zero character is left out.
Vantrel::SourceText heldFile(const std::string& path, bool cutAtZero) {
    vx::FileBytes text = rwsf::readWholeFile(path);
    if (cutAtZero) {
        const std::size_t zero = rwsf::firstZeroCharacter(text.view());
        if (zero != std::string::npos) text.setSize(zero);
    }
    rwsf::latin1ToUtf8InPlace(text);
    return held(std::move(text));
}

// Parses the text `readText` gives into `root`; reports instead of
// throwing. The error text is the caller's to set, since the texts differ
// between the methods.
// `parsed` is the text the tree was read from; `notes` learn why a parse
// failed.
template <class Read>
Parsed parseInto(Vantrel::SystemTool& root, Read readText, Vantrel::SourceText& parsed, vx::LoadNotes& notes) {
    try {
        parsed = readText();
        root.unmarshal(parsed);
        return Parsed::Ok;
    } catch (const rwsf::XmlParseException& e) {
        notes.failed(kParseError, e.why(), e.offset());
        return Parsed::ParseError;
    } catch (const rwsf::Exception& e) {
        notes.failed(kToolkitError, e.why(), e.offset());
        return Parsed::ToolkitError;
    } catch (const std::exception& e) {
        notes.failed(kUnexpected, e.what());
        return Parsed::Unexpected;
    } catch (...) {
        notes.failed(kUnexpected, "");
        return Parsed::Unexpected;
    }
}

// The walk's verdict on a document just parsed into the object's root.
int judgeLoaded(VantrelXML& x, const Vantrel::SourceText& parsed) {
    const int verdict = VantrelXMLAccess::walk(x);
    VantrelXMLAccess::notes(x).loaded(parsed, VantrelXMLAccess::root(x), verdict == 1);
    return verdict;
}

// Result and error text of a failed parse. A parse error of the two load
// methods is followed by a validity walk over the document the object still
// holds; its report replaces the text when that document is not valid.
int failedParse(VantrelXML& x, Parsed outcome, const char* parseText, bool walkAfterParseError) {
    switch (outcome) {
    case Parsed::ParseError: {
        const int result = vx::endWith(x, kParseError, parseText);
        if (walkAfterParseError) VantrelXMLAccess::walk(x);
        return result;
    }
    case Parsed::ToolkitError: return vx::endWith(x, kToolkitError, vx::kToolkitErrorText);
    default: return vx::endWith(x, kUnexpected, vx::kParseUnexpectedText);
    }
}

}  // namespace

int VantrelXML::iLoad_XML_File(std::string sDirectory, std::string sFileName) {
    const std::string path = vx::joinPath(sDirectory, sFileName);
    if (!vx::pathExists(path)) {
        m_document->notes.failed(vx::kFileNotExist, "the file does not exist");
        return vx::endWith(*this, vx::kFileNotExist, vx::kFileNotExistText, path);
    }
    Vantrel::SourceText parsed;
    const Parsed outcome = parseInto(
        m_document->root, [&] { return heldFile(path, true); }, parsed, m_document->notes);
    if (outcome != Parsed::Ok) return failedParse(*this, outcome, vx::kParseErrorText, true);
    m_iLoaded = 1;
    return judgeLoaded(*this, parsed);
}

int VantrelXML::iLoad_XML_String(std::string sXML) {
    Vantrel::SourceText parsed;
    const Parsed outcome = parseInto(
        m_document->root, [&] { return held(std::move(sXML)); }, parsed, m_document->notes);
    if (outcome != Parsed::Ok) return failedParse(*this, outcome, vx::kStringParseErrorText, true);
    m_iLoaded = 1;
    return judgeLoaded(*this, parsed);
}

int VantrelXML::iIsValid_XML_File(std::string sDirectory, std::string sFileName) {
    const std::string path = vx::joinPath(sDirectory, sFileName);
    if (!vx::pathExists(path)) {
        return vx::endWith(*this, vx::kFileNotExist, vx::kTestedFileNotExistText, path);
    }
    // The tested document replaces the object's own; the loaded flag stays.
    Vantrel::SourceText parsed;
    const Parsed outcome = parseInto(
        m_document->root, [&] { return heldFile(path, false); }, parsed, m_document->notes);
    if (outcome != Parsed::Ok) return failedParse(*this, outcome, vx::kParseErrorText, false);
    return judgeLoaded(*this, parsed);
}

int VantrelXML::iIsValid_XML_String(const std::string& sXML) {
    // The tested tree ends here, before the caller's text can: it may view
    // that text without a copy or a hold of its own.
    Vantrel::SystemTool tested;
    Vantrel::SourceText parsed;
    const Parsed outcome = parseInto(
        tested, [&] { return std::make_shared<const Vantrel::LoadedText>(Vantrel::LoadedText::Outside{}, sXML); },
        parsed, m_document->notes);
    if (outcome != Parsed::Ok) return failedParse(*this, outcome, vx::kParseErrorText, false);
    m_document->notes.tested();
    std::string report;
    const int verdict = vx::validityWalk(tested, report);
    return vx::endWith(*this, verdict, std::move(report));
}
