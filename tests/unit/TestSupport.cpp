// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "VantrelXML.h"

namespace testing_support {

namespace {
// What the system's paths and text files use, stated here rather than taken
// from the library, whose use of them is under test.
#if defined(_WIN32)
constexpr char kSeparator = '\\';
constexpr const char* kLineEnd = "\r\n";
#else
// TempDir::file() joins with this character, so a test can compare the result with a path the
// library has built.
constexpr char kSeparator = '/';
constexpr const char* kLineEnd = "\n";
#endif
}  // namespace

// VANTRELXML_FIXTURES comes from the build as a directory without a trailing slash. A forward
// slash also separates path parts on Windows, so this join needs no system-dependent character.
std::string fixturePath(const std::string& relative) { return std::string(VANTRELXML_FIXTURES) + "/" + relative; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream buffer is copied whole. An empty file and one that failed to open both add no
    // characters, so the caller gets "" in either case and cannot tell them apart.
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& text) {
    // Binary mode writes "\n" as it stands on Windows too; a test that wants system line ends
    // passes the text through withSystemLineEnds() first. Old content is dropped, but a missing
    // parent directory is not created.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    // Subdirectories are listed by name but not entered. The iterator gives no fixed order, hence
    // the sort below, and it throws if the directory cannot be opened.
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string savedText(VantrelXML& x) {
    std::string text;
    // The result code is dropped: a call that writes nothing leaves the text empty, and that is
    // what the caller sees.
    x.iGet_XML_String(text);
    return text;
}

TempDir::TempDir() {
    // A random name, made with create_directory, which fails for a name
    // that exists: no other test or process gets the same directory.
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "vantrelxml-test-";
        // Each character uses up the low five bits of r, an index from 0 to 31 into the 32 letters
        // and digits. Twelve characters take 60 of the 64 bits. The alphabet has no capitals, so
        // names stay distinct where the file system ignores case.
        for (std::uint64_t r = random(), i = 0; i < 12; ++i, r >>= 5)
            name += "abcdefghijklmnopqrstuvwxyz012345"[r & 31];
        std::error_code ec;
        const std::filesystem::path made = base / name;
        // True means that this call made the directory. A name already taken and an error reported
        // in ec both give false, and the loop draws another name, up to 100 times.
        if (std::filesystem::create_directory(made, ec)) {
            // Trailing separators are stripped because file() adds its own.
            std::string text = made.string();
            while (!text.empty() && (text.back() == '/' || text.back() == '\\')) text.pop_back();
            m_path = text;
            return;
        }
    }
    // Leaving the constructor by an exception means the destructor does not run, so nothing is
    // removed.
    throw std::runtime_error("no temporary directory could be made");
}

TempDir::~TempDir() {
    // The calls below report through ec instead of throwing, since an exception must not leave a
    // destructor.
    std::error_code ec;
    // Read-only files and directories (which Windows will not remove) are
    // made writable first.
    const auto writable = std::filesystem::perms::owner_all;
    // The directory itself comes first: without owner rights on it, its contents could be neither
    // listed nor removed.
    std::filesystem::permissions(m_path, writable, std::filesystem::perm_options::add, ec);
    // The iterator enters a directory when it is incremented, after the loop body has given the
    // owner full rights to it, so a locked subdirectory can still be walked.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), writable, std::filesystem::perm_options::add, ec);
    ec.clear();
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::file(const std::string& name) const { return m_path + kSeparator + name; }

std::string withSystemLineEnds(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // On Windows "a\nb" becomes "a\r\nb"; elsewhere the text comes back unchanged. A "\r"
        // already in the text is copied like other characters, so the input should have bare "\n"
        // ends.
        if (c == '\n') {
            out += kLineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

void makeReadOnly(const std::string& path) {
    using std::filesystem::perms;
    // Without a perm_options argument the permissions are replaced, not added to, so execute
    // rights go as well as write rights. A failure throws.
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
}

std::string exampleDocument() {
    // The text starts right after the opening parenthesis because an XML declaration must be the
    // very first thing in a document.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<Vantrel:SystemTool xmlns:Vantrel="http://vantrel.org/Vantrel">
  <Vantrel:SystemToolGroup TypeOfGroup="ToolSetup">
    <Vantrel:Parameter Name="Project">Pump station retrofit</Vantrel:Parameter>
  </Vantrel:SystemToolGroup>
  <Vantrel:GlobalParameter>
    <Vantrel:GlobalParameterGroup Id="1" TypeOfGroup="Units">
      <Vantrel:Parameter Name="Length" Unit="m">1</Vantrel:Parameter>
    </Vantrel:GlobalParameterGroup>
  </Vantrel:GlobalParameter>
  <Vantrel:ProgramInformation/>
  <Vantrel:SystemInformation/>
  <Vantrel:SystemStructure Id="1">
    <Vantrel:Parameter Name="Label">Pump station</Vantrel:Parameter>
    <Vantrel:SystemBlock>
      <Vantrel:SystemGroup Id="1" TypeOfGroup="Pressure">
        <Vantrel:Parameter Name="Max" Unit="bar">12.5</Vantrel:Parameter>
      </Vantrel:SystemGroup>
      <Vantrel:Component Id="3" TypeOfComponent="Valve">
        <Vantrel:ComponentGroup Id="1" TypeOfGroup="Curve">
          <Vantrel:Parameter Name="Kv" Number="1">4.2</Vantrel:Parameter>
        </Vantrel:ComponentGroup>
      </Vantrel:Component>
    </Vantrel:SystemBlock>
    <Vantrel:ControlBlock>
      <Vantrel:Control Id="1" TypeOfControl="PID">
        <Vantrel:ControlGroup TypeOfGroup="Gains">
          <Vantrel:Parameter Name="Kp">0.8</Vantrel:Parameter>
        </Vantrel:ControlGroup>
      </Vantrel:Control>
    </Vantrel:ControlBlock>
    <Vantrel:ResultBlock>
      <Vantrel:Result Id="1" TypeOfResult="Pressure">
        <Vantrel:ResultGroup Id="1" TypeOfGroup="Header">
          <Vantrel:Parameter Name="Time" Unit="s"/>
        </Vantrel:ResultGroup>
        <Vantrel:ResultGroup Id="2" TypeOfGroup="Header">
          <Vantrel:Parameter Name="p" Unit="bar"/>
        </Vantrel:ResultGroup>
        <Vantrel:ResultGroup Id="1" TypeOfGroup="Data">
          <Vantrel:Parameter Row="1" Column="1">0.0</Vantrel:Parameter>
          <Vantrel:Parameter Row="1" Column="2">1.01</Vantrel:Parameter>
          <Vantrel:Parameter Row="2" Column="1">0.5</Vantrel:Parameter>
          <Vantrel:Parameter Row="2" Column="2">3.4</Vantrel:Parameter>
        </Vantrel:ResultGroup>
      </Vantrel:Result>
    </Vantrel:ResultBlock>
  </Vantrel:SystemStructure>
</Vantrel:SystemTool>
)";
}

}  // namespace testing_support
