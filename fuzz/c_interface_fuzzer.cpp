// SPDX-License-Identifier: MIT
// Random calls of the C interface on a loaded document: every function but
// the file readers and writers, with NULL pointers, texts from the document's
// own vocabulary, random bytes and long texts, and entry lists and tables of
// random shape. Checks that nothing crashes or leaks, that a NULL pointer is
// refused with -10002 and "UNEXPECTED_ERROR:", and that every text handed
// out by a successful call is there and readable.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "Check.h"
#include "FuzzInput.h"
#include "vantrelxml_c.h"

namespace {

// The station document of the C interface tests.
const char* const kDocument = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">
  <Vantrel:SystemToolGroup TypeOfGroup="ToolSetup">
    <Vantrel:Parameter Name="Project">Kestrel Lane</Vantrel:Parameter>
  </Vantrel:SystemToolGroup>
  <Vantrel:GlobalParameter>
    <Vantrel:GlobalParameterGroup Id="1" TypeOfGroup="Units">
      <Vantrel:Parameter Name="Length" Unit="m">1</Vantrel:Parameter>
    </Vantrel:GlobalParameterGroup>
  </Vantrel:GlobalParameter>
  <Vantrel:ProgramInformation>
    <Vantrel:ProgramInformationGroup Id="1" TypeOfGroup="Program">
      <Vantrel:Parameter Name="Name">VantrelXML</Vantrel:Parameter>
    </Vantrel:ProgramInformationGroup>
  </Vantrel:ProgramInformation>
  <Vantrel:SystemInformation>
    <Vantrel:SystemInformationGroup Id="1" TypeOfGroup="Site">
      <Vantrel:Parameter Name="Town">Zürich</Vantrel:Parameter>
    </Vantrel:SystemInformationGroup>
  </Vantrel:SystemInformation>
  <Vantrel:SystemStructure Id="1">
    <Vantrel:Parameter Name="Label">Existing station</Vantrel:Parameter>
    <Vantrel:SystemBlock>
      <Vantrel:SystemGroup Id="1" TypeOfGroup="Pressure">
        <Vantrel:Parameter Name="Suction" Unit="bar">2.1</Vantrel:Parameter>
        <Vantrel:Parameter Name="Max" Unit="bar">10</Vantrel:Parameter>
      </Vantrel:SystemGroup>
      <Vantrel:Component Id="1" TypeOfComponent="Pump">
        <Vantrel:ComponentGroup Id="1" TypeOfGroup="Rating">
          <Vantrel:Parameter Name="Power" Unit="kW">37</Vantrel:Parameter>
        </Vantrel:ComponentGroup>
        <Vantrel:ComponentGroup Id="2" TypeOfGroup="Curve">
          <Vantrel:Parameter Name="Head" Number="1">68</Vantrel:Parameter>
          <Vantrel:Parameter Name="Head" Number="2">61</Vantrel:Parameter>
        </Vantrel:ComponentGroup>
      </Vantrel:Component>
      <Vantrel:Component Id="2" TypeOfComponent="Valve">
        <Vantrel:ComponentGroup TypeOfGroup="Geometry">
          <Vantrel:Parameter Name="Diameter" Unit="mm">150</Vantrel:Parameter>
        </Vantrel:ComponentGroup>
      </Vantrel:Component>
    </Vantrel:SystemBlock>
    <Vantrel:ControlBlock>
      <Vantrel:Control Id="1" TypeOfControl="OnOff">
        <Vantrel:ControlGroup TypeOfGroup="Limits">
          <Vantrel:Parameter Name="On" Unit="bar">4.5</Vantrel:Parameter>
        </Vantrel:ControlGroup>
      </Vantrel:Control>
    </Vantrel:ControlBlock>
    <Vantrel:ResultBlock>
      <Vantrel:Result Id="1" TypeOfResult="Run">
        <Vantrel:ResultGroup Id="1" TypeOfGroup="Header">
          <Vantrel:Parameter Name="Label">Time</Vantrel:Parameter>
        </Vantrel:ResultGroup>
        <Vantrel:ResultGroup Id="2" TypeOfGroup="Header">
          <Vantrel:Parameter Name="Label">Pressure</Vantrel:Parameter>
        </Vantrel:ResultGroup>
        <Vantrel:ResultGroup Id="1" TypeOfGroup="Data">
          <Vantrel:Parameter Row="1" Column="1">0</Vantrel:Parameter>
          <Vantrel:Parameter Row="1" Column="2">2.5</Vantrel:Parameter>
          <Vantrel:Parameter Row="2" Column="1">0.5</Vantrel:Parameter>
          <Vantrel:Parameter Row="2" Column="2">2.5e3</Vantrel:Parameter>
          <Vantrel:Parameter Row="3" Column="2">-4</Vantrel:Parameter>
          <Vantrel:Parameter Row="3" Column="1">not a number</Vantrel:Parameter>
        </Vantrel:ResultGroup>
      </Vantrel:Result>
    </Vantrel:ResultBlock>
  </Vantrel:SystemStructure>
</Vantrel:SystemTool>
)xml";

