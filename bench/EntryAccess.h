// SPDX-License-Identifier: MIT
// The library's entry-list building blocks are protected; the benchmarks
// reach them through this subclass.
#ifndef VANTRELXML_BENCH_ENTRYACCESS_H
#define VANTRELXML_BENCH_ENTRYACCESS_H

#include "VantrelXML.h"

namespace bench {

class EntryAccess : public VantrelXML {
public:
    using VantrelXML::iAdd_Parameter;
    using VantrelXML::iDelete_Parameter;
    using VantrelXML::iEdit_Parameter;
    using VantrelXML::iRead_Parameter;
};

}  // namespace bench

#endif
