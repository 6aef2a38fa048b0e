// SPDX-License-Identifier: MIT
// One C function call carried to its C++ method: the handle and the
// arguments are checked, the storage of the previous call is released, the
// method runs, its out-arguments and result are handed back, and no
// exception gets out.
#ifndef VANTRELXML_C_INTERFACE_FORWARD_H
#define VANTRELXML_C_INTERFACE_FORWARD_H

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "../document/ResultCodes.h"  // vx::kUnexpected and its text, vx::kNotLoaded
#include "Arguments.h"
#include "Handle.h"

namespace vx::c {

// The member of the overload with signature Signature (a function type),
// for the table's lines that name one overload of several.
template <class Signature>
constexpr Signature VantrelXML::*overload(Signature VantrelXML::*member) {
    return member;
}

// What a C function gives back for a C++ result type, on success and on a
// failure of the C layer.
template <class Result>
struct CResult;
template <>
struct CResult<int> {
    using type = int;
    static int from(int result, CallStorage&) { return result; }
    static int failure() { return kUnexpected; }
};
template <>
struct CResult<std::string> {
    using type = const char*;
    static const char* from(std::string result, CallStorage& storage) { return storage.keep(std::move(result)); }
    static const char* failure() { return ""; }
};
// A method that returns nothing reports that it ran.
template <>
struct CResult<void> {
    using type = int;
    static int failure() { return kUnexpected; }
};

// The handle's error text from now on is the C layer's own.
inline void refuse(vx_document* doc) { doc->showsUnexpectedError = true; }

// Keeps the error text honest around one call of the object: the C layer's
// "UNEXPECTED_ERROR:" stays shown until the object sets a text of its own,
// which a failure does (except "no document", which as a rule sets none)
// and which shows as a change of the object's text.
class ErrorTextWatch {
public:
    explicit ErrorTextWatch(vx_document* doc) : m_doc(doc) {
        if (doc->showsUnexpectedError) m_before = doc->object.sGetLastErrormsg();
    }
    void after(int result) {
        if (!m_doc->showsUnexpectedError) return;
        if ((result < 0 && result != kNotLoaded) || m_doc->object.sGetLastErrormsg() != m_before)
            m_doc->showsUnexpectedError = false;
    }

private:
    vx_document* m_doc;
    std::string m_before;
};

template <class Result, class... Params, class... Args, std::size_t... I>
typename CResult<Result>::type forwardCall(vx_document* doc, Result (VantrelXML::*method)(Params...),
                                           std::index_sequence<I...>, Args... args) {
    using Out = CResult<Result>;
    if (doc == nullptr) return Out::failure();
    try {
        std::tuple<Argument<Args>...> arguments{Argument<Args>(args)...};
        if (!(std::get<I>(arguments).acceptable() && ...)) {
            refuse(doc);
            return Out::failure();
        }
        doc->storage.clear();
        ErrorTextWatch watch(doc);
        VantrelXML& object = doc->object;
        if constexpr (std::is_void_v<Result>) {
            (object.*method)(std::get<I>(arguments).get()...);
            watch.after(1);
            (std::get<I>(arguments).publish(doc->storage), ...);
            return 1;
        } else {
            Result result = (object.*method)(std::get<I>(arguments).get()...);
            if constexpr (std::is_same_v<Result, int>) watch.after(result);
            else watch.after(0);
            (std::get<I>(arguments).publish(doc->storage), ...);
            return Out::from(std::move(result), doc->storage);
        }
    } catch (...) {
        refuse(doc);
        return Out::failure();
    }
}

// forward(doc, &VantrelXML::method)(c arguments...): the table's lines read
// as the call they make.
template <class Result, class... Params>
class Forward {
public:
    Forward(vx_document* doc, Result (VantrelXML::*method)(Params...)) : m_doc(doc), m_method(method) {}

    template <class... Args>
    typename CResult<Result>::type operator()(Args... args) const {
        static_assert(sizeof...(Args) == sizeof...(Params), "one C argument (or marker) per C++ parameter");
        return forwardCall(m_doc, m_method, std::index_sequence_for<Args...>{}, args...);
    }

private:
    vx_document* m_doc;
    Result (VantrelXML::*m_method)(Params...);
};

template <class Result, class... Params>
Forward<Result, Params...> forward(vx_document* doc, Result (VantrelXML::*method)(Params...)) {
    return Forward<Result, Params...>(doc, method);
}

}  // namespace vx::c

#endif