// Names and selectors the document answers to, so that calls reach past the
// lookups.
const char* const kWords[] = {"Pressure",
                              "Pump",
                              "Curve",
                              "OnOff",
                              "Limits",
                              "Run",
                              "Data",
                              "Header",
                              "Units",
                              "ToolSetup",
                              "Name=Max",
                              "Name=Head,Number=1",
                              "*",
                              "Name=New,Unit=mm",
                              "Name=Label",
                              "",
                              "Row=1,Column=1",
                              "Name"};

// Draws the arguments of one call. Lists and tables leave their sizes
// behind for the count arguments that follow them, so that a count never
// claims more elements than the list holds.
class Draw {
public:
    // The input is held by reference, so whatever one Draw takes is gone for the next.
    explicit Draw(fuzzing::FuzzInput& in) : m_in(in) {}

    // True when the low four bits are zero, which holds for 16 of the 256 byte values. An
    // exhausted input yields zero bytes, so pointers drawn after its end are NULL.
    bool null() { return (m_in.byte() & 15) == 0; }

    // Sizes left by a list or table go first, in order, without using input. Otherwise a byte
    // below 200 gives a small number from -1 to 6 (199 % 8 is 7, so 6), near the Ids and counts in
    // the document, and a higher byte takes the next raw int, which can be any value. After the
    // end of the input the result is -1.
    int number() {
        if (!m_pendingCounts.empty()) {
            const int count = m_pendingCounts.front();
            m_pendingCounts.pop_front();
            return count;
        }
        const std::uint8_t b = m_in.byte();
        return b < 200 ? static_cast<int>(b % 8) - 1 : m_in.value<int>();
    }

    // The first byte picks the kind: below 150 a word from kWords (18 of them, so 20 gives index
    // 2, "Curve"), from 150 to 239 a text of at most 255 bytes from the input, and from 240 a long
    // one. Input texts may contain zero bytes, and a callee that gets c_str() sees only the part
    // before the first.
    std::string text() {
        const std::uint8_t b = m_in.byte();
        if (b < 150) return kWords[b % (sizeof kWords / sizeof kWords[0])];
        if (b < 240) return m_in.text();
        std::string piece = m_in.text();  // a long text
        // An empty piece would never lengthen the text, and the loop below would not end.
        if (piece.empty()) piece = "x";
        // Whole pieces are appended until 70000 is reached, so the result may run slightly over: a
        // piece of 255 bytes is repeated 275 times and gives 70125.
        std::string longText;
        while (longText.size() < 70000) longText += piece;
        return longText;
    }

    // The sizes the next count arguments take.
    void countsFollow(std::vector<int> counts) { m_pendingCounts.assign(counts.begin(), counts.end()); }
    // A negative count now and then, which the interface must refuse.
    int listSize() { return (m_in.byte() & 31) == 0 ? -1 : static_cast<int>(m_in.byte() % 5); }

    fuzzing::FuzzInput& input() { return m_in; }

private:
    fuzzing::FuzzInput& m_in;
    // Filled by countsFollow(), which replaces anything still waiting, and emptied from the front
    // by number(). Counts that a function has no argument for vanish with the Draw, which lives
    // for one call.
    std::deque<int> m_pendingCounts;
};

// One argument of type A: drawn, passed, and looked at after the call.
template <class A>
struct Slot;

