// SPDX-License-Identifier: MIT
#include "HugeDocument.h"

#include <cstdio>
#include <iostream>

#include "DocumentGenerator.h"
#include "Memory.h"
#include "Workload.h"

namespace bench {

// Generates a document of at least the wanted size, has a separate probe process load it once,
// deletes it, and appends one outcome with the peak memory growth as a multiple of the file size.
// A failed probe appends nothing.
void addHugeDocumentOutcomes(const std::string& directory, double gigabytes, std::vector<Outcome>& outcomes) {
    const auto wanted = static_cast<std::size_t>(gigabytes * 1e9);
    const std::string path = directory + "/huge.xml";
    std::cout << "writing " << path << " (" << gigabytes << " GB)..." << std::endl;
    const std::size_t bytes = writeDocument(path, largeShape(wanted));
    LoadMemory memory;
    const bool measured = measureOneLoadMemory(path, memory);
    // Removed before the result is checked, so that a failed probe leaves no file either.
    std::remove(path.c_str());
    if (!measured) {
        std::cerr << "the load of " << path << " failed\n";
        return;
    }
    Outcome peak;
    peak.label = "peak memory of one iLoad_XML_File, " + formatMegabytes(static_cast<double>(bytes));
    // Growth of 5,000,000 kB on 4.3e9 bytes gives about 1.19.
    peak.ratio = static_cast<double>(memory.peakGrowthKb()) * 1024.0 / static_cast<double>(bytes);
    peak.baselineText = "file size";
    peak.goal = 1.3;
    peak.detail = "peak +" + formatMegabytes(static_cast<double>(memory.peakGrowthKb()) * 1024.0) + ", load " +
                  formatSeconds(memory.loadMs / 1000.0);
    outcomes.push_back(peak);
}

}  // namespace bench
