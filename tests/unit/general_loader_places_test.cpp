// SPDX-License-Identifier: MIT
// The faults of a document that only the general loader reads (a CDATA
// section in an entry), which parses the bytes of its own where they lie:
// its parse ends names and values with zero bytes, often where a line
// ended, and joins carriage returns to their line feeds, so the places of
// faults come from the lines taken before. Each must stand where the text
// as given has it: the line, and the column in characters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "VantrelXML.h"
#include "VantrelXMLDiagnosis.h"

namespace {

// "Id missing": the fault every case places.
const std::string kFaulty = "<v:SystemStructure><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>";

std::string document(const std::string& before, const std::string& encoding = "UTF-8") {
    return "<?xml version=\"1.0\" encoding=\"" + encoding +
           "\"?>\n<v:SystemTool\nxmlns:v=\"http://vantrel.org/Vantrel\"\n>\n"
           "<v:SystemToolGroup\nTypeOfGroup=\"T\"\n><v:Parameter\nName='a'\n><![CDATA[x]]></v:Parameter>"
           "</v:SystemToolGroup>\n<v:GlobalParameter/><v:ProgramInformation/><v:SystemInformation/>" +
           before + kFaulty + "</v:SystemTool>\n";
}

// The line and the column in characters of the faulty structure's name in
// `text` (UTF-8, or one byte a character).
void expectedPlace(const std::string& text, bool utf8, long& line, long& column) {
    const std::size_t name = text.find(kFaulty) + 1;
    line = 1, column = 1;
    for (std::size_t i = 0; i < name; ++i) {
        if (text[i] == '\n') line += 1, column = 1;
        else if (!utf8 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) column += 1;
    }
}

TEST(GeneralLoaderPlaces, FaultsStandWhereTheTextAsGivenHasThem) {
    struct Case {
        const char* name;
        std::string before;  // what stands before the faulty structure
        bool utf8;
    };
    const std::string structure = "<v:SystemStructure\nId=\"1\"\n><v:Parameter\nA='a\r\nb\r\n\r\nc'\n/>";
    const Case cases[] = {
        {"names and values ending lines",
         "\n<v:SystemStructure\nId=\"1\"\n><v:Parameter\nA='a\nb'\n/>"
         "<v:Parameter\tB='1'\n>x\ny</v:Parameter>"
         "\n<v:SystemBlock\n/><v:ControlBlock\n/><v:ResultBlock\n/>"
         "</v:SystemStructure\n>  ",
         true},
        {"carriage returns joined to line feeds, ASCII only",
         structure + "<v:Parameter>1\r\n2\r\n\r\n3<![CDATA[\r\n\r\n]]></v:Parameter><v:SystemBlock/>"
                     "<v:ControlBlock/><v:ResultBlock/></v:SystemStructure><!--\r\n\r\n-->",
         true},
        {"characters beyond ASCII before the fault on its line",
         "\n<v:SystemStructure Id=\"1\"><v:Parameter A='\xC3\xA9\n\xE2\x82\xAC'>\xF0\x9F\x98\x80<![CDATA[\xC3\xA9]]>"
         "&#xE9;&#x20AC;</v:Parameter><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>"
         "<!--\xC3\xA9-->",
         true},
        {"characters beyond ASCII and carriage returns",
         structure + "<v:Parameter A='\xC3\xA9\r\n\xC3\xA9\r\n\r\n\xC3\xA9'>\xC3\xA9\r\n\r\n\xC3\xA9"
                     "</v:Parameter><v:SystemBlock/><v:ControlBlock/><v:ResultBlock/></v:SystemStructure>"
                     "<!--\xC3\xA9\r\n\r\n\xC3\xA9-->",
         true},
    };
    for (const Case& c : cases) {
        const std::string text = document(c.before);
        long line = 0, column = 0;
        expectedPlace(text, c.utf8, line, column);
        for (bool fromFile : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fromFile ? ", from a file" : ", from a string"));
            VantrelXML doc;
            int loaded = 0;
            if (fromFile) {
                const std::string path = testing::TempDir() + "general_loader_places.xml";
                FILE* out = std::fopen(path.c_str(), "wb");
                ASSERT_NE(out, nullptr);
                std::fwrite(text.data(), 1, text.size(), out);
                std::fclose(out);
                loaded = doc.iLoad_XML_File("", path);
                std::remove(path.c_str());
            } else {
                loaded = doc.iLoad_XML_String(text);
            }
            ASSERT_EQ(loaded, -10000) << "the document must load and be found not valid";
            const std::vector<vantrelxml::Fault> faults = vantrelxml::faults(doc);
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].message, "Id missing");
            EXPECT_EQ(faults[0].line, line);
            EXPECT_EQ(faults[0].column, column);
        }
    }
}

// The loader's own faults, found after the parse wrote into the text, are
// placed in the text as given: the line, and the column in bytes.
TEST(GeneralLoaderPlaces, LoadFailuresStandWhereTheTextAsGivenHasThem) {
    const std::string before = "\n<v:SystemStructure\nId=\"1\"\n><v:Parameter\nA='\xC3\xA9\r\n\r\nb'\n/>\r\n  ";
    const std::string text = document(before + "<v:Unknown\n/></v:SystemStructure>");
    VantrelXML doc;
    ASSERT_EQ(doc.iLoad_XML_String(text), -10001);
    const vantrelxml::LoadFailure failure = vantrelxml::lastLoadFailure(doc);
    const std::size_t name = text.find("<v:Unknown") + 1;
    const std::size_t lineStart = text.rfind('\n', name) + 1;
    long line = 1;
    for (std::size_t i = 0; i < name; ++i) line += text[i] == '\n';
    EXPECT_EQ(failure.line, line);
    EXPECT_EQ(failure.column, static_cast<long>(name - lineStart) + 1);
    EXPECT_EQ(failure.reason, "element 'v:Unknown' is not allowed in v:SystemStructure");
}

}  // namespace
