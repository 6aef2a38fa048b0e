// SPDX-License-Identifier: MIT
#include "BlankTextBesideMarkup.h"

#include <cstring>

namespace Vantrel {
namespace {

bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The next position at or after `from` holding `c`, or the text's size.
std::size_t next(std::string_view text, std::size_t from, char c) {
    if (from >= text.size()) return text.size();
    const void* found = std::memchr(text.data() + from, c, text.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
}

// Whether the tag starting at `open` ('<') is the start tag of an element
// named Parameter (any prefix) that is not empty, so that what follows it
// up to `limit` is inside it; `contentStart` is then where its content
// starts (after its '>'). The tag ends before `limit`.
bool opensEntry(std::string_view text, std::size_t open, std::size_t limit, std::size_t& contentStart) {
    contentStart = std::string_view::npos;
    if (open + 1 >= limit || text[open + 1] == '/') return false;
    std::size_t nameEnd = open + 1;
    while (nameEnd < limit && !isBlankByte(text[nameEnd]) && text[nameEnd] != '/' && text[nameEnd] != '>') ++nameEnd;
    std::string_view name = text.substr(open + 1, nameEnd - open - 1);
    const std::size_t colon = name.rfind(':');
    if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
    if (name != "Parameter") return false;
    // Its end, past attribute values (which may hold '>'): "/>" closes it.
    char quote = 0;
    for (std::size_t i = nameEnd; i < limit; ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            contentStart = i + 1;
            return text[i - 1] != '/';
        }
    }
    return true;  // no end seen (the text does not parse): as if open
}

void add(std::vector<BlankRun>& runs, std::size_t start, std::size_t end) {
    if (end <= start || (!runs.empty() && runs.back().offset == start)) return;
    runs.push_back(BlankRun{start, end - start});
}

}  // namespace

void blankRunsBesideMarkupInEntries(std::string_view text, std::vector<BlankRun>& runs) {
    bool inEntry = false;     // whether the last markup found stood inside an entry
    std::size_t lastEnd = 0;  // where it ended
    std::size_t bang = next(text, 0, '!'), question = next(text, 0, '?');
    for (;;) {
        const std::size_t i = bang < question ? bang : question;
        if (i >= text.size()) return;
        if (i == 0 || text[i - 1] != '<') {
            if (i == bang) bang = next(text, i + 1, '!');
            else question = next(text, i + 1, '?');
            continue;
        }
        const std::size_t start = i - 1;
        std::size_t end;
        if (text[i] == '?') {
            end = text.find("?>", i + 1);
            if (end != std::string_view::npos) end += 2;
        } else if (text.compare(i + 1, 2, "--") == 0) {
            end = text.find("-->", i + 3);
            if (end != std::string_view::npos) end += 3;
        } else if (text.compare(i + 1, 7, "[CDATA[") == 0) {
            end = text.find("]]>", i + 8);
            if (end != std::string_view::npos) end += 3;
        } else {
            // A document type declaration, or markup that does not parse:
            // the load fails whatever the entries hold.
            return;
        }
        if (end == std::string_view::npos) return;  // does not parse either

        // Inside an entry: as the last tag before the markup leaves it, or
        // as the markup before when no tag stands between them. A run
        // before the markup is a text of its own when the entry's start
        // tag or that markup ends where it starts; a run after it, when
        // markup or a tag follows it.
        bool inside = inEntry;
        std::size_t contentStart = lastEnd;
        for (std::size_t q = start; q > lastEnd;) {
            --q;
            if (text[q] == '<') {
                inside = opensEntry(text, q, start, contentStart);
                break;
            }
        }
        if (inside) {
            std::size_t before = start;
            while (before > contentStart && isBlankByte(text[before - 1])) --before;
            if (before == contentStart) add(runs, before, start);
            std::size_t after = end;
            while (after < text.size() && isBlankByte(text[after])) ++after;
            if (after < text.size() && text[after] == '<') add(runs, end, after);
        }
        inEntry = inside;
        lastEnd = end;
        bang = next(text, end, '!');
        question = next(text, end, '?');
    }
}

}  // namespace Vantrel
