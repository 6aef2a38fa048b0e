// SPDX-License-Identifier: MIT
// A file declared ISO-8859-1 becomes UTF-8 in the buffer it was read into
// (no second copy of the document): the bytes must be exactly the text the
// copying conversion makes, but for the declaration's encoding, which then
// says UTF-8 and keeps its length; any other text is left as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"
#include "platform/os/FileBytes.h"
#include "platform/rwsf/DocumentEncoding.h"

namespace {

vx::FileBytes bytesOf(const std::string& text, std::size_t room) {
    vx::FileBytes bytes(room);
    bytes.append(text.data(), text.size());
    return bytes;
}

std::string allBytes() {
    std::string s;
    for (int c = 0x20; c < 0x100; ++c)
        if (c != '<' && c != '&') s += static_cast<char>(c);
    return s;
}

TEST(Latin1InPlace, GivesTheConvertedTextWithTheDeclarationRenamed) {
    struct Case {
        const char* name;
        std::string declaration;  // as in the file
        std::string renamed;      // as after the conversion
        std::string body;
    };
    const std::string dq = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    const std::string dqRenamed = "<?xml version=\"1.0\" encoding=\"UTF-8\"     ?>";
    const Case cases[] = {
        {"ASCII only", dq, dqRenamed, "<a b=\"x\">plain</a>"},
        {"letters first, last and side by side", dq, dqRenamed, "\xE9<a b=\"\xFC\xFC\">\xE0</a>\xFF"},
        {"every byte value", dq, dqRenamed, "<a>" + allBytes() + allBytes() + "</a>"},
        {"other spellings", "<?xml version='1.0' encoding='latin1' standalone='yes'?>",
         "<?xml version='1.0' encoding='UTF-8'  standalone='yes'?>",
         "<a>\xB0"
         "C</a>"},
        {"upper and lower case", "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"     ?>", "<a>\xA9</a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = c.declaration + "\n" + c.body;
        std::string copied;
        const std::string expected = std::string(rwsf::textInUtf8(file, copied));
        vx::FileBytes bytes = bytesOf(file, expected.size());  // just the room it grows into
        ASSERT_TRUE(rwsf::latin1ToUtf8InPlace(bytes));
        const std::string converted(bytes.view());
        ASSERT_EQ(converted.size(), expected.size());
        EXPECT_EQ(converted.substr(0, c.renamed.size()), c.renamed);
        EXPECT_EQ(converted.substr(c.renamed.size()), expected.substr(c.declaration.size()));
        // Read again, it is UTF-8 and stays as it is.
        std::string again;
        EXPECT_EQ(rwsf::textInUtf8(converted, again), converted);
    }
}

TEST(Latin1InPlace, LeavesEveryOtherTextAsItWas) {
    const std::string body = "\n<a>\xE9</a>";
    const std::vector<std::string> texts = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body,
        "<?xml version=\"1.0\"?>" + body,
        "<a>\xE9</a>",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body,  // a byte order mark: a fault to report
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + body,
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?" + body,  // a broken declaration
    };
    for (const std::string& text : texts) {
        vx::FileBytes bytes = bytesOf(text, vx::FileBytes::roomForFile(text.size()));
        EXPECT_FALSE(rwsf::latin1ToUtf8InPlace(bytes)) << text;
        EXPECT_EQ(std::string(bytes.view()), text);
    }
    // Too little room beyond the bytes: left for the copying conversion.
    const std::string full = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body;
    vx::FileBytes exact = bytesOf(full, full.size());
    EXPECT_FALSE(rwsf::latin1ToUtf8InPlace(exact));
    EXPECT_EQ(std::string(exact.view()), full);
}

// Loaded from a file (converted in place) and from a string (converted by
// copy), a Latin-1 document reads the same and places its faults alike.
TEST(Latin1InPlace, AFileLoadsAsTheSameTextGivenAsAString) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<v:SystemTool xmlns:v=\"http://vantrel.org/Vantrel\"><v:SystemToolGroup TypeOfGroup=\"T\">"
        "<v:Parameter Name=\"Unit\">\xB0"
        "C \xE9t\xE9</v:Parameter></v:SystemToolGroup>\n<v:GlobalParameter/><v:ProgramInformation/>"
        "<v:SystemInformation/>\n"
        "  <v:SystemStructure Id=\"1\"><v:Parameter Name=\"\xE9\xE9\"/><v:SystemBlock>"
        "<v:SystemGroup Id=\"1\" TypeOfGroup=\"\"/></v:SystemBlock>"
        "<v:ControlBlock/><v:ResultBlock/></v:SystemStructure></v:SystemTool>\n";
    testing_support::TempDir dir;
    testing_support::writeFile(dir.file("latin1.xml"), text);
    VantrelXML fromFile, fromString;
    ASSERT_EQ(fromFile.iLoad_XML_File(dir.path(), "latin1.xml"), fromString.iLoad_XML_String(text));
    std::string a, b;
    fromFile.iGet_XML_String(a);
    fromString.iGet_XML_String(b);
    EXPECT_EQ(a, b);
    std::string attributes, value;
    EXPECT_EQ(fromFile.iRead_SystemToolGroup_Parameter("T", "Name=Unit", attributes, value), 0);
    EXPECT_EQ(value,
              "\xB0"
              "C \xE9t\xE9");  // the library's Latin-1 read
    const std::vector<vantrelxml::Fault> faults = vantrelxml::faults(fromFile),
                                         expected = vantrelxml::faults(fromString);
    ASSERT_EQ(faults.size(), 1u);
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_EQ(faults[0].line, 4);
    EXPECT_EQ(faults[0].column, 69);  // characters: the two letters before it count once each
    EXPECT_EQ(faults[0].line, expected[0].line);
    EXPECT_EQ(faults[0].column, expected[0].column);
}

}  // namespace
