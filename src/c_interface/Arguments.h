// SPDX-License-Identifier: MIT
// How one C argument becomes the argument of a C++ method and, for
// out-arguments, how the method's result goes back to the C caller.
//
// Each Argument<A> takes the C value in its constructor (texts and lists are
// copied there, before the call can change the storage they may point
// into), tells whether it is acceptable (no NULL where a pointer is needed,
// no negative count), hands the C++ method its value, and afterwards
// publishes what the method left in it into the handle's storage.
#ifndef VANTRELXML_C_INTERFACE_ARGUMENTS_H
#define VANTRELXML_C_INTERFACE_ARGUMENTS_H

#include <algorithm>
#include <climits>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Handle.h"

namespace vx::c {

// Markers that the function table puts around the pointers whose role is
// not plain input.
struct OutInt {
    int* value;
};
struct OutText {
    const char** text;
};
struct InOutText {
    const char** text;
};
struct EntriesIn {
    const char* const* entries;
    int count;
};
struct EntriesInOut {
    const char* const** entries;
    int* count;
};
struct NumberTableOut {
    const double** cells;
    int* rows;
    int* columns;
};
struct NumberTableInOut {
    const double** cells;
    int* rows;
    int* columns;
};
struct TextTableInOut {
    const char* const** cells;
    int* rows;
    int* columns;
};

inline OutInt out(int* value) { return {value}; }
inline OutText out(const char** text) { return {text}; }
inline InOutText inOut(const char** text) { return {text}; }
inline EntriesIn entries(const char* const* list, int count) { return {list, count}; }
inline EntriesInOut entries(const char* const** list, int* count) { return {list, count}; }
inline NumberTableOut table(const double** cells, int* rows, int* columns) { return {cells, rows, columns}; }
inline NumberTableInOut tableInOut(const double** cells, int* rows, int* columns) { return {cells, rows, columns}; }
inline TextTableInOut tableInOut(const char* const** cells, int* rows, int* columns) { return {cells, rows, columns}; }

// A size handed back through an int; larger ones are refused as a failure.
inline int countOf(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::length_error("more than INT_MAX elements");
    return static_cast<int>(size);
}

// A list of C texts read in; false when the list or one of its texts is NULL.
inline bool readTexts(const char* const* list, long long count, std::vector<std::string>& into) {
    if (count < 0 || (count > 0 && list == nullptr)) return false;
    into.reserve(static_cast<std::size_t>(count));
    for (long long i = 0; i < count; ++i) {
        if (list[i] == nullptr) return false;
        into.emplace_back(list[i]);
    }
    return true;
}

inline const char* const* publishTexts(CallStorage& storage, std::vector<std::string>&& texts) {
    std::vector<const char*> pointers;
    pointers.reserve(texts.size());
    for (std::string& text : texts) pointers.push_back(storage.keep(std::move(text)));
    return storage.keep(std::move(pointers));
}

// A row-major cell count from C counts; false when a count is negative or
// the cells are NULL although there are some.
inline bool tableShape(const void* cells, const int* rows, const int* columns, long long& count) {
    if (rows == nullptr || columns == nullptr || *rows < 0 || *columns < 0) return false;
    count = static_cast<long long>(*rows) * *columns;
    return count == 0 || cells != nullptr;
}

// Plain values (int, double, float; an int for a bool) and the caller's own
// text buffer (char *) pass through; a buffer must not be NULL.
template <class A>
class Argument {
public:
    explicit Argument(A value) : m_value(value) {}
    bool acceptable() const {
        if constexpr (std::is_pointer_v<A>) return m_value != nullptr;
        return true;
    }
    A get() { return m_value; }
    void publish(CallStorage&) {}

private:
    A m_value;
};

template <>
class Argument<const char*> {
public:
    explicit Argument(const char* text) : m_given(text != nullptr), m_text(text ? text : "") {}
    bool acceptable() const { return m_given; }
    std::string&& get() { return std::move(m_text); }
    void publish(CallStorage&) {}

private:
    bool m_given;
    std::string m_text;
};

template <>
class Argument<OutInt> {
public:
    explicit Argument(OutInt out) : m_out(out) {}
    bool acceptable() const { return m_out.value != nullptr; }
    int& get() { return m_value; }
    void publish(CallStorage&) { *m_out.value = m_value; }

private:
    OutInt m_out;
    int m_value = 0;
};

template <>
class Argument<OutText> {
public:
    explicit Argument(OutText out) : m_out(out) {}
    bool acceptable() const { return m_out.text != nullptr; }
    std::string& get() { return m_text; }
    void publish(CallStorage& storage) { *m_out.text = storage.keep(std::move(m_text)); }

private:
    OutText m_out;
    std::string m_text;
};

template <>
class Argument<InOutText> {
public:
    explicit Argument(InOutText inOut)
        : m_inOut(inOut),
          m_given(inOut.text != nullptr && *inOut.text != nullptr),
          m_text(m_given ? *inOut.text : "") {}
    bool acceptable() const { return m_given; }
    std::string& get() { return m_text; }
    void publish(CallStorage& storage) { *m_inOut.text = storage.keep(std::move(m_text)); }

private:
    InOutText m_inOut;
    bool m_given;
    std::string m_text;
};

template <>
class Argument<EntriesIn> {
public:
    explicit Argument(EntriesIn in) : m_read(readTexts(in.entries, in.count, m_entries)) {}
    bool acceptable() const { return m_read; }
    const std::vector<std::string>& get() { return m_entries; }
    void publish(CallStorage&) {}

private:
    std::vector<std::string> m_entries;
    bool m_read;
};

template <>
class Argument<EntriesInOut> {
public:
    explicit Argument(EntriesInOut inOut)
        : m_inOut(inOut),
          m_read(inOut.entries != nullptr && inOut.count != nullptr &&
                 readTexts(*inOut.entries, *inOut.count, m_entries)) {}
    bool acceptable() const { return m_read; }
    std::vector<std::string>& get() { return m_entries; }
    void publish(CallStorage& storage) {
        *m_inOut.count = countOf(m_entries.size());
        *m_inOut.entries = publishTexts(storage, std::move(m_entries));
    }

private:
    EntriesInOut m_inOut;
    std::vector<std::string> m_entries;
    bool m_read;
};

// A table handed out is rectangular: rows of unequal length are filled up
// with zeros (empty texts) to the longest one.
template <class Cell>
std::size_t widestRow(const std::vector<std::vector<Cell>>& table) {
    std::size_t columns = 0;
    for (const auto& row : table) columns = std::max(columns, row.size());
    return columns;
}

inline void publishNumbers(CallStorage& storage, const std::vector<std::vector<double>>& table, const double** cells,
                           int* rows, int* columns) {
    const std::size_t width = widestRow(table);
    std::vector<double> flat;
    flat.reserve(table.size() * width);
    for (const auto& row : table) {
        flat.insert(flat.end(), row.begin(), row.end());
        flat.resize(flat.size() + (width - row.size()), 0.0);
    }
    const int rowCount = countOf(table.size());
    const int columnCount = countOf(width);
    *cells = storage.keep(std::move(flat));
    *rows = rowCount;
    *columns = columnCount;
}

template <>
class Argument<NumberTableOut> {
public:
    explicit Argument(NumberTableOut out) : m_out(out) {}
    bool acceptable() const { return m_out.cells != nullptr && m_out.rows != nullptr && m_out.columns != nullptr; }
    std::vector<std::vector<double>>& get() { return m_table; }
    void publish(CallStorage& storage) { publishNumbers(storage, m_table, m_out.cells, m_out.rows, m_out.columns); }

private:
    NumberTableOut m_out;
    std::vector<std::vector<double>> m_table;
};

template <>
class Argument<NumberTableInOut> {
public:
    explicit Argument(NumberTableInOut inOut) : m_inOut(inOut) {
        long long count = 0;
        m_read = inOut.cells != nullptr && tableShape(*inOut.cells, inOut.rows, inOut.columns, count);
        if (!m_read) return;
        const double* cell = *inOut.cells;
        m_table.assign(static_cast<std::size_t>(*inOut.rows),
                       std::vector<double>(static_cast<std::size_t>(*inOut.columns)));
        for (auto& row : m_table)
            for (double& value : row) value = *cell++;
    }
    bool acceptable() const { return m_read; }
    std::vector<std::vector<double>>& get() { return m_table; }
    void publish(CallStorage& storage) {
        publishNumbers(storage, m_table, m_inOut.cells, m_inOut.rows, m_inOut.columns);
    }

private:
    NumberTableInOut m_inOut;
    bool m_read = false;
    std::vector<std::vector<double>> m_table;
};

template <>
class Argument<TextTableInOut> {
public:
    explicit Argument(TextTableInOut inOut) : m_inOut(inOut) {
        long long count = 0;
        std::vector<std::string> cells;
        m_read = inOut.cells != nullptr && tableShape(*inOut.cells, inOut.rows, inOut.columns, count) &&
                 readTexts(*inOut.cells, count, cells);
        if (!m_read) return;
        auto cell = cells.begin();
        m_table.assign(static_cast<std::size_t>(*inOut.rows),
                       std::vector<std::string>(static_cast<std::size_t>(*inOut.columns)));
        for (auto& row : m_table)
            for (std::string& text : row) text = std::move(*cell++);
    }
    bool acceptable() const { return m_read; }
    std::vector<std::vector<std::string>>& get() { return m_table; }
    void publish(CallStorage& storage) {
        const std::size_t width = widestRow(m_table);
        std::vector<std::string> flat;
        flat.reserve(m_table.size() * width);
        for (auto& row : m_table) {
            for (std::string& text : row) flat.push_back(std::move(text));
            flat.resize(flat.size() + (width - row.size()));
        }
        const int rowCount = countOf(m_table.size());
        const int columnCount = countOf(width);
        *m_inOut.cells = publishTexts(storage, std::move(flat));
        *m_inOut.rows = rowCount;
        *m_inOut.columns = columnCount;
    }

private:
    TextTableInOut m_inOut;
    bool m_read = false;
    std::vector<std::vector<std::string>> m_table;
};

}  // namespace vx::c

#endif
