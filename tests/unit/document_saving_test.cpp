// SPDX-License-Identifier: MIT
// Saving to files and texts: paths, permission failures, and that a save
// never leaves a half-written file or a temporary file behind.
#include <gtest/gtest.h>

#include <filesystem>

#if !defined(_WIN32)
#  include <sys/stat.h>
#endif

#include "TestSupport.h"
#include "VantrelXML.h"
#include "platform/os/FileSystem.h"

using testing_support::exampleDocument;
using testing_support::namesIn;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace fs = std::filesystem;

namespace {}  // namespace

TEST(Saving, WritesTheDocumentAndReturnsTheVerdict) {
    TempDir dir;
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    EXPECT_EQ(x.iSave_XML_File(dir.path(), "out.xml"), 1);
    EXPECT_EQ(readFile(dir.file("out.xml")), exampleDocument());
    EXPECT_EQ(x.iSave_XML_File("", dir.file("plain.xml")), 1);
    EXPECT_EQ(readFile(dir.file("plain.xml")), exampleDocument());
    // The full listing is compared, so a temporary file left behind by either save would appear as
    // an extra name.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"out.xml", "plain.xml"}));
}

TEST(Saving, BareFileNameGoesToTheWorkingDirectory) {
    TempDir dir;
    const auto old = fs::current_path();
    fs::current_path(dir.path());
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    // The result is stored so that the working directory can be restored before anything is
    // checked. It belongs to the whole process, and later tests would otherwise run inside this
    // temporary directory.
    const int result = x.iSave_XML_File("", "here.xml");
    fs::current_path(old);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(readFile(dir.file("here.xml")), exampleDocument());
}

TEST(Saving, InvalidDocumentIsWrittenWithItsReport) {
    TempDir dir;
    VantrelXML x;
    std::string doc = exampleDocument();
    // The 19 characters are TypeOfControl="PID". The emptied attribute breaks a validation rule
    // without making the text unreadable, so the load returns -10000 and the document is held.
    doc.replace(doc.find("TypeOfControl=\"PID\""), 19, "TypeOfControl=\"\"");
    ASSERT_EQ(x.iLoad_XML_String(doc), -10000);
    x.iLoad_XML_File("", dir.file("missing"));  // leaves another text behind
    EXPECT_EQ(x.iSave_XML_File(dir.path(), "bad.xml"), -10000);
    // The failed load above replaced the error text, so finding the report here proves that the
    // save validated the document again and wrote the report anew.
    EXPECT_NE(x.sGetLastErrormsg().find("ControlBlock:NOT VALID\n"), std::string::npos);
    // A negative result does not mean that nothing was written. With -10000 the file is complete
    // and matches the loaded text, including the empty attribute.
    EXPECT_EQ(readFile(dir.file("bad.xml")), doc);
}

TEST(Saving, RefusalsLeaveEverythingAsItWas) {
    TempDir dir;
    // The content has to be written before the file is made read-only, because the helper could
    // not fill it afterwards.
    writeFile(dir.file("readonly.xml"), "old content");
    testing_support::makeReadOnly(dir.file("readonly.xml"));
    fs::create_directory(dir.file("sub"));

    struct Case {
        const char* what;
        std::string directory, file, error;
    };
    // The error names whatever stood in the way: the directory if that is missing, otherwise the
    // full path of the target. In the second row the directory is part of the file name, and the
    // message still reports the directory part alone.
    const Case cases[] = {
        {"missing directory", dir.file("nope"), "a.xml", "NO_PERMISSIONS:" + dir.file("nope")},
        {"missing directory part of the name", "", dir.file("nope") + vx::kPathSeparator + "a.xml",
         "NO_PERMISSIONS:" + dir.file("nope")},
        {"read-only file", dir.path(), "readonly.xml", "NO_PERMISSIONS:" + dir.file("readonly.xml")},
        {"a directory in the file's place", dir.path(), "sub", "NO_PERMISSIONS:" + dir.file("sub")},
    };
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(x.iSave_XML_File(c.directory, c.file), -1002);
        EXPECT_EQ(x.sGetLastErrormsg(), c.error);
    }
    EXPECT_EQ(readFile(dir.file("readonly.xml")), "old content");
    // After four refusals the directory holds just the two entries made at the start, so no
    // target, missing directory or temporary file was created on the way to the refusal.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"readonly.xml", "sub"}));
}

#if !defined(_WIN32)  // permission bits; the attributes of Windows: windows_files_test.cpp
TEST(Saving, ReplacingAFileKeepsItsPermissionBits) {
    TempDir dir;
    writeFile(dir.file("doc.xml"), "old");
    ::chmod(dir.file("doc.xml").c_str(), 0640);
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(exampleDocument()), 1);
    ASSERT_EQ(x.iSave_XML_File(dir.path(), "doc.xml"), 1);
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("doc.xml").c_str(), &st), 0);
    // The mask 0777 removes the file type bits from st_mode. A file newly created with mode 0666
    // under the common umask 022 would have 0644, so 0640 shows that the bits were carried over
    // from the old file.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(readFile(dir.file("doc.xml")), exampleDocument());
}
#endif

TEST(Saving, SavingWithoutADocumentWritesTheEmptyRoot) {
    TempDir dir;
    VantrelXML x;
    // Saving to a file does not need the loaded flag. It returns the verdict on the empty root,
    // -10000, where fetching the text from a new object is refused with -10003.
    EXPECT_EQ(x.iSave_XML_File(dir.path(), "empty.xml"), -10000);
    const std::string text = readFile(dir.file("empty.xml"));
    // The four fixed children are written even when empty, while no SystemStructure appears. The
    // missing TypeOfGroup attribute is left out rather than written empty.
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\">\n"
              "  <Vantrel:SystemToolGroup/>\n"
              "  <Vantrel:GlobalParameter/>\n"
              "  <Vantrel:ProgramInformation/>\n"
              "  <Vantrel:SystemInformation/>\n"
              "</Vantrel:SystemTool>\n");
    VantrelXML back;
    EXPECT_EQ(back.iLoad_XML_String(text), -10000) << "what was saved loads again";
}

TEST(Saving, MissingPartsStayMissingAcrossASave) {
    // A structure without a control block loads, is not valid, and saves
    // without inventing the block.
    const std::string doc =
        "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\"><Vantrel:SystemToolGroup TypeOfGroup=\"T\"/>"
        "<Vantrel:GlobalParameter/><Vantrel:ProgramInformation/><Vantrel:SystemInformation/>"
        "<Vantrel:SystemStructure Id=\"1\"><Vantrel:SystemBlock/><Vantrel:ResultBlock/></Vantrel:SystemStructure>"
        "</Vantrel:SystemTool>";
    VantrelXML x;
    ASSERT_EQ(x.iLoad_XML_String(doc), -10000);
    std::string text;
    // The code -10000 comes together with a filled string, so callers must not treat it as a
    // refusal.
    EXPECT_EQ(x.iGet_XML_String(text), -10000);
    EXPECT_EQ(text.find("ControlBlock"), std::string::npos);
    VantrelXML back;
    EXPECT_EQ(back.iLoad_XML_String(text), -10000);
    std::string again;
    back.iGet_XML_String(again);
    // The second text is compared with the first saved one and not with the input, which is
    // written without line breaks. Equality means that saving and loading have settled and change
    // nothing further.
    EXPECT_EQ(again, text);
}
