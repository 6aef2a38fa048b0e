// SPDX-License-Identifier: MIT
// Turns a member function of VantrelXML into a Python method.
//
// Each C++ parameter is classified by its type:
//   in-parameters  (int, bool, std::string by value or const&, const double&,
//                   const float&, const int&) stay Python parameters; texts
//                   become Latin1Text, so they are encoded before the call;
//   out-parameters (std::string&, int&, std::vector<std::vector<double>>&)
//                   disappear from the Python signature and are returned.
// A method without out-parameters returns its result as it is; a method with
// out-parameters returns the tuple (result, out values in C++ order).
#ifndef VANTRELXML_PY_WRAP_H
#define VANTRELXML_PY_WRAP_H

#include "Texts.h"
#include "VantrelXML.h"

#include <pybind11/pybind11.h>

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace vxpy {

namespace py = pybind11;

template <typename T>
struct Param;  // no specialisation: a parameter type the binder does not know

template <typename T>
struct InParam {
    static constexpr bool isIn = true;
    using Py = T;    // what Python passes
    using Slot = T;  // what is kept for the call
    static T& pass(Slot& slot) { return slot; }
};

template <>
struct Param<int> : InParam<int> {};
template <>
struct Param<bool> : InParam<bool> {};
template <>
struct Param<const int&> : InParam<int> {};
template <>
struct Param<const double&> : InParam<double> {};
template <>
struct Param<const float&> : InParam<float> {};

template <>
struct Param<std::string> {
    static constexpr bool isIn = true;
    using Py = Latin1Text;
    using Slot = Latin1Text;
    static std::string& pass(Slot& slot) { return slot.bytes; }
};
template <>
struct Param<const std::string&> : Param<std::string> {};

template <typename T>
struct OutParam {
    static constexpr bool isIn = false;
    using Py = void;  // never a Python parameter
    using Slot = T;
    static T& pass(Slot& slot) { return slot; }
};

template <>
struct Param<std::string&> : OutParam<std::string> {
    static py::object toPython(const std::string& value) { return decodeLatin1(value); }
};
template <>
struct Param<int&> : OutParam<int> {
    static py::object toPython(int value) { return py::int_(value); }
};
template <>
struct Param<std::vector<std::vector<double>>&> : OutParam<std::vector<std::vector<double>>> {
    static py::object toPython(const std::vector<std::vector<double>>& table) {
        py::list rows;
        for (const auto& row : table) {
            py::list cells;
            for (double cell : row) cells.append(py::float_(cell));
            rows.append(std::move(cells));
        }
        return std::move(rows);
    }
};

// A method's own result as Python sees it: an int as it is, a text as Latin-1.
inline int resultToPython(int result) { return result; }
inline Latin1Text resultToPython(const std::string& text) { return Latin1Text{text}; }

template <typename... T>
struct TypeList {};

// The Python parameter types of a C++ parameter list, out-parameters left out.
template <typename Done, typename... Rest>
struct PythonParams {
    using type = Done;
};
template <typename... Done, typename First, typename... Rest>
struct PythonParams<TypeList<Done...>, First, Rest...> {
    using type = typename std::conditional_t<Param<First>::isIn,
                                             PythonParams<TypeList<Done..., typename Param<First>::Py>, Rest...>,
                                             PythonParams<TypeList<Done...>, Rest...>>::type;
};

// Position among the in-parameters of the C++ parameter at `index`.
template <typename... Args>
constexpr std::size_t inPosition(std::size_t index) {
    constexpr bool isIn[] = {Param<Args>::isIn..., false};
    std::size_t position = 0;
    for (std::size_t i = 0; i < index; ++i)
        if (isIn[i]) ++position;
    return position;
}

template <typename... Args>
constexpr std::size_t outCount() {
    return (0 + ... + (Param<Args>::isIn ? 0 : 1));
}

template <typename R, typename... Args, typename... In, std::size_t... I>
auto makeCall(R (VantrelXML::*method)(Args...), TypeList<In...>, std::index_sequence<I...>) {
    // The return type is deduced per method (int, str or tuple), so the Python
    // signature names it.
    return [method](VantrelXML& self, In... in) {
        std::tuple<In...> given(std::move(in)...);
        std::tuple<typename Param<Args>::Slot...> slots;
        (void)given;  // unused when every parameter is an out-parameter
        (
            [&] {
                if constexpr (Param<Args>::isIn)
                    std::get<I>(slots) = std::move(std::get<inPosition<Args...>(I)>(given));
            }(),
            ...);
        // The call keeps the GIL: one object must not be used from two threads at
        // once, and holding the lock is what keeps Python threads from doing so.
        R result = (self.*method)(Param<Args>::pass(std::get<I>(slots))...);
        if constexpr (outCount<Args...>() == 0) {
            return resultToPython(result);
        } else {
            py::list values;
            values.append(py::cast(resultToPython(result)));
            (
                [&] {
                    if constexpr (!Param<Args>::isIn) values.append(Param<Args>::toPython(std::get<I>(slots)));
                }(),
                ...);
            return py::tuple(values);
        }
    };
}

template <typename R, typename... Args>
auto wrap(R (VantrelXML::*method)(Args...)) {
    return makeCall(method, typename PythonParams<TypeList<>, Args...>::type{}, std::index_sequence_for<Args...>{});
}

template <typename... In>
constexpr std::size_t countOf(TypeList<In...>) {
    return sizeof...(In);
}

// Adds `method` to `cls` under `name`, with the Python parameter names given
// (one per in-parameter) and the one-line description from the method table.
const char* describe(const char* name);  // MethodTable.cpp

template <typename Class, typename Function, std::size_t N, std::size_t... K>
void defineWithNames(Class& cls, const char* name, Function&& function, const std::array<const char*, N>& names,
                     std::index_sequence<K...>) {
    cls.def(name, std::forward<Function>(function), describe(name), py::arg(names[K])...);
}

template <typename Class, typename R, typename... Args, std::size_t N>
void define(Class& cls, const char* name, R (VantrelXML::*method)(Args...), const char* const (&names)[N]) {
    using Params = typename PythonParams<TypeList<>, Args...>::type;
    static_assert(countOf(Params{}) == N, "one Python name per in-parameter");
    std::array<const char*, N> list{};
    for (std::size_t i = 0; i < N; ++i) list[i] = names[i];
    defineWithNames(cls, name, wrap(method), list, std::make_index_sequence<N>{});
}

// Methods without in-parameters.
template <typename Class, typename R, typename... Args>
void define(Class& cls, const char* name, R (VantrelXML::*method)(Args...)) {
    using Params = typename PythonParams<TypeList<>, Args...>::type;
    static_assert(countOf(Params{}) == 0, "parameter names missing");
    cls.def(name, wrap(method), describe(name));
}

}  // namespace vxpy

#endif  // VANTRELXML_PY_WRAP_H
