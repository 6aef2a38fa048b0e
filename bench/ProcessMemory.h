// SPDX-License-Identifier: MIT
// Resident memory of the running process, from /proc/self/status.
#ifndef VANTRELXML_BENCH_PROCESSMEMORY_H
#define VANTRELXML_BENCH_PROCESSMEMORY_H

namespace bench {

struct ResidentMemory {
    long currentKb = -1;  // VmRSS
    long peakKb = -1;     // VmHWM: the most ever resident since the process began
};

// False when /proc/self/status cannot be read.
bool readResidentMemory(ResidentMemory& memory);

}  // namespace bench

#endif