// The primary template has no body, so a function with an argument type not covered by a
// specialization does not compile. The specializations share one protocol: the constructor draws
// from the input, value() gives the argument at the call, isNull() says whether the call must be
// refused, and check() looks at what came back.
template <>
struct Slot<int> {
    explicit Slot(Draw& d) : v(d.number()) {}
    int value() { return v; }
    bool isNull() const { return false; }
    void check(bool) const {}
    int v;
};

// The value is eight raw input bytes, so NaN, infinities and denormal numbers turn up as well as
// ordinary ones.
template <>
struct Slot<double> {
    explicit Slot(Draw& d) : v(d.input().value<double>()) {}
    double value() { return v; }
    bool isNull() const { return false; }
    void check(bool) const {}
    double v;
};

template <>
struct Slot<float> {
    explicit Slot(Draw& d) : v(d.input().value<float>()) {}
    float value() { return v; }
    bool isNull() const { return false; }
    void check(bool) const {}
    float v;
};

// The text is drawn even when NULL will be passed, so the amount of input used does not depend on
// nul. Members are initialized in the order of their declaration, so swapping nul and text would
// change what a stored input means.
template <>
struct Slot<const char*> {
    explicit Slot(Draw& d) : nul(d.null()), text(d.text()) {}
    const char* value() { return nul ? nullptr : text.c_str(); }
    bool isNull() const { return nul; }
    void check(bool) const {}
    bool nul;
    std::string text;
};

// The callee gets a writable copy of its own, since a text it may change in place must not be a
// literal or a string's c_str().
template <>
struct Slot<char*> {
    explicit Slot(Draw& d) : nul(d.null()) {
        const std::string text = d.text();
        buffer.assign(text.begin(), text.end());
        // The terminator also keeps the buffer from being empty, so data() is not null when an
        // empty text was drawn.
        buffer.push_back('\0');
    }
    char* value() { return nul ? nullptr : buffer.data(); }
    bool isNull() const { return nul; }
    void check(bool) const {}
    bool nul;
    std::vector<char> buffer;
};

// A text out (or in-out: its start value may itself be NULL).
template <>
struct Slot<const char**> {
    // Two kinds of NULL are drawn apart: nul passes no place for the text at all and must be
    // refused, while startNull passes a valid place that holds NULL, which isNull() does not
    // report.
    explicit Slot(Draw& d) : nul(d.null()), start(d.text()), startNull(d.null()) {}
    // Pointers into the slot are taken at the call: slots move before it.
    const char** value() {
        // Set here and not in the constructor, because a short string may keep its characters
        // inside the object, and moving the slot would leave the pointer at the old place.
        given = startNull ? nullptr : start.c_str();
        return nul ? nullptr : &given;
    }
    bool isNull() const { return nul; }
    // A text given stays one (the call leaves it or replaces it); one that
    // started as NULL is there after a success.
    void check(bool succeeded) const {
        // Nothing can be expected without a place to write to, or when the pointer began as NULL
        // and the call did not report success. Functions returning a text count as not succeeded,
        // so a NULL start is not held against them.
        if (nul || (startNull && !succeeded)) return;
        // The strlen() after this reads up to the terminator, so a pointer to freed memory shows
        // up under AddressSanitizer.
        fuzzing::check(given != nullptr, "a text handed out is NULL");
        (void)std::strlen(given);
    }
    bool nul;
    std::string start;
    bool startNull;
    // The callee writes through the address of this member, so it has to live in the slot until
    // check() has read it.
    const char* given = nullptr;
};

template <>
struct Slot<int*> {
    // The start value comes from number(), so after a table argument it holds that table's rows or
    // columns, as an in-out count needs. Without waiting counts it is an arbitrary number.
    explicit Slot(Draw& d) : nul(d.null()), v(d.number()) {}
    int* value() { return nul ? nullptr : &v; }
    bool isNull() const { return nul; }
    void check(bool) const {}
    bool nul;
    int v;
};

