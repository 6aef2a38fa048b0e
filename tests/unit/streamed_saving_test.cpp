// SPDX-License-Identifier: MIT
// The document text handed out in pieces: the pieces make exactly the text
// of a whole save, each but the last is about a megabyte, and a failure of
// the receiver ends the writing and reaches the caller.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/Records.h"

namespace {

// A document of about 3.5 MB: one structure with 50,000 entries.
Vantrel::SystemTool largeDocument() {
    std::string text =
        "<Vantrel:SystemTool xmlns:Vantrel=\"http://vantrel.org/Vantrel\"><Vantrel:SystemStructure Id=\"1\">";
    for (int i = 0; i < 50000; ++i)
        text += "<Vantrel:Parameter Name=\"p" + std::to_string(i) + "\" Unit=\"m\">" + std::to_string(i * 7) +
                "</Vantrel:Parameter>";
    text += "</Vantrel:SystemStructure></Vantrel:SystemTool>";
    Vantrel::SystemTool tool;
    tool.unmarshal(text);
    return tool;
}

TEST(StreamedSaving, PiecesOfAboutAMegabyteMakeTheWholeText) {
    const Vantrel::SystemTool tool = largeDocument();
    std::vector<std::string> pieces;
    tool.marshal([&](const char* data, std::size_t size) { pieces.emplace_back(data, size); });

    ASSERT_GE(pieces.size(), 3u);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i + 1 < pieces.size()) {
            EXPECT_GE(pieces[i].size(), std::size_t(1) << 20) << "piece " << i;
            EXPECT_LT(pieces[i].size(), (std::size_t(1) << 20) + 4096) << "piece " << i;
        }
        EXPECT_FALSE(pieces[i].empty());
        joined += pieces[i];
    }
    EXPECT_EQ(joined, tool.marshal(false, Vantrel::SystemTool::DefaultElementName, false));
}

TEST(StreamedSaving, ASmallDocumentIsOnePiece) {
    Vantrel::SystemTool tool;
    std::vector<std::string> pieces;
    tool.marshal([&](const char* data, std::size_t size) { pieces.emplace_back(data, size); });
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], tool.marshal(false, Vantrel::SystemTool::DefaultElementName, false));
}

TEST(StreamedSaving, AFailingReceiverEndsTheWritingWithItsException) {
    const Vantrel::SystemTool tool = largeDocument();
    int calls = 0;
    EXPECT_THROW(tool.marshal([&](const char*, std::size_t) {
        ++calls;
        throw std::runtime_error("disk full");
    }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
}

}  // namespace
