// SPDX-License-Identifier: MIT
// The Win32 calls of a safe write, as one table of function pointers.
// writeFileSafely() and its helpers make every file system call of a save
// through the table they are given, so that a test can hand in a copy with
// one entry replaced (to fail its Nth call with a chosen error code, say)
// and reach every failure branch in its own process.
//
// The table is a value passed down the call chain, never a global one: two
// saves in two threads can use two tables, and nothing a test changes can
// reach another save. Each entry takes the table's `context` first, so that
// a replacement can keep its own count without static state; the system's
// entries ignore it. An entry that fails leaves its reason where the system
// leaves it, in the thread's last error (SetLastError), and the save reads
// it from there with GetLastError as it does after a system call.
//
// Windows only, as the calls are.
#ifndef VANTRELXML_OS_WIN32WRITECALLS_H
#define VANTRELXML_OS_WIN32WRITECALLS_H

#include <string>

#include <windows.h>

#include "FileSystem.h"

namespace vx {

struct Win32WriteCalls {
    void* context = nullptr;
    HANDLE (*createFile)(void* context, const wchar_t* path, DWORD access, DWORD share, DWORD disposition, DWORD flags);
    BOOL (*writeFile)(void* context, HANDLE file, const void* data, DWORD size, DWORD* written);
    BOOL (*flushFile)(void* context, HANDLE file);
    BOOL (*closeHandle)(void* context, HANDLE handle);
    DWORD (*getAttributes)(void* context, const wchar_t* path);
    BOOL (*setAttributes)(void* context, const wchar_t* path, DWORD attributes);
    DWORD (*getFileType)(void* context, HANDLE file);
    BOOL (*getFileInformation)(void* context, HANDLE file, BY_HANDLE_FILE_INFORMATION* information);
    BOOL (*setFilePointer)(void* context, HANDLE file, LARGE_INTEGER distance, DWORD method);
    BOOL (*setEndOfFile)(void* context, HANDLE file);
    BOOL (*replaceFile)(void* context, const wchar_t* replaced, const wchar_t* replacement, DWORD flags);
    BOOL (*moveFile)(void* context, const wchar_t* from, const wchar_t* to, DWORD flags);
    BOOL (*deleteFile)(void* context, const wchar_t* path);
    HANDLE (*findFirstFile)(void* context, const wchar_t* pattern, WIN32_FIND_DATAW* found);
    BOOL (*findNextFile)(void* context, HANDLE search, WIN32_FIND_DATAW* found);
    BOOL (*findClose)(void* context, HANDLE search);
    // The pause between two tries to put a file in place.
    void (*sleep)(void* context, DWORD milliseconds);
};

// The table of the system's own calls.
const Win32WriteCalls& systemWriteCalls();

// writeFileSafely() with every file system call made through `calls`.
bool writeFileSafely(const std::string& path, const TextProducer& produce, Temporaries temporaries,
                     const Win32WriteCalls& calls);

}  // namespace vx

#endif
