// The command line's help: `help [COMMAND...]`, the global options and the environment in
// every command's --help, and "unknown command" for a command name that is none.

#include "app/gridwerk_cli.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace gw::cli {

namespace {

constexpr std::size_t kNameColumn = 30; // CLI11's own column width

// One entry of a help list: the name, then its text from the column on (or on a line of its
// own below a long name).
std::string row(const std::string& name, const std::string& text) {
    std::string s = "  " + name;
    if (s.size() < kNameColumn)
        s.append(kNameColumn - s.size(), ' ');
    else
        s += "\n" + std::string(kNameColumn, ' ');
    return s + text + "\n";
}

std::string environmentText() {
#ifdef _WIN32
    return "Environment:\n" +
           row("GRIDWERK_WINDOWS_DIR", "The Windows directory when --windows-dir is not given") +
           row("LOCALAPPDATA", "Holds Gridwerk\\backups, the kept originals of the game's files");
#else
    return "Environment:\n" +
           row("WINEPREFIX", "The game's Wine prefix when neither --prefix nor --windows-dir is "
                             "given (without any, the launchers' prefixes are searched)") +
           row("GRIDWERK_WINDOWS_DIR",
               "The Windows directory when neither --prefix nor --windows-dir is given") +
           row("GRIDWERK_TOOL_LAUNCHER", "The tool launcher when --tool-launcher is not given") +
           row("XDG_DATA_HOME", "Holds gridwerk/backups, the kept originals of the game's files "
                                "(default ~/.local/share)");
#endif
}

// The root's options as its help shows them, for the help of a command.
std::string globalOptionsText(const CLI::App& root) {
    std::string s = "Global options (before or after the command):\n";
    for (const CLI::Option* opt : root.get_options()) {
        if (opt == root.get_help_ptr())
            continue;
        std::string name = opt->get_name(false, true);
        const std::string type = opt->get_type_name();
        if (opt->get_items_expected_max() > 0 && !type.empty())
            name += " " + type;
        s += row(name, opt->get_description());
    }
    return s;
}

const CLI::App* findCommand(const CLI::App& from, const std::string& name) {
    for (const CLI::App* sub : from.get_subcommands([](const CLI::App*) { return true; }))
        if (sub->get_name() == name)
            return sub;
    return nullptr;
}

bool hasCommands(const CLI::App& app) {
    return !app.get_subcommands([](const CLI::App*) { return true; }).empty();
}

// The option of `app` or of one of its parents (global options may follow a command) that
// `token` names ("--drive", "--drive=C=/x", "-h").
const CLI::Option* optionNamed(const CLI::App* app, const std::string& token) {
    const std::string name = token.substr(0, token.find('='));
    for (; app != nullptr; app = app->get_parent())
        for (const CLI::Option* opt : app->get_options())
            if (opt->check_name(name))
                return opt;
    return nullptr;
}

} // namespace

void addHelpCommand(CLI::App& app, std::vector<std::string>& topic, bool& chosen) {
    CLI::App* help = app.add_subcommand("help", "Show the help of gridwerk-cli or of a command");
    help->add_option("COMMAND", topic, "A command, such as sound-set or cars insert");
    help->callback([&chosen] { chosen = true; });
}

void addHelpTexts(CLI::App& root) {
    root.footer([] {
        return "Run 'gridwerk-cli help COMMAND' (or COMMAND --help) for a command's options.\n\n"
               "gridwerk-cli speaks English whatever the editor's language: its words are an\n"
               "interface for scripts; its error numbers are those the editor shows.\n\n" +
               environmentText();
    });
    // Each command's help lists the global options and the environment too.
    std::vector<CLI::App*> todo = root.get_subcommands([](const CLI::App*) { return true; });
    while (!todo.empty()) {
        CLI::App* sub = todo.back();
        todo.pop_back();
        sub->footer([&root] { return globalOptionsText(root) + "\n" + environmentText(); });
        for (CLI::App* inner : sub->get_subcommands([](const CLI::App*) { return true; }))
            todo.push_back(inner);
    }
}

std::string helpOf(const CLI::App& root, const std::vector<std::string>& topic) {
    const CLI::App* app = &root;
    std::string path;                    // the words given so far, for the message
    std::string usage = root.get_name(); // the usage line's words
    for (const std::string& word : topic) {
        path += (path.empty() ? "" : " ") + word;
        const CLI::App* sub = findCommand(*app, word);
        if (sub == nullptr)
            throw UsageError("unknown command '" + path + "'");
        usage += " " + sub->get_name();
        app = sub;
    }
    // Straight from the formatter: App::help would show the help of the command chosen on
    // this command line, which is `help` itself.
    return app->get_formatter()->make_help(app, usage, CLI::AppFormatMode::Normal);
}

std::optional<std::string> unknownCommand(const CLI::App& root, int argc, const char* const* argv) {
    const CLI::App* app = &root;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string token = argv[i];
        if (token == "--")
            return std::nullopt;
        if (token.size() > 1 && token[0] == '-') {
            const CLI::Option* opt = optionNamed(app, token);
            // An option's value is the next word unless it came with "=".
            if (opt != nullptr && opt->get_items_expected_max() > 0 &&
                token.find('=') == std::string::npos)
                ++i;
            continue;
        }
        if (!hasCommands(*app))
            return std::nullopt; // the command's own arguments
        const CLI::App* sub = findCommand(*app, token);
        path += (path.empty() ? "" : " ") + token;
        if (sub == nullptr)
            return path;
        app = sub;
    }
    return std::nullopt;
}

std::optional<std::string> unknownOption(const CLI::App& root, int argc, const char* const* argv) {
    const CLI::App* app = &root;
    for (int i = 1; i < argc; ++i) {
        const std::string token = argv[i];
        if (token == "--")
            return std::nullopt;
        if (token.size() > 1 && token[0] == '-') {
            const CLI::Option* opt = optionNamed(app, token);
            if (opt == nullptr)
                return token.substr(0, token.find('='));
            if (opt->get_items_expected_max() > 0 && token.find('=') == std::string::npos)
                ++i;
            continue;
        }
        if (const CLI::App* sub = hasCommands(*app) ? findCommand(*app, token) : nullptr)
            app = sub;
    }
    return std::nullopt;
}

} // namespace gw::cli
