/*
 * Recognises Windows executables, quotes arguments for a Windows command line and builds the words
 * that a launch request runs. launchWords asks isWindowsExecutable whether a launcher goes in
 * front; launchText prints those same words, so the command shown follows the one built for
 * starting.
 */
#include "platform/command_words.h"
#include "platform/process.h"

#include <fstream>
#include <system_error>

namespace gw {

bool isWindowsExecutable(const std::filesystem::path& program) {
    std::ifstream in(program, std::ios::binary);
    char magic[2] = {};
    // A file that cannot be opened or is shorter than two bytes fails the read and gives false.
    return in.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

std::string quoteWindowsArgument(const std::string& arg) {
    // An empty argument must go on to be quoted, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos)
        return arg;
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        // Backslashes are held back until the next character shows whether they need doubling: one
        // before a quote becomes three and the quote, one before a letter stays one.
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // Backslashes before a quote are doubled and the quote itself escaped.
            out.append(backslashes * 2 + 1, '\\');
            out += '"';
        } else {
            out.append(backslashes, '\\');
            out += c;
        }
        backslashes = 0;
    }
    // Backslashes before the closing quote are doubled so the quote still closes.
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

std::vector<std::string> launchWords(const LaunchRequest& request) {
    std::vector<std::string> words;
    if (isWindowsExecutable(request.program)) {
        if (request.launcher.empty())
            words.push_back("wine");
        else
            words.insert(words.end(), request.launcher.begin(), request.launcher.end());
    }
    std::error_code ec;
    // The path is made absolute because the child changes to its working folder before the program
    // is looked up.
    const std::filesystem::path program = std::filesystem::absolute(request.program, ec);
    words.push_back((ec ? request.program : program).string());
    words.insert(words.end(), request.args.begin(), request.args.end());
    return words;
}

std::string launchText(const LaunchRequest& request) {
    if (hostSeesToolWindows())
        return request.commandLine;
    std::string text;
    for (const auto& [name, value] : request.environment)
        text += name + "=" + shellQuoted(value) + " ";
    const std::vector<std::string> words = launchWords(request);
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i ? " " : "") + shellQuoted(words[i]);
    return text;
}

} // namespace gw
