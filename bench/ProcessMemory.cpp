// SPDX-License-Identifier: MIT
#include "ProcessMemory.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace bench {

// Scans the process status text line by line and picks out two sizes in kB.
bool readResidentMemory(ResidentMemory& memory) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> status(std::fopen("/proc/self/status", "r"), &std::fclose);
    if (!status) return false;
    memory = ResidentMemory();
    char line[256];
    while (std::fgets(line, sizeof line, status.get())) {
        long kb = 0;
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) memory.currentKb = kb;
        else if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) memory.peakKb = kb;
    }
    // Both fields were reset to -1, so a line that is absent or does not parse makes the result
    // false.
    return memory.currentKb >= 0 && memory.peakKb >= 0;
}

}  // namespace bench
