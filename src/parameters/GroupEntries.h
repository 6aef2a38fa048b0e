// The five public entry methods of a group kind (count, read, edit, delete,
// add), written once: each tests the loaded flag and runs one operation
// code through the kind's dispatcher, Kind::entries(x, code, address,
// parameter, ref1, ref2), which the kind's protected member forwards to as
// well.
#ifndef VANTRELXML_PARAMETERS_GROUPENTRIES_H
#define VANTRELXML_PARAMETERS_GROUPENTRIES_H

#include <string>

#include "EntryDispatch.h"

namespace vx {

template <class Kind>
struct GroupEntries {
    using Address = typename Kind::GroupAddress;

    static int count(VantrelXML& x, const Address& address) {
        std::string unused1, unused2;
        return run(x, kCount, address, std::string(), unused1, unused2);
    }
    static int read(VantrelXML& x, const Address& address, const std::string& parameter, std::string& attributes,
                    std::string& value) {
        return run(x, kRead, address, parameter, attributes, value);
    }
    static int edit(VantrelXML& x, const Address& address, const std::string& parameter, std::string value) {
        std::string unused;
        return run(x, kEdit, address, parameter, unused, value);
    }
    static int remove(VantrelXML& x, const Address& address, const std::string& parameter) {
        std::string unused1, unused2;
        return run(x, kDelete, address, parameter, unused1, unused2);
    }
    static int add(VantrelXML& x, const Address& address, std::string attributes, std::string value) {
        return run(x, kAdd, address, std::string(), attributes, value);
    }

private:
    static int run(VantrelXML& x, int code, const Address& address, const std::string& parameter, std::string& ref1,
                   std::string& ref2) {
        return whenLoaded(x, [&] { return Kind::entries(x, code, address, parameter, ref1, ref2); });
    }
};

}  // namespace vx

#endif
