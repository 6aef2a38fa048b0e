// SPDX-License-Identifier: MIT
#include "HugeDocument.h"

#include <cstdio>
#include <iostream>

#include "DocumentGenerator.h"
#include "Memory.h"
#include "Workload.h"

namespace bench {

void addHugeDocumentOutcomes(const std::string& directory, std::vector<Outcome>& outcomes) {
    constexpr std::size_t kBytes = 4300u * std::size_t(1000u * 1000u);
    const std::string path = directory + "/huge.xml";
    std::cout << "writing " << path << " (4.3 GB)..." << std::endl;
    const std::size_t bytes = writeDocument(path, largeShape(kBytes));
    LoadMemory memory;
    const bool measured = measureOneLoadMemory(path, memory);
    std::remove(path.c_str());
    if (!measured) {
        std::cerr << "the load of " << path << " failed\n";
        return;
    }
    Outcome peak;
    peak.label = "peak memory of one iLoad_XML_File, " + formatMegabytes(static_cast<double>(bytes));
    peak.ratio = static_cast<double>(memory.peakGrowthKb()) * 1024.0 / static_cast<double>(bytes);
    peak.baselineText = "file size";
    peak.goal = 1.3;
    peak.detail = "peak +" + formatMegabytes(static_cast<double>(memory.peakGrowthKb()) * 1024.0) + ", load " +
                  formatSeconds(memory.loadMs / 1000.0);
    outcomes.push_back(peak);
}

}  // namespace bench