// A negative size gives no texts, like 0. The strings are all stored before the first pointer is
// taken, because a growing vector moves its strings and would leave earlier pointers dangling.
// Moving a whole Texts is fine: the vector hands over its storage, and the strings stay where they
// are.
struct Texts {
    explicit Texts(Draw& d, int size) {
        for (int i = 0; i < size; ++i) owned.push_back(d.text());
        for (const std::string& t : owned) pointers.push_back(t.c_str());
    }
    std::vector<std::string> owned;
    std::vector<const char*> pointers;
};

// An entry list in, its count following as an int.
template <>
struct Slot<const char* const*> {
    // The members are built in declaration order, so size is known before texts uses it. The count
    // is queued last and goes to the next int argument; with size 3 the callee is told 3 and finds
    // three pointers.
    explicit Slot(Draw& d) : nul(d.null()), size(d.listSize()), texts(d, size) { d.countsFollow({size}); }
    // For a size of 0 or -1 the vector is empty and data() may be null even when nul is false.
    // That is one more reason why isNull() stays false here and call() demands no refusal.
    const char* const* value() { return nul ? nullptr : texts.pointers.data(); }
    bool isNull() const { return false; }  // NULL with a count of 0 is an empty list
    void check(bool) const {}
    bool nul;
    int size;
    Texts texts;
};

// An in-out entry list or text table: count, or rows and one column, follow.
template <>
struct Slot<const char* const**> {
    // Both shapes of function are served by queueing two counts. A text table takes size as rows
    // and 1 as columns; an entry list takes size, and the 1 waits for a later number in the same
    // call, if there is one.
    explicit Slot(Draw& d) : nul(d.null()), size(d.listSize()), texts(d, size) { d.countsFollow({size, 1}); }
    const char* const** value() {
        // For an empty list this may start as null. check() still wants a pointer after a success,
        // so the callee has to supply one even when there are no entries.
        given = texts.pointers.data();
        return nul ? nullptr : &given;
    }
    bool isNull() const { return nul; }
    void check(bool succeeded) const {
        if (succeeded && !nul) fuzzing::check(given != nullptr, "a list handed out is NULL");
    }
    bool nul;
    int size;
    Texts texts;
    const char* const* given = nullptr;
};

// A number table, in-out or out: rows and columns follow.
template <>
struct Slot<const double**> {
    // Rows and columns are drawn independently, each from -1 to 4, so one may be negative or zero
    // while the other is not.
    explicit Slot(Draw& d) : nul(d.null()), rows(d.listSize()), columns(d.listSize()) {
        // Both must be positive before they are multiplied as unsigned values, as -1 would turn
        // into a huge size. Rows 3 and columns 4 give 12 cells; rows -1 and columns 4 give none,
        // yet both numbers are still passed on.
        if (rows > 0 && columns > 0)
            cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 1.5);
        // Rows are queued before columns, matching the order in which the functions take them.
        // Swapped, a table of 2 by 3 would be announced as 3 by 2.
        d.countsFollow({rows, columns});
    }
    const double** value() {
        // No cells means this may be null at the start, and after a success the callee must have
        // put a table pointer there.
        given = cells.data();
        return nul ? nullptr : &given;
    }
    bool isNull() const { return nul; }
    void check(bool succeeded) const {
        if (succeeded && !nul) fuzzing::check(given != nullptr, "a table handed out is NULL");
    }
    bool nul;
    int rows;
    int columns;
    std::vector<double> cells;
    const double* given = nullptr;
};

