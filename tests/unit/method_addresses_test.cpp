// SPDX-License-Identifier: MIT
// Every method of VantrelXML, public and protected, every overload: its
// address is taken, so a declaration without a definition fails to link
// this binary. The table is checked against the declarations in the public
// header, so a method added there without an entry here is caught too.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "TestableVantrelXML.h"
#include "VantrelXML.h"

namespace {

using Strings = std::vector<std::string>;
using Table = std::vector<std::vector<std::string>>;
using Numbers = std::vector<std::vector<double>>;
using V = VantrelXML;
// The protected members are named through the subclass that makes them
// public; their pointer type is still that of a VantrelXML member.
using T = TestableVantrelXML;

// One row of the table, a label paired with the type that tells overloads apart. The name alone
// would not do, since iNumberOf_Control exists for (int) and for (int, std::string). The type
// alone would not do either, since iAdd_Parameter and iEdit_Parameter both have an overload that
// takes a Strings& and two strings. The pointer itself is not stored: its work is done once it has
// been named in the call to method().
struct Method {
    // Written by hand in the table and compared as text with the names found in the header, so it
    // has to match the declaration letter for letter, including upper and lower case.
    std::string name;
    // std::type_index is used because it can be copied and ordered. The rows live in a vector and
    // their types become part of a std::set key, and a plain std::type_info supports neither.
    std::type_index type;  // the exact member-function pointer type
};

// Pointer is deduced from the argument, which works only if the argument names a single function.
// An overloaded name must first be narrowed by a static_cast to one exact signature, as the table
// does, or the call does not compile. The compiler cannot compare the label with the pointer, so a
// wrong label shows up only through the counts in the table test.
template <class Pointer>
Method method(const char* name, Pointer pointer) {
    static_cast<void>(pointer);  // naming the address is what needs the definition
    // typeid is applied to the type and not to the value, so nothing is called and no object is
    // needed. The return type and the parameter types are part of the result: the
    // iNumber_to_String overloads for const double& and const float& give two different types
    // although the rest of their signatures is the same.
    return Method{name, std::type_index(typeid(Pointer))};
}

// A new method needs an entry here, and the total at the end of the table test has to be raised
// with it. A name with one overload is passed as it is, and its type follows the header by itself.
// Once a second overload is declared, that entry no longer compiles, and each overload then needs
// its own cast. A cast must repeat the signature exactly, so changing a parameter of an overloaded
// method in the header stops the build here until the entry is changed too.
std::vector<Method> allMethods() {
    // Overloads of one name stand next to each other, one cast per signature. iNumber_to_String,
    // for example, has five: double and float with an int and a bool after the output string, and
    // double, float and int without them. The entries isValid and isvalid differ only in case and
    // are two methods with separate counts, the second one reached through the subclass. The order
    // of the entries has no effect, as the test collects them into sorted containers.
    return {
        // Object
        method("sGetLastErrormsg", &V::sGetLastErrormsg),
        method("sget_VantrelXML_Version", &V::sget_VantrelXML_Version),
        method("sget_XSD_Version", &V::sget_XSD_Version),
        // Loading, testing, saving, validity
        method("iLoad_XML_File", &V::iLoad_XML_File),
        method("iLoad_XML_String", &V::iLoad_XML_String),
        method("iIsValid_XML_File", &V::iIsValid_XML_File),
        method("iIsValid_XML_String", &V::iIsValid_XML_String),
        method("iSave_XML_File", &V::iSave_XML_File),
        method("iGet_XML_String", &V::iGet_XML_String),
        method("isValid", &V::isValid),
        method("isvalid", &T::isvalid),
        // Number to text
        method("iNumber_to_String",
               static_cast<int (V::*)(const double&, std::string&, int, bool)>(&V::iNumber_to_String)),
        method("iNumber_to_String",
               static_cast<int (V::*)(const float&, std::string&, int, bool)>(&V::iNumber_to_String)),
        method("iNumber_to_String", static_cast<int (V::*)(const double&, std::string&)>(&V::iNumber_to_String)),
        method("iNumber_to_String", static_cast<int (V::*)(const float&, std::string&)>(&V::iNumber_to_String)),
        method("iNumber_to_String", static_cast<int (V::*)(const int&, std::string&)>(&V::iNumber_to_String)),
        method("remove_trailling_white_char", &V::remove_trailling_white_char),
        method("remove_leading_white_char", &V::remove_leading_white_char),
        // Parameter entries (protected)
        method("Create_Default_ParameterVector", &T::Create_Default_ParameterVector),
        method("separate_Parameter_Attributes", &T::separate_Parameter_Attributes),
        method("iRead_Parameter",
               static_cast<int (V::*)(const Strings&, std::string, std::string, std::string, std::string, std::string&,
                                      std::string&)>(&T::iRead_Parameter)),
        method("iRead_Parameter",
               static_cast<int (V::*)(const Strings&, std::string, std::string, std::string&, std::string&)>(
                   &T::iRead_Parameter)),
        method("iRead_Parameter",
               static_cast<int (V::*)(const Strings&, std::string, std::string&, std::string&)>(&T::iRead_Parameter)),
        method("iAdd_Parameter", static_cast<int (V::*)(Strings&, std::string, std::string)>(&T::iAdd_Parameter)),
        method("iAdd_Parameter",
               static_cast<int (V::*)(Strings&, std::string, std::string, std::string)>(&T::iAdd_Parameter)),
        method("iEdit_Parameter",
               static_cast<int (V::*)(Strings&, std::string, std::string, std::string, std::string, std::string)>(
                   &T::iEdit_Parameter)),
        method("iEdit_Parameter",
               static_cast<int (V::*)(Strings&, std::string, std::string, std::string)>(&T::iEdit_Parameter)),
        method("iEdit_Parameter", static_cast<int (V::*)(Strings&, std::string, std::string)>(&T::iEdit_Parameter)),
        method("iDelete_Parameter",
               static_cast<int (V::*)(Strings&, std::string, std::string, std::string, std::string)>(
                   &T::iDelete_Parameter)),
        method("iDelete_Parameter", static_cast<int (V::*)(Strings&, std::string, std::string)>(&T::iDelete_Parameter)),
        method("iDelete_Parameter", static_cast<int (V::*)(Strings&, std::string)>(&T::iDelete_Parameter)),
        // System structures
        method("iNumberOf_SystemStructure", &V::iNumberOf_SystemStructure),
        method("iGetAttribute_SystemStructure", &V::iGetAttribute_SystemStructure),
        method("iAdd_SystemStructure", &V::iAdd_SystemStructure),
        method("iDelete_SystemStructure", &V::iDelete_SystemStructure),
        method("iCopy_SystemStructure", &V::iCopy_SystemStructure),
        method("iNumberOf_SystemStructure_Parameter", &V::iNumberOf_SystemStructure_Parameter),
        method("iRead_SystemStructure_Parameter", &V::iRead_SystemStructure_Parameter),
        method("iEdit_SystemStructure_Parameter", &V::iEdit_SystemStructure_Parameter),
        // System groups
        method("iNumberOf_SystemGroup", &V::iNumberOf_SystemGroup),
        method("iGetAttribute_SystemGroup", &V::iGetAttribute_SystemGroup),
        method("iAdd_SystemGroup", &V::iAdd_SystemGroup),
        method("iDelete_SystemGroup", &V::iDelete_SystemGroup),
        method("iNumberOf_SystemGroup_Parameter", &V::iNumberOf_SystemGroup_Parameter),
        method("iRead_SystemGroup_Parameter", &V::iRead_SystemGroup_Parameter),
        method("iEdit_SystemGroup_Parameter", &V::iEdit_SystemGroup_Parameter),
        method("iDelete_SystemGroup_Parameter", &V::iDelete_SystemGroup_Parameter),
        method("iAdd_SystemGroup_Parameter", &V::iAdd_SystemGroup_Parameter),
        method("iSystemGroup_Parameter", &T::iSystemGroup_Parameter),
        method("_iSystemGroup_Parameter", &T::_iSystemGroup_Parameter),
        // Components
        method("iNumberOf_Component", &V::iNumberOf_Component),
        method("iGetAttribute_Component", &V::iGetAttribute_Component),
        method("iAdd_Component", &V::iAdd_Component),
        method("iDelete_Component", &V::iDelete_Component),
        // Component groups
        method("iNumberOf_ComponentGroup", &V::iNumberOf_ComponentGroup),
        method("iGetAttribute_ComponentGroup", static_cast<int (V::*)(int, std::string, int, int, std::string&, int&)>(
                                                   &V::iGetAttribute_ComponentGroup)),
        method("iGetAttribute_ComponentGroup",
               static_cast<int (V::*)(int, std::string, int, int, std::string&)>(&V::iGetAttribute_ComponentGroup)),
        method("iAdd_ComponentGroup",
               static_cast<int (V::*)(int, std::string, int, std::string, int)>(&V::iAdd_ComponentGroup)),
        method("iAdd_ComponentGroup",
               static_cast<int (V::*)(int, std::string, int, std::string)>(&V::iAdd_ComponentGroup)),
        method("iDelete_ComponentGroup",
               static_cast<int (V::*)(int, std::string, int, std::string, int)>(&V::iDelete_ComponentGroup)),
        method("iDelete_ComponentGroup",
               static_cast<int (V::*)(int, std::string, int, std::string)>(&V::iDelete_ComponentGroup)),
        // Component group parameters
        method("iNumberOf_ComponentGroup_Parameter", static_cast<int (V::*)(int, std::string, int, std::string, int)>(
                                                         &V::iNumberOf_ComponentGroup_Parameter)),
        method("iNumberOf_ComponentGroup_Parameter",
               static_cast<int (V::*)(int, std::string, int, std::string)>(&V::iNumberOf_ComponentGroup_Parameter)),
        method(
            "iRead_ComponentGroup_Parameter",
            static_cast<int (V::*)(int, std::string, int, std::string, int, std::string, std::string&, std::string&)>(
                &V::iRead_ComponentGroup_Parameter)),
        method("iRead_ComponentGroup_Parameter",
               static_cast<int (V::*)(int, std::string, int, std::string, std::string, std::string&, std::string&)>(
                   &V::iRead_ComponentGroup_Parameter)),
        method("iEdit_ComponentGroup_Parameter",
               static_cast<int (V::*)(int, std::string, int, std::string, int, std::string, std::string)>(
                   &V::iEdit_ComponentGroup_Parameter)),
        method("iEdit_ComponentGroup_Parameter",
               static_cast<int (V::*)(int, std::string, int, std::string, std::string, std::string)>(
                   &V::iEdit_ComponentGroup_Parameter)),
        method("iDelete_ComponentGroup_Parameter",
               static_cast<int (V::*)(int, std::string, int, std::string, int, std::string)>(
                   &V::iDelete_ComponentGroup_Parameter)),
        method("iDelete_ComponentGroup_Parameter",
               static_cast<int (V::*)(int, std::string, int, std::string, std::string)>(
                   &V::iDelete_ComponentGroup_Parameter)),
        method("iAdd_ComponentGroup_Parameter",
               static_cast<int (V::*)(int, std::string, int, std::string, int, std::string, std::string)>(
                   &V::iAdd_ComponentGroup_Parameter)),
        method("iAdd_ComponentGroup_Parameter",
               static_cast<int (V::*)(int, std::string, int, std::string, std::string, std::string)>(
                   &V::iAdd_ComponentGroup_Parameter)),
        method("iComponentGroup_Parameter",
               static_cast<int (V::*)(int, int, std::string, int, std::string, int, std::string, std::string&,
                                      std::string&)>(&T::iComponentGroup_Parameter)),
        method("iComponentGroup_Parameter",
               static_cast<int (V::*)(int, int, std::string, int, std::string, int, std::string, std::string,
                                      std::string&, std::string&)>(&T::iComponentGroup_Parameter)),
        // Controls
        method("iNumberOf_Control", static_cast<int (V::*)(int)>(&V::iNumberOf_Control)),
        method("iNumberOf_Control", static_cast<int (V::*)(int, std::string)>(&V::iNumberOf_Control)),
        method("iGetAttribute_Control", &V::iGetAttribute_Control),
        method("iAdd_Control", &V::iAdd_Control),
        method("iDelete_Control", &V::iDelete_Control),
        // Control groups
        method("iNumberOf_ControlGroup", &V::iNumberOf_ControlGroup),
        method("iGetAttribute_ControlGroup", &V::iGetAttribute_ControlGroup),
        method("iAdd_ControlGroup", &V::iAdd_ControlGroup),
        method("iDelete_ControlGroup", &V::iDelete_ControlGroup),
        method("iNumberOf_ControlGroup_Parameter", &V::iNumberOf_ControlGroup_Parameter),
        method("iRead_ControlGroup_Parameter", &V::iRead_ControlGroup_Parameter),
        method("iEdit_ControlGroup_Parameter", &V::iEdit_ControlGroup_Parameter),
        method("iDelete_ControlGroup_Parameter", &V::iDelete_ControlGroup_Parameter),
        method("iAdd_ControlGroup_Parameter", &V::iAdd_ControlGroup_Parameter),
        method("iControlGroup_Parameter", &T::iControlGroup_Parameter),
        // Results
        method("iNumberOf_Result", &V::iNumberOf_Result),
        method("iGetAttribute_Result", &V::iGetAttribute_Result),
        method("iAdd_Result", &V::iAdd_Result),
        method("iDelete_Result", &V::iDelete_Result),
        // Result groups
        method("iNumberOf_ResultGroup", &V::iNumberOf_ResultGroup),
        method("iGetAttribute_ResultGroup", &V::iGetAttribute_ResultGroup),
        method("iAdd_ResultGroup", &V::iAdd_ResultGroup),
        method("iDelete_ResultGroup", &V::iDelete_ResultGroup),
        method("iNumberOf_ResultGroup_Parameter", &V::iNumberOf_ResultGroup_Parameter),
        method("iRead_ResultGroup_Parameter", &V::iRead_ResultGroup_Parameter),
        method("iEdit_ResultGroup_Parameter", &V::iEdit_ResultGroup_Parameter),
        method("iDelete_ResultGroup_Parameter", &V::iDelete_ResultGroup_Parameter),
        method("iAdd_ResultGroup_Parameter", &V::iAdd_ResultGroup_Parameter),
        method("iResultGroup_Parameter", &T::iResultGroup_Parameter),
        // Result tables
        method("iGetAllResults",
               static_cast<int (V::*)(int, std::string, int, std::string, int, Numbers&)>(&V::iGetAllResults)),
        method("iGetAllResults",
               static_cast<int (V::*)(int, std::string, int, std::string, int, std::string)>(&V::iGetAllResults)),
        method("i2dresult", static_cast<int (V::*)(Strings&, Table&)>(&T::i2dresult)),
        method("i2dresult", static_cast<int (V::*)(Strings&, Numbers&)>(&T::i2dresult)),
        // System tool group
        method("iGetAttribute_SystemToolGroup", &V::iGetAttribute_SystemToolGroup),
        method("iNumberOf_SystemToolGroup_Parameter", &V::iNumberOf_SystemToolGroup_Parameter),
        method("iRead_SystemToolGroup_Parameter", &V::iRead_SystemToolGroup_Parameter),
        method("iEdit_SystemToolGroup_Parameter", &V::iEdit_SystemToolGroup_Parameter),
        method("iDelete_SystemToolGroup_Parameter", &V::iDelete_SystemToolGroup_Parameter),
        method("iAdd_SystemToolGroup_Parameter", &V::iAdd_SystemToolGroup_Parameter),
        // System information groups
        method("iNumberOf_SystemInformationGroup", &V::iNumberOf_SystemInformationGroup),
        method("iGetAttribute_SystemInformationGroup", &V::iGetAttribute_SystemInformationGroup),
        method("iAdd_SystemInformationGroup", &V::iAdd_SystemInformationGroup),
        method("iDelete_SystemInformationGroup", &V::iDelete_SystemInformationGroup),
        method("iNumberOf_SystemInformationGroup_Parameter", &V::iNumberOf_SystemInformationGroup_Parameter),
        method("iRead_SystemInformationGroup_Parameter", &V::iRead_SystemInformationGroup_Parameter),
        method("iEdit_SystemInformationGroup_Parameter", &V::iEdit_SystemInformationGroup_Parameter),
        method("iDelete_SystemInformationGroup_Parameter", &V::iDelete_SystemInformationGroup_Parameter),
        method("iAdd_SystemInformationGroup_Parameter", &V::iAdd_SystemInformationGroup_Parameter),
        // Program information groups
        method("iNumberOf_ProgramInformationGroup", &V::iNumberOf_ProgramInformationGroup),
        method("iGetAttribute_ProgramInformationGroup", &V::iGetAttribute_ProgramInformationGroup),
        method("iAdd_ProgramInformationGroup", &V::iAdd_ProgramInformationGroup),
        method("iDelete_ProgramInformationGroup", &V::iDelete_ProgramInformationGroup),
        method("iNumberOf_ProgramInformationGroup_Parameter", &V::iNumberOf_ProgramInformationGroup_Parameter),
        method("iRead_ProgramInformationGroup_Parameter", &V::iRead_ProgramInformationGroup_Parameter),
        method("iEdit_ProgramInformationGroup_Parameter", &V::iEdit_ProgramInformationGroup_Parameter),
        method("iDelete_ProgramInformationGroup_Parameter", &V::iDelete_ProgramInformationGroup_Parameter),
        method("iAdd_ProgramInformationGroup_Parameter", &V::iAdd_ProgramInformationGroup_Parameter),
        // Global parameter groups
        method("iNumberOf_GlobalParameterGroup", &V::iNumberOf_GlobalParameterGroup),
        method("iGetAttribute_GlobalParameterGroup", &V::iGetAttribute_GlobalParameterGroup),
        method("iAdd_GlobalParameterGroup", &V::iAdd_GlobalParameterGroup),
        method("iDelete_GlobalParameterGroup", &V::iDelete_GlobalParameterGroup),
        method("iNumberOf_GlobalParameterGroup_Parameter",
               static_cast<int (V::*)(std::string, int)>(&V::iNumberOf_GlobalParameterGroup_Parameter)),
        method("iNumberOf_GlobalParameterGroup_Parameter",
               static_cast<int (V::*)(std::string)>(&V::iNumberOf_GlobalParameterGroup_Parameter)),
        method("iRead_GlobalParameterGroup_Parameter",
               static_cast<int (V::*)(std::string, int, std::string, std::string&, std::string&)>(
                   &V::iRead_GlobalParameterGroup_Parameter)),
        method("iRead_GlobalParameterGroup_Parameter",
               static_cast<int (V::*)(std::string, std::string, std::string&, std::string&)>(
                   &V::iRead_GlobalParameterGroup_Parameter)),
        method("iEdit_GlobalParameterGroup_Parameter",
               static_cast<int (V::*)(std::string, int, std::string, std::string)>(
                   &V::iEdit_GlobalParameterGroup_Parameter)),
        method("iEdit_GlobalParameterGroup_Parameter", static_cast<int (V::*)(std::string, std::string, std::string)>(
                                                           &V::iEdit_GlobalParameterGroup_Parameter)),
        method("iDelete_GlobalParameterGroup_Parameter",
               static_cast<int (V::*)(std::string, int, std::string)>(&V::iDelete_GlobalParameterGroup_Parameter)),
        method("iDelete_GlobalParameterGroup_Parameter",
               static_cast<int (V::*)(std::string, std::string)>(&V::iDelete_GlobalParameterGroup_Parameter)),
        method("iAdd_GlobalParameterGroup_Parameter",
               static_cast<int (V::*)(std::string, int, std::string, std::string)>(
                   &V::iAdd_GlobalParameterGroup_Parameter)),
        method("iAdd_GlobalParameterGroup_Parameter",
               static_cast<int (V::*)(std::string, std::string, std::string)>(&V::iAdd_GlobalParameterGroup_Parameter)),
    };
}

// Name and number of overloads of every method the class declares in the
// public header: the lines at member indentation that open a parameter
// list, without the deleted copy operations.
std::map<std::string, int> declaredMethods() {
    // The header is read as text while the test runs, so the source directory named by the build
    // has to exist on the machine that runs the binary, not just on the one that compiled it. Text
    // without declarations would give an empty map, and the table test would then fail on its
    // counts instead of passing with nothing compared.
    const std::string header = testing_support::readFile(std::string(VANTRELXML_SOURCE_DIR) + "/include/VantrelXML.h");
    std::map<std::string, int> names;
    // Exactly four blanks must come first. A line indented further fails on its fifth blank, which
    // leaves out continued parameter lists, and a comment line fails on its slash. An optional
    // virtual and an optional return type follow, and the group captures the word directly before
    // the first opening bracket. From "    int iLoad_XML_File(" it takes iLoad_XML_File, and from
    // "    virtual ~VantrelXML(" it takes ~VantrelXML. The name and its bracket must therefore
    // stand on the line that has the member indentation, so reformatting the header can change the
    // counts.
    const std::regex declaration(R"(^    (?:virtual )?(?:[^ /(][^(]*? )?(~?\w+)\()");
    std::size_t begin = 0;
    // The text is cut into lines by hand so that the ^ of the pattern means the start of a line.
    // An empty text skips the loop, and a line feed at the very end produces no additional empty
    // line, because begin then equals the size.
    while (begin < header.size()) {
        std::size_t end = header.find('\n', begin);
        // A last line without a line feed is still handled. With end set to the size, begin
        // becomes size + 1 below and the loop stops.
        if (end == std::string::npos) end = header.size();
        // The line needs a variable of its own. The match object holds iterators into the searched
        // string, so that string has to live until m[1] has been read.
        const std::string line = header.substr(begin, end - begin);
        std::smatch m;
        // The filter keeps a deleted copy constructor from being counted under the name
        // VantrelXML, for which the table test expects exactly 1. It looks at one line at a time,
        // so "= delete" has to stand on the same line as the name. A name seen for the first time
        // starts at 0 in the map, and every further overload adds one.
        if (line.find("= delete") == std::string::npos && std::regex_search(line, m, declaration)) ++names[m[1]];
        begin = end + 1;
    }
    // The constructor and the destructor are in the result as VantrelXML and ~VantrelXML, and the
    // caller has to allow for them, as they have no entry in allMethods().
    return names;
}

// allMethods() names every address (the table test below builds it), so a
// method without a definition already fails the link of this binary. The
// constructor and the virtual destructor have no address to take; making
// and destroying an object needs both.
TEST(MethodAddresses, EveryMethodAndOverloadHasADefinition) {
    // make_unique calls the constructor without arguments and brings in the deleting of the
    // object, so this line already refers to both definitions.
    auto object = std::make_unique<VantrelXML>();
    // An object on which nothing has been called yet must have an empty error text.
    EXPECT_EQ(object->sGetLastErrormsg(), "");
    // Destroying the object here, and not at the end of the scope, makes the destructor an
    // explicit step of the test.
    object.reset();
}

// Each entry names a distinct overload, and together they are every method
// of the header: 144 with addresses, plus the constructor and destructor.
TEST(MethodAddresses, TheTableHoldsEveryDeclaredMethodOnce) {
    // Calling allMethods() is also what ties every address in the table to this binary. The
    // comparison below then works in two directions, from the header to the table and back, with
    // the number of overloads per name as the measure.
    const std::vector<Method> methods = allMethods();
    // The pair is needed as the key because unrelated methods share signatures. A set of types
    // alone would report iDelete_Parameter as a repetition of iAdd_Parameter, since both have an
    // overload taking a Strings& and two strings.
    std::set<std::pair<std::string, std::type_index>> distinct;
    std::map<std::string, int> listed;
    for (const Method& m : methods) {
        // emplace returns false in second when the pair is already there. The counts cannot notice
        // this mistake: if iNumberOf_Control were entered twice for (int) and not at all for (int,
        // std::string), its count would still be 2, as in the header. EXPECT lets the loop go on,
        // so one run reports every repeated entry.
        EXPECT_TRUE(distinct.emplace(m.name, m.type).second) << m.name << " listed twice with the same signature";
        // Repeated entries are counted as well, so a duplicate can also show up as one overload
        // too many in the comparison below.
        ++listed[m.name];
    }
    // These two are added by hand because the header scan finds their names but no address can be
    // taken. Setting them to 1 also fixes their number: a second constructor declared in the
    // header would be counted as 2 and fail the comparison.
    listed["VantrelXML"] = 1;
    listed["~VantrelXML"] = 1;

    // The map is not const because the second loop looks names up with operator[], which inserts a
    // 0 for a name that is not there.
    std::map<std::string, int> declared = declaredMethods();
    int total = 0;
    // This direction finds methods that the header declares and the table lacks. listed[name] then
    // inserts 0, so the failure reads as 0 against the number declared. The second loop meets the
    // inserted name again, so such a method is reported twice.
    for (const auto& [name, overloads] : declared) {
        // The sum is taken from the header side and is complete before the second loop starts, so
        // names inserted into declared there cannot change it.
        total += overloads;
        EXPECT_EQ(listed[name], overloads) << "overloads of " << name << " in the table";
    }
    // This direction finds entries whose name the header scan did not yield, for instance after a
    // method was renamed in the header or a label was misspelt. Here the header side shows 0.
    for (const auto& [name, overloads] : listed)
        EXPECT_EQ(declared[name], overloads) << "overloads of " << name << " in the header";
    // The sum is the 144 table entries plus the constructor and the destructor. The two loops only
    // show that the header and the table agree, so a method removed from both would pass them, and
    // this fixed number is what notices it. It has to be changed along with every deliberate
    // addition or removal.
    EXPECT_EQ(total, 146);
}

}  // namespace
