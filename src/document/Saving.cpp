// SPDX-License-Identifier: MIT
// Saving the document to a file and handing it out as a text. Both return
// the validity walk's verdict on what was written.
#include "../platform/os/FileSystem.h"
#include "Access.h"
#include "MethodEnding.h"
#include "ResultCodes.h"

using vx::endWith;

int VantrelXML::iSave_XML_File(std::string sDirectory, std::string sFileName) {
    // The loaded flag is not tested: an object that never loaded writes the
    // empty document, one that only tested a file writes the tested one.
    const std::string path = vx::joinPath(sDirectory, sFileName);
    const std::string directory = sDirectory.empty() ? vx::directoryPart(sFileName) : sDirectory;
    if (!vx::pathExists(directory)) return endWith(*this, vx::kNoPermissions, vx::kNoPermissionsText, directory);
    if (vx::isReadOnlyFile(path)) return endWith(*this, vx::kNoPermissions, vx::kNoPermissionsText, path);
    // The document goes to the writer in pieces of about a megabyte, each
    // written (and its write-back started) while the next is made.
    const vx::TextProducer produce = [&](const vx::ChunkSink& sink) { m_document->root.marshal(sink); };
    if (!vx::writeFileSafely(path, produce)) return endWith(*this, vx::kNoPermissions, vx::kNoPermissionsText, path);
    return isvalid();
}

int VantrelXML::iGet_XML_String(std::string& sXML) {
    if (!vx::isLoaded(*this)) return endWith(*this, vx::kNotLoaded, vx::kNoDocumentText);
    sXML = m_document->root.marshal(false, Vantrel::SystemTool::DefaultElementName, false);
    return isvalid();
}