// The argument types are deduced from the function's signature, one slot for each argument after
// the document. All slots are built first, then the call is made, its result is judged, and the
// slots inspect what was handed out.
template <class R, class... A>
void call(R (*function)(vx_document*, A...), vx_document* doc, Draw& draw) {
    // The braces matter: they fix evaluation from left to right, while the arguments of an
    // ordinary call may be evaluated in any order. A list has to be drawn before its count, and a
    // stored input has to mean the same under each compiler.
    std::tuple<Slot<A>...> slots{Slot<A>(draw)...};
    // For a function that takes only the document the pack is empty, and the fold over || gives
    // false.
    const bool anyNull = std::apply([](const auto&... s) { return (s.isNull() || ...); }, slots);
    // The slots are taken by non-const reference because value() stores the start pointer in some
    // of them and hands out addresses inside them.
    const R result = std::apply([&](auto&... s) { return function(doc, s.value()...); }, slots);
    bool succeeded;
    // The branch is chosen at compile time, since the text branch dereferences the result and
    // would not compile for an int.
    if constexpr (std::is_same_v<R, int>) {
        // With a NULL among the arguments only -10002 will do; another error code fails the check
        // too. Without one, a negative result is an ordinary failure and zero or more is a
        // success.
        if (anyNull) fuzzing::check(result == -10002, "a NULL pointer was not refused");
        succeeded = result >= 0;
    } else {
        fuzzing::check(result != nullptr, "a text function returned NULL");
        // A text function has no error code to return, so an empty text stands for the refusal,
        // and the message checked below tells it from an ordinary empty answer.
        if (anyNull) fuzzing::check(*result == '\0', "a NULL pointer was not refused");
        succeeded = false;  // a text result does not tell
    }
    // The message is read straight after the refused call, before another call can replace it, and
    // must match exactly, with nothing after the colon.
    if (anyNull)
        fuzzing::check(std::strcmp(vx_sGetLastErrormsg(doc), "UNEXPECTED_ERROR:") == 0,
                       "a refused call did not set UNEXPECTED_ERROR:", vx_sGetLastErrormsg(doc));
    // The slots are still alive here, and the next fuzzed call has not yet run, so the pointers
    // are looked at as this call left them.
    std::apply([&](const auto&... s) { (s.check(succeeded), ...); }, slots);
}

using Caller = void (*)(vx_document*, Draw&);

// The lambda captures nothing and so converts to a plain function pointer. That gives functions of
// different signatures the one type Caller, while call() still sees the real signature of f.
#define CALLER(f) [](vx_document* doc, Draw& draw) { call(&(f), doc, draw); }

