// The file-system facts and actions that loading and saving need.
#ifndef VANTRELXML_DOCUMENT_FILESYSTEM_H
#define VANTRELXML_DOCUMENT_FILESYSTEM_H

#include <string>

namespace vx {

#if defined(_WIN32)
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// The directory text and the file name joined with one separator; the file
// name alone when the directory text is empty. Nothing else is added or
// removed, so a directory that ends in a separator gives two at the join.
std::string joinPath(const std::string& directory, const std::string& fileName);

// The directory a save into `path` must find: the part before the last
// separator, or the working directory ("." and a separator).
std::string directoryPart(const std::string& fileName);

bool pathExists(const std::string& path);

// An existing file that can be read but not written. A file without any
// write permission bit counts as read-only even for a user who may write
// everything, as a read-only file does on other systems.
bool isReadOnlyFile(const std::string& path);

// Replaces the file at `path` by `text` without ever leaving a truncated
// file in its place: the text goes to a new file in the same directory,
// which is flushed to disk and then renamed over the target. An existing
// target's permission bits are kept. Returns false when anything fails; the
// old file is then untouched and no temporary file is left behind.
bool replaceFileAtomically(const std::string& path, const std::string& text);

}  // namespace vx

#endif
