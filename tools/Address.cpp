// SPDX-License-Identifier: MIT
#include "Address.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Failure.h"

namespace cli {

// Turns an address such as "structure=1/component=Valve:3/group=G" into a list of segments and
// back into text. Parsing splits at unescaped slashes, reads each part into a kind, type and
// optional id, and then checks that the kinds may follow one another in that order. Escapes are
// kept through the splitting and removed last, so an escaped '/' or ':' is never taken for a
// separator. Errors are thrown as usage failures that quote the whole address.
const char* const kAddressHelp =
    "ADDRESS names a group: tool | global=TYPE[:ID] | sysinfo=TYPE[:ID] | proginfo=TYPE[:ID] | structure=ID"
    "[/system=TYPE[:ID] | /component=TYPE[:ID]/group=TYPE[:ID] | /control=TYPE[:ID]/group=TYPE | "
    "/result=TYPE[:ID]/group=TYPE[:ID]]; without :ID the first of the type";

namespace {

struct KindName {
    Kind kind;
    const char* name;
};

// Serves both directions of lookup. A kind without a row here would print as "?" and could not be
// parsed.
constexpr KindName kKindNames[] = {
    {Kind::Tool, "tool"},           {Kind::Global, "global"},       {Kind::SysInfo, "sysinfo"},
    {Kind::ProgInfo, "proginfo"},   {Kind::Structure, "structure"}, {Kind::System, "system"},
    {Kind::Component, "component"}, {Kind::Control, "control"},     {Kind::Result, "result"},
    {Kind::Group, "group"},
};

// Never returns, so callers may rely on the checked condition afterwards.
[[noreturn]] void bad(const std::string& address, const std::string& why) {
    throw Failure(kUsage, "bad address '" + address + "': " + why);
}

// Splits at unescaped `sep`; escapes are kept for the next step.
std::vector<std::string> splitUnescaped(const std::string& text, char sep) {
    // Starts with one part, so empty text gives one empty part and "a/" gives "a" and an empty
    // one, which parseAddress refuses.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            parts.back() += text[i];
            parts.back() += text[++i];
        } else if (text[i] == sep) {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

// Position of the last unescaped `c`, or npos.
std::size_t lastUnescaped(const std::string& text, char c) {
    std::size_t found = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the escaped character, so "x\:y:3" yields the colon before the 3.
        if (text[i] == '\\') ++i;
        else if (text[i] == c) found = i;
    }
    return found;
}

// Drops each escaping backslash and keeps the character after it. A lone backslash at the end has
// nothing to escape and stays.
std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

std::optional<int> parseInt(const std::string& text) {
    // Twelve characters hold a sign and the ten digits of any int, and keep the value far inside
    // long long.
    if (text.empty() || text.size() > 12) return std::nullopt;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    // strtoll would skip leading blanks and stop quietly at trailing text, so "3x" must be refused
    // here.
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0 || v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// Reads one part, still escaped, into a Segment; address serves only for the error text. The tool
// group gets neither type nor id, a structure only an id, and the other kinds a type and perhaps
// an id.
Segment parseSegment(const std::string& address, const std::string& raw) {
    // The first '=' ends the name, so a type may itself contain '='.
    const std::size_t eq = raw.find('=');  // kind names hold no escapes
    const std::string name = raw.substr(0, eq);
    Segment s{Kind::Tool, "", std::nullopt};
    if (!kindNamed(name, s.kind)) bad(address, "unknown part '" + name + "'");
    if (s.kind == Kind::Tool) {
        if (eq != std::string::npos) bad(address, "'tool' takes no value");
        return s;
    }
    if (eq == std::string::npos) bad(address, "'" + name + "' needs a value (" + name + "=...)");
    const std::string value = raw.substr(eq + 1);
    if (s.kind == Kind::Structure) {
        s.id = parseInt(value);
        if (!s.id) bad(address, "structure Id '" + value + "' is not an integer");
        return s;
    }
    // "x\:y:3" gives id 3 and type "x:y". Without an unescaped colon, colon is npos and substr
    // takes the whole value as the type.
    const std::size_t colon = lastUnescaped(value, ':');
    if (colon != std::string::npos) {
        const std::string idText = value.substr(colon + 1);
        s.id = parseInt(idText);
        if (!s.id) bad(address, "Id '" + idText + "' in '" + raw + "' is not an integer");
    }
    s.type = unescape(value.substr(0, colon));
    if (s.type.empty()) bad(address, "'" + name + "' needs a type");
    return s;
}

}  // namespace

const char* kindName(Kind kind) {
    for (const KindName& n : kKindNames)
        if (n.kind == kind) return n.name;
    return "?";
}

bool kindNamed(const std::string& name, Kind& kind) {
    for (const KindName& n : kKindNames)
        if (name == n.name) {
            kind = n.kind;
            return true;
        }
    return false;
}

// For structure=1/component=V/group=G this is Component. Needs at least one segment, which
// parseAddress ensures.
Kind Address::owner() const {
    if (segments.size() >= 2 && segments.back().kind == Kind::Group) return segments[segments.size() - 2].kind;
    return segments.back().kind;
}

Address parseAddress(const std::string& text, AddressUse use) {
    if (text.empty()) bad(text, "empty");
    Address a;
    for (const std::string& raw : splitUnescaped(text, '/')) {
        if (raw.empty()) bad(text, "empty part");
        a.segments.push_back(parseSegment(text, raw));
    }
    const std::vector<Segment>& s = a.segments;
    // Exists for certain: empty text was refused and splitting yields at least one part.
    const Kind first = s[0].kind;
    if (first == Kind::Tool || first == Kind::Global || first == Kind::SysInfo || first == Kind::ProgInfo) {
        if (s.size() > 1) bad(text, std::string("nothing can follow '") + kindName(first) + "'");
        return a;
    }
    if (first != Kind::Structure) bad(text, "must begin with tool, global, sysinfo, proginfo or structure");
    if (s.size() == 1) return a;
    const Kind element = s[1].kind;
    if (element == Kind::System) {
        if (s.size() > 2) bad(text, "nothing can follow a system group");
        return a;
    }
    if (element != Kind::Component && element != Kind::Control && element != Kind::Result)
        bad(text, "after structure=ID comes system=, component=, control= or result=");
    // A record may be the element itself; for entries a group must follow, as the next check
    // demands.
    if (s.size() == 2 && use == AddressUse::Record) return a;
    if (s.size() == 2)
        bad(text, std::string("a ") + kindName(element) + " holds no entries of its own; add /group=TYPE" +
                      (element == Kind::Control ? "" : "[:ID]"));
    if (s[2].kind != Kind::Group) bad(text, std::string("after ") + kindName(element) + "= comes group=");
    if (s.size() > 3) bad(text, "nothing can follow group=");
    if (element == Kind::Control && s[2].id) bad(text, "control groups have no Id: use group=TYPE");
    return a;
}

// Escapes what parseSegment unescapes: type "x:y" with id 3 is written "x\:y:3" and reads back the
// same.
std::string segmentText(const Segment& s) {
    std::string out = kindName(s.kind);
    if (s.kind == Kind::Tool) return out;
    if (s.kind == Kind::Structure) return out + "=" + std::to_string(s.id.value_or(0));
    out += '=';
    for (char c : s.type) {
        if (c == '/' || c == ':' || c == '\\') out += '\\';
        out += c;
    }
    if (s.id) out += ":" + std::to_string(*s.id);
    return out;
}

// A count beyond the end gives the full path, and 0 gives an empty string.
std::string pathText(const std::vector<Segment>& segments, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < segments.size(); ++i) {
        if (i) out += '/';
        out += segmentText(segments[i]);
    }
    return out;
}

}  // namespace cli