// Every function but the handle's own and those that open files by name.
const Caller kCallers[] = {
    CALLER(vx_sGetLastErrormsg),
    CALLER(vx_sget_VantrelXML_Version),
    CALLER(vx_sget_XSD_Version),
    CALLER(vx_iLoad_XML_String),
    CALLER(vx_iIsValid_XML_String),
    CALLER(vx_iGet_XML_String),
    CALLER(vx_isValid),
    CALLER(vx_iNumber_to_String),
    CALLER(vx_iNumber_to_String_Float),
    CALLER(vx_iNumber_to_String_NoPrecision),
    CALLER(vx_iNumber_to_String_Float_NoPrecision),
    CALLER(vx_iNumber_to_String_Int_NoPrecision),
    CALLER(vx_remove_trailling_white_char),
    CALLER(vx_remove_leading_white_char),
    CALLER(vx_iNumberOf_SystemStructure),
    CALLER(vx_iGetAttribute_SystemStructure),
    CALLER(vx_iAdd_SystemStructure),
    CALLER(vx_iDelete_SystemStructure),
    CALLER(vx_iCopy_SystemStructure),
    CALLER(vx_iNumberOf_SystemStructure_Parameter),
    CALLER(vx_iRead_SystemStructure_Parameter),
    CALLER(vx_iEdit_SystemStructure_Parameter),
    CALLER(vx_iNumberOf_SystemGroup),
    CALLER(vx_iGetAttribute_SystemGroup),
    CALLER(vx_iAdd_SystemGroup),
    CALLER(vx_iDelete_SystemGroup),
    CALLER(vx_iNumberOf_SystemGroup_Parameter),
    CALLER(vx_iRead_SystemGroup_Parameter),
    CALLER(vx_iEdit_SystemGroup_Parameter),
    CALLER(vx_iDelete_SystemGroup_Parameter),
    CALLER(vx_iAdd_SystemGroup_Parameter),
    CALLER(vx_iNumberOf_Component),
    CALLER(vx_iGetAttribute_Component),
    CALLER(vx_iAdd_Component),
    CALLER(vx_iDelete_Component),
    CALLER(vx_iNumberOf_ComponentGroup),
    CALLER(vx_iGetAttribute_ComponentGroup),
    CALLER(vx_iGetAttribute_ComponentGroup_NoGroupId),
    CALLER(vx_iAdd_ComponentGroup),
    CALLER(vx_iAdd_ComponentGroup_NoGroupId),
    CALLER(vx_iDelete_ComponentGroup),
    CALLER(vx_iDelete_ComponentGroup_NoGroupId),
    CALLER(vx_iNumberOf_ComponentGroup_Parameter),
    CALLER(vx_iNumberOf_ComponentGroup_Parameter_NoGroupId),
    CALLER(vx_iRead_ComponentGroup_Parameter),
    CALLER(vx_iRead_ComponentGroup_Parameter_NoGroupId),
    CALLER(vx_iEdit_ComponentGroup_Parameter),
    CALLER(vx_iEdit_ComponentGroup_Parameter_NoGroupId),
    CALLER(vx_iDelete_ComponentGroup_Parameter),
    CALLER(vx_iDelete_ComponentGroup_Parameter_NoGroupId),
    CALLER(vx_iAdd_ComponentGroup_Parameter),
    CALLER(vx_iAdd_ComponentGroup_Parameter_NoGroupId),
    CALLER(vx_iNumberOf_Control),
    CALLER(vx_iNumberOf_Control_ControlType),
    CALLER(vx_iGetAttribute_Control),
    CALLER(vx_iAdd_Control),
    CALLER(vx_iDelete_Control),
    CALLER(vx_iNumberOf_ControlGroup),
    CALLER(vx_iGetAttribute_ControlGroup),
    CALLER(vx_iAdd_ControlGroup),
    CALLER(vx_iDelete_ControlGroup),
    CALLER(vx_iNumberOf_ControlGroup_Parameter),
    CALLER(vx_iRead_ControlGroup_Parameter),
    CALLER(vx_iEdit_ControlGroup_Parameter),
    CALLER(vx_iDelete_ControlGroup_Parameter),
    CALLER(vx_iAdd_ControlGroup_Parameter),
    CALLER(vx_iNumberOf_Result),
    CALLER(vx_iGetAttribute_Result),
    CALLER(vx_iAdd_Result),
    CALLER(vx_iDelete_Result),
    CALLER(vx_iNumberOf_ResultGroup),
    CALLER(vx_iGetAttribute_ResultGroup),
    CALLER(vx_iAdd_ResultGroup),
    CALLER(vx_iDelete_ResultGroup),
    CALLER(vx_iNumberOf_ResultGroup_Parameter),
    CALLER(vx_iRead_ResultGroup_Parameter),
    CALLER(vx_iEdit_ResultGroup_Parameter),
    CALLER(vx_iDelete_ResultGroup_Parameter),
    CALLER(vx_iAdd_ResultGroup_Parameter),
    CALLER(vx_iGetAllResults),
    CALLER(vx_iGetAttribute_SystemToolGroup),
    CALLER(vx_iNumberOf_SystemToolGroup_Parameter),
    CALLER(vx_iRead_SystemToolGroup_Parameter),
    CALLER(vx_iEdit_SystemToolGroup_Parameter),
    CALLER(vx_iDelete_SystemToolGroup_Parameter),
    CALLER(vx_iAdd_SystemToolGroup_Parameter),
    CALLER(vx_iNumberOf_SystemInformationGroup),
    CALLER(vx_iGetAttribute_SystemInformationGroup),
    CALLER(vx_iAdd_SystemInformationGroup),
    CALLER(vx_iDelete_SystemInformationGroup),
    CALLER(vx_iNumberOf_SystemInformationGroup_Parameter),
    CALLER(vx_iRead_SystemInformationGroup_Parameter),
    CALLER(vx_iEdit_SystemInformationGroup_Parameter),
    CALLER(vx_iDelete_SystemInformationGroup_Parameter),
    CALLER(vx_iAdd_SystemInformationGroup_Parameter),
    CALLER(vx_iNumberOf_ProgramInformationGroup),
    CALLER(vx_iGetAttribute_ProgramInformationGroup),
    CALLER(vx_iAdd_ProgramInformationGroup),
    CALLER(vx_iDelete_ProgramInformationGroup),
    CALLER(vx_iNumberOf_ProgramInformationGroup_Parameter),
    CALLER(vx_iRead_ProgramInformationGroup_Parameter),
    CALLER(vx_iEdit_ProgramInformationGroup_Parameter),
    CALLER(vx_iDelete_ProgramInformationGroup_Parameter),
    CALLER(vx_iAdd_ProgramInformationGroup_Parameter),
    CALLER(vx_iNumberOf_GlobalParameterGroup),
    CALLER(vx_iGetAttribute_GlobalParameterGroup),
    CALLER(vx_iAdd_GlobalParameterGroup),
    CALLER(vx_iDelete_GlobalParameterGroup),
    CALLER(vx_iNumberOf_GlobalParameterGroup_Parameter),
    CALLER(vx_iNumberOf_GlobalParameterGroup_Parameter_NoGroupId),
    CALLER(vx_iRead_GlobalParameterGroup_Parameter),
    CALLER(vx_iRead_GlobalParameterGroup_Parameter_NoGroupId),
    CALLER(vx_iEdit_GlobalParameterGroup_Parameter),
    CALLER(vx_iEdit_GlobalParameterGroup_Parameter_NoGroupId),
    CALLER(vx_iDelete_GlobalParameterGroup_Parameter),
    CALLER(vx_iDelete_GlobalParameterGroup_Parameter_NoGroupId),
    CALLER(vx_iAdd_GlobalParameterGroup_Parameter),
    CALLER(vx_iAdd_GlobalParameterGroup_Parameter_NoGroupId),
    CALLER(vx_isvalid),
    CALLER(vx_Create_Default_ParameterVector),
    CALLER(vx_separate_Parameter_Attributes),
    CALLER(vx_iRead_Parameter),
    CALLER(vx_iRead_Parameter_NoName2),
    CALLER(vx_iRead_Parameter_Selector),
    CALLER(vx_iAdd_Parameter),
    CALLER(vx_iAdd_Parameter_AttributeName),
    CALLER(vx_iEdit_Parameter),
    CALLER(vx_iEdit_Parameter_NoName2),
    CALLER(vx_iEdit_Parameter_Selector),
    CALLER(vx_iDelete_Parameter),
    CALLER(vx_iDelete_Parameter_NoName2),
    CALLER(vx_iDelete_Parameter_Selector),
    CALLER(vx_iSystemGroup_Parameter),
    CALLER(vx_underscore_iSystemGroup_Parameter),
    CALLER(vx_iComponentGroup_Parameter),
    CALLER(vx_iComponentGroup_Parameter_Key1),
    CALLER(vx_iControlGroup_Parameter),
    CALLER(vx_iResultGroup_Parameter),
    CALLER(vx_i2dresult),
    CALLER(vx_i2dresult_Double),
};

