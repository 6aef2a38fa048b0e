// SPDX-License-Identifier: MIT
// The entry reader and writer of the platform layer, and the charset codec.
#include <gtest/gtest.h>

#include "platform/rwsf/Exception.h"
#include "platform/rwsf/TextEncoding.h"
#include "platform/rwsf/XmlReader.h"
#include "platform/rwsf/XmlStringWriter.h"
#include "platform/rwsf/XmlUtils.h"

// Checks the XML layer by feeding it short literal strings and comparing what comes back. The
// reader tests cover one element with references, CDATA and line ends, then a list of inputs that
// must throw. The writer test sends its output through the reader, so the two are checked against
// each other. The last tests cover conversion between Latin-1 and UTF-8 and the search for zero
// characters in one-byte and two-byte text.
TEST(XmlReader, ReadsNameAttributesAndContentWithReferences) {
    const std::string text =
        "  <v:P a='1' b=\"x&amp;y&#65;&#x42;\" xmlns=\"urn:d\" xmlns:q=\"urn:q\" c=\"t\tab\r\nline\">"
        "one &lt;two&gt;<![CDATA[ <three> ]]><!-- gone --><?pi gone?>\r\nfour</v:P>\n";
    rwsf::XmlReader r(text);
    EXPECT_EQ(r.readElement(rwsf::XmlReader::NullName), "one <two> <three> \nfour");
    EXPECT_EQ(r.getElementName(), "v:P");
    const auto& attributes = r.getLastAttributes();
    ASSERT_EQ(attributes.size(), 3u) << "namespace declarations are not attributes";
    std::vector<std::pair<std::string, std::string>> got;
    for (auto it = attributes.getIteratorBegin(); it != attributes.getIteratorEnd(); ++it)
        got.emplace_back(it->getName().asString(), it->getValue());
    // In attribute values a raw tab and a CR LF pair each become one space, so "t\tab\r\nline"
    // reads as "t ab line". In content the same pair becomes "\n".
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "x&yAB"}, {"c", "t ab line"}}));
    EXPECT_EQ(attributes.getDefaultNamespaceAttribute(), "urn:d");
    EXPECT_TRUE(r.attributeEquals("b", "x&yAB"));
    EXPECT_FALSE(r.attributeEquals("q", ""));
}

TEST(XmlReader, RefusesWhatIsNotOneWellFormedElement) {
    // Some entries are well-formed XML but still refused: "<a><b/></a>" holds a child element,
    // which the reader does not accept.
    for (const char* bad : {"", "text", "<", "<a", "<a>", "<a b>x</a>", "<a b=1>x</a>", "<a b=\"<\">x</a>", "<a>x</b>",
                            "<a>&unknown;</a>", "<a>&#0;</a>", "<a>&#xD800;</a>", "<a><b/></a>", "<a/><b/>",
                            "<a>x</a>y", "<a><!-- open</a>", "<a><![CDATA[x</a>", "<1a/>", "<a b=\"1\"c=\"2\"/>"}) {
        SCOPED_TRACE(bad);
        rwsf::XmlReader r(bad);
        EXPECT_THROW(r.readElement(rwsf::XmlReader::NullName), rwsf::XmlParseException);
    }
}

TEST(XmlStringWriter, WritesWhatTheReaderReadsBack) {
    rwsf::XmlAttributeSet attributes;
    attributes.add(rwsf::XmlName("q"), "\"<&>\t\n\r'");
    const rwsf::XmlName name("Vantrel:Parameter");
    // The CR survives only if the writer does not emit it raw, because the reader folds a raw CR
    // LF into "\n".
    for (const std::string& value : {std::string(), std::string("a\r\nb <&> ]]>")}) {
        rwsf::XmlStringWriter w(4096);
        w.writeElementStart(name, attributes, false, rwsf::XmlName());
        w.write(value);
        w.writeElementEnd(name);
        rwsf::XmlReader r(w.getString());
        EXPECT_EQ(r.readElement(name), value) << w.getString();
        std::string q;
        ASSERT_TRUE(r.attributeValue("q", q));
        EXPECT_EQ(q, "\"<&>\t\n\r'");
    }
}

TEST(Charset, Latin1AndUtf8) {
    std::string latin1;
    for (int c = 1; c < 256; ++c) latin1 += static_cast<char>(c);
    const std::string utf8 = rwsf::XmlUtils::convertCharset(latin1, "Latin-1", "UTF-8");
    // Bytes 1 to 127 stay one byte and 128 to 255 take two: 127 + 256 = 383.
    EXPECT_EQ(utf8.size(), 127u + 2 * 128u);
    EXPECT_EQ(rwsf::XmlUtils::convertCharset(utf8, "UTF-8", "Latin-1"), latin1);
    // In turn: a valid character outside Latin-1, a cut-off sequence, a bad continuation byte, an
    // overlong form, and a byte UTF-8 never uses.
    for (const char* bad : {"\xE2\x82\xAC", "\xC3", "\xC3\x41", "\xC0\x80", "\xFF"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(rwsf::XmlUtils::convertCharset(bad, "UTF-8", "Latin-1"), rwsf::Exception);
    }
    EXPECT_THROW(rwsf::XmlUtils::convertCharset("x", "EBCDIC", "UTF-8"), rwsf::Exception);
}

TEST(TextEncoding, ZeroCharactersByEncoding) {
    EXPECT_EQ(rwsf::firstZeroCharacter(std::string("<a>\0x", 5)), 3u);
    EXPECT_EQ(rwsf::firstZeroCharacter("<a/>"), std::string::npos);
    // After the two-byte mark, zero high bytes do not count; the first whole zero unit starts at
    // byte 6.
    EXPECT_EQ(rwsf::firstZeroCharacter(std::string("\xFF\xFE<\0a\0\0\0b\0", 10)), 6u);
    EXPECT_EQ(rwsf::firstZeroCharacter(std::string("<\0a\0", 4)), std::string::npos);
    EXPECT_EQ(rwsf::firstZeroCharacter(std::string("\0<\0a", 4)), std::string::npos);
}
