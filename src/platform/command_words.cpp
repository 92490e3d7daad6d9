/*
 * Splits a command line into words by shell-like quoting, and quotes single words so that the
 * splitter gives them back unchanged. Nothing is expanded: $, * and | are ordinary characters
 * here.
 */
#include "platform/command_words.h"

#include "platform/failure.h"

namespace gw {

namespace {

Failure badCommand(std::string_view text, const std::string& why) {
    return Failure(err::InvalidArgument, "Invalid procedure call or argument (the command \"" +
                                             std::string(text) + "\" " + why + ")");
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::vector<std::string> splitCommandWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false; // a word has begun, even if it is still empty ("")
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isBlank(c)) {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is emptied before the next word.
            word.clear();
            inWord = false;
            ++i;
            continue;
        }
        if (c == '\'') {
            const std::size_t close = text.find('\'', i + 1);
            if (close == std::string_view::npos)
                throw badCommand(text, "has a ' that is not closed");
            // Appending without ending the word joins adjacent parts: a'b c'd is the one word "ab
            // cd".
            word.append(text.substr(i + 1, close - i - 1));
            inWord = true;
            i = close + 1;
            continue;
        }
        if (c == '"') {
            std::size_t j = i + 1;
            for (;; ++j) {
                if (j >= text.size())
                    throw badCommand(text, "has a \" that is not closed");
                if (text[j] == '"')
                    break;
                // Inside double quotes a backslash escapes only these four characters and a line
                // break; before anything else it stays, so "a\b" keeps all three characters.
                if (text[j] == '\\' && j + 1 < text.size()) {
                    const char next = text[j + 1];
                    if (next == '"' || next == '\\' || next == '$' || next == '`') {
                        word += next;
                        ++j;
                        continue;
                    }
                    if (next == '\n') {
                        ++j;
                        continue;
                    }
                }
                word += text[j];
            }
            inWord = true;
            i = j + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= text.size())
                throw badCommand(text, "ends in a backslash");
            // An escaped line break vanishes without starting a word, so one standing between
            // blanks adds no empty word.
            if (text[i + 1] != '\n') {
                word += text[i + 1];
                inWord = true;
            }
            i += 2;
            continue;
        }
        word += c;
        inWord = true;
        ++i;
    }
    if (inWord)
        words.push_back(std::move(word));
    // Reached for empty or blank text; a lone "" passes, as it counts as one empty word.
    if (words.empty())
        throw badCommand(text, "names no program");
    return words;
}

std::string shellQuoted(std::string_view word) {
    // An empty word needs quotes, or it would disappear from the command.
    if (!word.empty() &&
        word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789/._-+=:,@%") == std::string_view::npos)
        return std::string(word);
    std::string out = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and reopens: it's becomes 'it'\''s'.
    for (const char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace gw