// The count takes part in choosing the function, so adding, removing or reordering entries changes
// which calls a stored input makes. A single byte chooses, so entries past the 256th could not be
// reached; there are 140 now.
constexpr std::size_t kCallerCount = sizeof kCallers / sizeof kCallers[0];

}  // namespace

// Nothing is kept from one input to the next: the handle is made and freed in here, so an input
// that fails does so again when replayed alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput in(data, size);
    vx_document* doc = vx_document_new();
    fuzzing::check(doc != nullptr, "no handle");
    // Each input starts from the same valid document, and anything but 1 stops the run, since the
    // calls would then work on an empty document. A later vx_iLoad_XML_String may put another
    // document in its place.
    fuzzing::check(vx_iLoad_XML_String(doc, kDocument) == 1, "the seed document does not load",
                   vx_sGetLastErrormsg(doc));
    // NULL handles first: nothing may happen at all.
    fuzzing::check(vx_iNumberOf_SystemStructure(nullptr) == -10002, "a NULL handle was not refused");
    // The cap bounds the time spent on a long input. The input is tested only between calls, so
    // the last call may run out midway and finish its arguments from zero bytes.
    for (int calls = 0; calls < 64 && !in.empty(); ++calls) {
        // A new Draw for each call drops counts left over from the previous one, which would
        // otherwise end up in unrelated int arguments.
        Draw draw(in);
        const std::uint8_t pick = in.byte();
        // A pick beyond the table wraps around: 145 becomes 5, vx_iGet_XML_String. The first 116
        // entries are therefore hit by two byte values and the other 24 by one.
        kCallers[pick % kCallerCount](doc, draw);
    }
    // Freeing the handle lets a leak checker report only what the interface itself lost. A failed
    // check does not get here, as it aborts.
    vx_document_free(doc);
    return 0;
}
