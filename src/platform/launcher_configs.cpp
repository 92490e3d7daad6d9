/*
 * Pulls Wine prefix and library paths out of three launcher file formats, each with its own small
 * reader. Lutris text is scanned line by line and its values unquoted by yamlScalar, Steam text is
 * cut into tokens by vdfTokens and then followed by brace depth, and Heroic text is parsed as JSON
 * and walked by walkHeroic. The readers share no state and report no errors: a value they cannot
 * use is dropped, so an empty result can mean either an unreadable text or one that names nothing.
 */
#include "platform/launcher_configs.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace gw {

namespace {

// With home "/home/u", "~/p" becomes "/home/u/p" and "~" becomes "/home/u". A form such as
// "~other/p" stays as it is, and so does any value when home is empty, because cutting the "~"
// would then turn "~/p" into "/p".
std::string withHome(std::string value, const std::string& home) {
    if (!home.empty() && (value == "~" || value.starts_with("~/")))
        value = home + value.substr(1);
    return value;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // A line split at '\n' from a file with CRLF ends still carries the '\r', which would
    // otherwise become part of the path.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A YAML scalar as Lutris writes one: plain, 'single' or "double" quoted.
std::string yamlScalar(std::string_view v) {
    if (v.size() >= 2 && v.front() == '\'') {
        std::string out;
        for (std::size_t i = 1; i < v.size(); ++i) {
            if (v[i] == '\'') {
                // A doubled quote stands for one quote, so 'it''s' gives it's; a single one closes
                // the scalar and whatever follows it is ignored.
                if (i + 1 < v.size() && v[i + 1] == '\'') {
                    out += '\'';
                    ++i;
                    continue;
                }
                return out;
            }
            out += v[i];
        }
        // The empty result makes lutrisPrefixes skip the entry instead of listing half a path.
        return {}; // not closed
    }
    if (v.size() >= 2 && v.front() == '"') {
        std::string out;
        for (std::size_t i = 1; i < v.size(); ++i) {
            if (v[i] == '\\' && i + 1 < v.size()) {
                // The character after the backslash is taken literally, so "a\"b" gives a"b and a
                // doubled backslash gives one.
                out += v[++i];
                continue;
            }
            if (v[i] == '"')
                return out;
            out += v[i];
        }
        return {};
    }
    // The blank before the '#' is required: "/p/a #x" ends as "/p/a", while "/p/a#x" is kept
    // whole.
    if (const std::size_t hash = v.find(" #"); hash != std::string_view::npos)
        v = trimmed(v.substr(0, hash));
    return std::string(v);
}

// Only a is lowered, so b must be given in lower case. The sizes are compared first because
// std::equal reads as many characters from b as a has.
bool lowerEquals(const std::string& a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == y;
           });
}

// Heroic's files are a few levels deep; a file nested far deeper is not one of them, and the
// walk must not run out of stack on it.
constexpr int kHeroicDepth = 32;

void walkHeroic(const nlohmann::json& j, const std::string& home, HeroicPrefixes& out,
                int depth = 0) {
    if (depth > kHeroicDepth)
        return;
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.value().is_string()) {
                const std::string value = withHome(it.value().get<std::string>(), home);
                if (value.empty())
                    continue;
                if (lowerEquals(it.key(), "wineprefix"))
                    out.prefixes.push_back(value);
                else if (lowerEquals(it.key(), "defaultwineprefix"))
                    out.prefixFolders.push_back(value);
            } else {
                // Numbers, booleans and null also come through here and fall out of the call
                // without effect.
                walkHeroic(it.value(), home, out, depth + 1);
            }
        }
    } else if (j.is_array()) {
        for (const auto& e : j)
            walkHeroic(e, home, out, depth + 1);
    }
}

struct VdfToken {
    enum Kind { Text, Open, Close } kind;
    std::string text;
};

// Splits the text into braces and strings, with // comments and white space dropped. A quoted text
// that is never closed runs to the end of the input and still gives a token.
std::vector<VdfToken> vdfTokens(std::string_view s) {
    std::vector<VdfToken> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            const std::size_t end = s.find('\n', i);
            i = end == std::string_view::npos ? s.size() : end + 1;
        } else if (c == '{' || c == '}') {
            out.push_back({c == '{' ? VdfToken::Open : VdfToken::Close, {}});
            ++i;
        } else if (c == '"') {
            std::string text;
            ++i;
            while (i < s.size() && s[i] != '"') {
                if (s[i] == '\\' && i + 1 < s.size()) {
                    const char e = s[i + 1];
                    text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    i += 2;
                    continue;
                }
                text += s[i++];
            }
            ++i; // the closing quote
            out.push_back({VdfToken::Text, std::move(text)});
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            // The first character is already known to be no blank, brace or quote, so this loop
            // takes at least one character and the outer loop cannot stall.
            std::string text;
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '{' &&
                   s[i] != '}' && s[i] != '"')
                text += s[i++];
            out.push_back({VdfToken::Text, std::move(text)});
        }
    }
    return out;
}

bool allDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

std::vector<std::string> lutrisPrefixes(std::string_view yaml, const std::string& home) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < yaml.size()) {
        std::size_t end = yaml.find('\n', start);
        if (end == std::string_view::npos)
            end = yaml.size();
        const std::string_view line = trimmed(yaml.substr(start, end - start));
        start = end + 1;
        constexpr std::string_view key = "prefix:";
        if (!line.starts_with(key))
            continue;
        std::string value = yamlScalar(trimmed(line.substr(key.size())));
        if (!value.empty())
            out.push_back(withHome(std::move(value), home));
    }
    return out;
}

// In "list" { "0" { "path" "/a" } "1" "/b" }, "path" is met at depth 2 and gives /a, and "1" is
// met at depth 1 with a text value and gives /b. The "0" is passed over because a brace follows
// it.
std::vector<std::string> steamLibraries(std::string_view vdf) {
    std::vector<std::string> out;
    const std::vector<VdfToken> tokens = vdfTokens(vdf);
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const VdfToken& t = tokens[i];
        if (t.kind == VdfToken::Open) {
            ++depth;
            continue;
        }
        if (t.kind == VdfToken::Close) {
            // A stray closing brace must not take the depth below zero, or the keys after it would
            // be judged at the wrong level.
            depth = std::max(0, depth - 1);
            continue;
        }
        if (i + 1 >= tokens.size() || tokens[i + 1].kind != VdfToken::Text)
            continue;
        // A key with its text value: "path" in a library's block, or a numbered library
        // directly in the list.
        const std::string& value = tokens[i + 1].text;
        const bool path = lowerEquals(t.text, "path") && depth >= 2;
        const bool numbered = depth == 1 && allDigits(t.text);
        if ((path || numbered) && !value.empty())
            out.push_back(value);
        ++i; // the value is no key
    }
    return out;
}

HeroicPrefixes heroicPrefixes(std::string_view json, const std::string& home) {
    HeroicPrefixes out;
    // With exceptions switched off, malformed text comes back as a discarded value, which is
    // tested before the walk.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_discarded())
        walkHeroic(j, home, out);
    return out;
}

} // namespace gw
