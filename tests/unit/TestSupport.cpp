/*
 * Gives tests file access, scratch directories and a sample document. Fixture paths start at the
 * directory compiled in as VANTRELXML_FIXTURES, and files are read and written as raw bytes, so
 * line ends compare exactly. A TempDir owns its directory: paths obtained from its file() can go
 * to writeFile and readFile, but only while that object lives.
 */
#include "TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "VantrelXML.h"

namespace testing_support {

std::string fixturePath(const std::string& relative) { return std::string(VANTRELXML_FIXTURES) + "/" + relative; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // Streaming an empty or unopened file inserts no characters and sets failbit on out, yet str()
    // still returns an empty string.
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& text) {
    // The stream closes on return, so a reader that opens the path afterwards sees the whole text.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // directory_iterator yields entries in unspecified order; sorting lets tests compare against a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string savedText(VantrelXML& x) {
    std::string text;
    x.iGet_XML_String(text);
    return text;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrelxml-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs the writable buffer of data(),
    // and pattern holds the real path only after this call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Owner rights come back first, because a test may have made the directory read-only, which
    // would block the removal. The error_code overloads keep this destructor from throwing on file
    // system errors.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

std::string exampleDocument() {
    // The XML declaration must be the very first characters, so the raw string starts right after
    // its parenthesis. Result groups share Id 1 between Header and Data, so type and Id together
    // tell them apart.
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
