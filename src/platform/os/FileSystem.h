// SPDX-License-Identifier: MIT
// The file-system facts and actions that loading and saving need. This is
// the one header behind which the operating system's calls live; each system
// gets a source file of its own (FileSystemPosix.cpp, FileSystemWin32.cpp).
#ifndef VANTRELXML_OS_FILESYSTEM_H
#define VANTRELXML_OS_FILESYSTEM_H

#include <cstddef>
#include <functional>
#include <string>

#include "FileBytes.h"

namespace vx {

#if defined(_WIN32)
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// What ends a line of a text file the library writes (the result-table
// text), as a text-mode stream of the system writes one: CR LF on Windows.
#if defined(_WIN32)
constexpr const char* kTextFileLineEnd = "\r\n";
#else
constexpr const char* kTextFileLineEnd = "\n";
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

// Reads a whole regular file into a new buffer (its bytes are never filled
// twice; on POSIX systems a large file is read in parts by a few threads at
// once, all joined before it returns). Returns false, with the reason in `error`, when the path names no
// regular file (a directory, a FIFO, a device: none of them is opened in a
// way that could block or never end) or reading fails.
bool readRegularFile(const std::string& path, FileBytes& bytes, std::string& error);

// Receives the text of a file in chunks, in order.
using ChunkSink = std::function<void(const char*, std::size_t)>;
// Emits the whole text of a file through the sink it is given.
using TextProducer = std::function<void(const ChunkSink&)>;

// Writes the text `produce` emits to the file at `path` so that no reader
// ever finds a part of it, nobody but the owner can read it before its
// permission bits are final, and a failure or a killed process leaves the
// old file whole. Which way the file is written depends on what it is:
//
// - a new file or a regular file with one link, in a directory where the
//   process may create and rename files: the text goes to a new unnamed file
//   in that directory (a short named one where the system has no unnamed
//   files), which is flushed and then renamed over the target; permission
//   bits, owner and group of an old file are kept where the process may;
// - a regular file with more than one link, a file in a directory where no
//   file may be created or replaced, and anything that is not a regular file
//   (a device, a FIFO): the whole text is made first, then, for a regular
//   file, its space is reserved before the old content is touched; it is
//   written over the old content and the file is cut to its length.
//
// A symbolic link is followed, also when the file it names does not exist
// yet. Returns false when the file could not be written; the old file is
// then as it was (but for an in-place write that the system failed part-way,
// which reserving the space rules out for a full disk). An exception thrown
// by `produce` propagates; nothing has been changed when it does.
//
// `temporaries` chooses the kind of temporary file: Named is the way of
// systems without unnamed files, and lets that way be tried everywhere.
enum class Temporaries { UnnamedWherePossible, Named };
bool writeFileSafely(const std::string& path, const TextProducer& produce,
                     Temporaries temporaries = Temporaries::UnnamedWherePossible);

}  // namespace vx

#endif
