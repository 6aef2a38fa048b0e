// SPDX-License-Identifier: MIT
// The opt-in run of a document above 4 GiB (--huge): written into the data
// directory, loaded once in a fresh process, and removed again.
#ifndef VANTRELXML_BENCH_HUGEDOCUMENT_H
#define VANTRELXML_BENCH_HUGEDOCUMENT_H

#include <string>
#include <vector>

#include "Summary.h"

namespace bench {

// Writes a document of large.xml's shape of at least `gigabytes` GB (4.3
// by default) into `directory`, measures one iLoad_XML_File of it in a
// fresh process (peak memory against the file size, goal 1.3x; the time for
// reference) and removes the file. Needs about 1.3x the file in free
// memory; the text is written as it is generated.
void addHugeDocumentOutcomes(const std::string& directory, double gigabytes, std::vector<Outcome>& outcomes);

}  // namespace bench

#endif
