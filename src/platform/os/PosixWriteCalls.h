// SPDX-License-Identifier: MIT
// The system calls of a safe write on POSIX systems, as one table of
// function pointers. writeFileSafely() and its helpers make every file
// system call of a save through the table they are given, so that a test can
// hand in a copy with one entry replaced (to fail its Nth call with a chosen
// errno, say) and reach every failure branch in its own process, as any user.
//
// The table is a value passed down the call chain, never a global one: two
// saves in two threads can use two tables, and nothing a test changes can
// reach another save. Each entry takes the table's `context` first, so that
// a replacement can keep its own count without static state; the system's
// entries ignore it.
#ifndef VANTRELXML_OS_POSIXWRITECALLS_H
#define VANTRELXML_OS_POSIXWRITECALLS_H

#include <cstddef>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

#include "FileSystem.h"

namespace vx {

struct PosixWriteCalls {
    void* context = nullptr;
    int (*openFile)(void* context, const char* path, int flags, mode_t mode);
    int (*closeFile)(void* context, int fd);
    ssize_t (*writeFile)(void* context, int fd, const void* data, std::size_t size);
    int (*syncFile)(void* context, int fd);
    int (*statFile)(void* context, int fd, struct stat* st);
    int (*statPath)(void* context, const char* path, struct stat* st);
    int (*statLink)(void* context, const char* path, struct stat* st);
    ssize_t (*readLink)(void* context, const char* path, char* buffer, std::size_t size);
    int (*accessPath)(void* context, const char* path, int mode);
    int (*lockFile)(void* context, int fd, int operation);
    int (*linkPath)(void* context, int fromDir, const char* from, int toDir, const char* to, int flags);
    int (*renamePath)(void* context, const char* from, const char* to);
    int (*unlinkPath)(void* context, const char* path);
    int (*changeOwner)(void* context, int fd, uid_t user, gid_t group);
    int (*changeMode)(void* context, int fd, mode_t mode);
    // As posix_fallocate: 0, or the error number itself (errno is not set).
    int (*reserveSpace)(void* context, int fd, off_t offset, off_t length);
    int (*truncateFile)(void* context, int fd, off_t length);
    uid_t (*effectiveUser)(void* context);
    gid_t (*effectiveGroup)(void* context);
};

// The table of the system's own calls.
const PosixWriteCalls& systemWriteCalls();

// writeFileSafely() with every file system call made through `calls`.
bool writeFileSafely(const std::string& path, const TextProducer& produce, Temporaries temporaries,
                     const PosixWriteCalls& calls);

}  // namespace vx

#endif
