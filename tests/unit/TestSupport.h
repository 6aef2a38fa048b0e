// SPDX-License-Identifier: MIT
// Small helpers shared by the unit tests.
#ifndef VANTRELXML_TESTS_TESTSUPPORT_H
#define VANTRELXML_TESTS_TESTSUPPORT_H

#include <string>
#include <vector>

class VantrelXML;

namespace testing_support {

// Path of a file under tests/fixtures.
std::string fixturePath(const std::string& relative);

// Whole contents of a file ("" when it cannot be read).
std::string readFile(const std::string& path);

void writeFile(const std::string& path, const std::string& text);

// The names in a directory, sorted.
std::vector<std::string> namesIn(const std::string& dir);

// The document's text as iGet_XML_String gives it ("" when none is loaded).
std::string savedText(VantrelXML& x);

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    // A name in the directory, joined with the system's separator as the
    // library joins a directory text and a file name.
    std::string file(const std::string& name) const;

private:
    std::string m_path;
};

// A text with "\n" line ends as the library writes it to a text file: with
// the system's line end (CR LF on Windows).
std::string withSystemLineEnds(const std::string& text);

// Takes every write permission from a file: on Windows it gets the
// read-only attribute.
void makeReadOnly(const std::string& path);

// A small valid document: the format's example (one structure, every kind
// of element once).
std::string exampleDocument();

}  // namespace testing_support

#endif
