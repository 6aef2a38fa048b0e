// SPDX-License-Identifier: MIT
// What a vx_document handle holds: the VantrelXML object, the storage of
// everything the last call handed out, and whether the error text to show is
// the C layer's own "UNEXPECTED_ERROR:" rather than the object's.
#ifndef VANTRELXML_C_INTERFACE_HANDLE_H
#define VANTRELXML_C_INTERFACE_HANDLE_H

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "../document/CallableDocument.h"
#include "vantrelxml_c.h"

namespace vx::c {

// The class with its protected building blocks made callable, so that the
// C functions reach every method through one object.
using vx::CallableDocument;

// Texts, number tables and pointer lists handed out by one call. Deques keep
// every element in place as more are added, so a pointer handed out stays
// good until clear(), which the next call does.
class CallStorage {
public:
    void clear() {
        m_texts.clear();
        m_numbers.clear();
        m_pointers.clear();
    }

    const char* keep(std::string text) { return m_texts.emplace_back(std::move(text)).c_str(); }

    // Never NULL, also for an empty table or list.
    const double* keep(std::vector<double> cells) {
        m_numbers.emplace_back(std::move(cells));
        return m_numbers.back().empty() ? &kNoNumber : m_numbers.back().data();
    }
    const char* const* keep(std::vector<const char*> texts) {
        m_pointers.emplace_back(std::move(texts));
        return m_pointers.back().empty() ? &kNoText : m_pointers.back().data();
    }

private:
    static constexpr double kNoNumber = 0.0;
    static constexpr const char* kNoText = "";

    std::deque<std::string> m_texts;
    std::deque<std::vector<double>> m_numbers;
    std::deque<std::vector<const char*>> m_pointers;
};

}  // namespace vx::c

struct vx_document {
    vx::c::CallableDocument object;
    vx::c::CallStorage storage;
    // Set by a call the C layer refused or that threw; cleared once a later
    // call of the object sets an error text of its own.
    bool showsUnexpectedError = false;
};

#endif
