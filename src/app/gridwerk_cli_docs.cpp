/*
 * Turns the program's CLI11 command tree into two texts, a bash completion script and the troff
 * command list of the manual. commandsOf flattens the tree into Command records, parents before
 * children, and both writers loop over that list. What a value completes to is worked out from the
 * type names and check descriptions given where the options are defined, so a changed type name
 * there changes the script. The records hold plain pointers into the app, which must outlive them
 * and stay unchanged meanwhile. writeDocument picks the text and has to be called after every
 * command is defined, but before the command line is parsed.
 */
#include "app/gridwerk_cli_docs.h"

#include <algorithm>
#include <ostream>
#include <regex>
#include <sstream>
#include <string_view>
#include <vector>

namespace gw::cli {

namespace {

// What the value of an option or argument completes to.
struct ValueKind {
    // None stands for a value with nothing to offer. It differs from an option that takes no
    // value, which gets no entry in the script at all.
    enum Kind { None, Words, Folder, File, Program } kind = None;
    std::vector<std::string> words;
};

// Ranges of at most this many numbers are offered value by value (rows, circuits).
constexpr long kMaxListedRange = 40;

// The entries of a CLI::IsMember check ("{ON,OFF}") or of a small CLI::Range ("[0 - 11]"),
// read from the option's type text, which carries each check's description.
std::vector<std::string> listedValues(const std::string& typeText) {
    std::vector<std::string> words;
    // Both patterns are compiled once and find the first match anywhere in the type text. A braced
    // list wins over a range when both occur.
    static const std::regex set(R"(\{([^{}]*)\})");
    static const std::regex range(R"(\[(-?[0-9]+) - (-?[0-9]+)\])");
    std::smatch m;
    if (std::regex_search(typeText, m, set)) {
        std::stringstream entries(m[1].str());
        for (std::string w; std::getline(entries, w, ',');)
            if (!w.empty())
                words.push_back(w);
    } else if (std::regex_search(typeText, m, range)) {
        const long from = std::stol(m[1].str());
        const long to = std::stol(m[2].str());
        // "[0 - 11]" has a difference of 11 and yields the twelve words "0" to "11". 1 to 40 is
        // still listed, with a difference of 39, but 1 to 41 is not and leaves the list empty.
        if (to >= from && to - from < kMaxListedRange)
            for (long n = from; n <= to; ++n)
                words.push_back(std::to_string(n));
    }
    return words;
}

// The name of the value an option or argument takes: the argument's name ("WAVE") or the
// option's type name ("DIR" in "--windows-dir DIR"), without the checks' descriptions.
std::string valueName(const CLI::Option& opt) {
    if (opt.get_positional())
        return opt.get_name(true);
    const std::string type = opt.get_type_name();
    // The checks' descriptions follow the first colon. Without a colon find gives npos and the
    // whole text is kept, as with "X=DIR".
    return type.substr(0, type.find(':'));
}

// Listed values take precedence over the name, so ROW with its range offers numbers. Otherwise the
// name alone decides, compared exactly: a new option for a folder completes to folders only if its
// type name is "DIR".
ValueKind valueKind(const CLI::Option& opt) {
    ValueKind v;
    v.words = listedValues(opt.get_type_name());
    const std::string name = valueName(opt);
    if (!v.words.empty())
        v.kind = ValueKind::Words;
    else if (name == "DIR")
        v.kind = ValueKind::Folder;
    else if (name == "FILE" || name == "WAVE" || name == "NAME" || name == "PATH")
        v.kind = ValueKind::File;
    else if (name == "PROGRAM")
        v.kind = ValueKind::Program;
    return v;
}

// In CLI11 an empty group name hides an option from the help, and so from these documents too.
bool shown(const CLI::Option* o) {
    return !o->get_group().empty();
}

// Flags expect no items, so their maximum is 0.
bool takesValue(const CLI::Option& o) {
    return o.get_items_expected_max() != 0;
}

// One command with everything that may be written after it: its own options and, as the
// parser falls through to the parents, theirs.
struct Command {
    std::string path; // "cars insert"; empty for the program itself
    const CLI::App* app = nullptr;
    std::vector<const CLI::Option*> options;     // with names, in order of definition
    std::vector<const CLI::Option*> positionals; // in order
    std::vector<const CLI::App*> subcommands;
};

void collect(const CLI::App* app, const std::string& path, std::vector<Command>& out) {
    Command c;
    c.path = path;
    c.app = app;
    // Goes from the command up to the root, as far as each level lets unmatched words fall through
    // to its parent. The command's own options are therefore listed first, and it is the parent's
    // duplicate that gets dropped.
    for (const CLI::App* level = app; level != nullptr; level = level->get_parent()) {
        for (const CLI::Option* o : level->get_options()) {
            if (!shown(o))
                continue;
            // An option of the command hides a parent's of the same name (-h, --help).
            const auto hidden = [&c, o](const CLI::Option* mine) {
                return mine->check_name(o->get_name());
            };
            // Positionals are taken from the command's own level alone; a parent's are left out.
            if (o->nonpositional() && std::none_of(c.options.begin(), c.options.end(), hidden))
                c.options.push_back(o);
            else if (level == app)
                c.positionals.push_back(o);
        }
        if (!level->get_fallthrough())
            break;
    }
    // A hidden subcommand is left out with everything below it. Nameless ones are CLI11's option
    // groups, which nobody types as a command.
    for (const CLI::App* sub : app->get_subcommands(
             [](const CLI::App* a) { return !a->get_group().empty() && !a->get_name().empty(); }))
        c.subcommands.push_back(sub);
    // Stored before the recursion so that a parent precedes its children: "cars", then "cars
    // extract". The loop below uses the local record because `out` may reallocate as it grows.
    out.push_back(c);
    for (const CLI::App* sub : c.subcommands)
        collect(sub, path.empty() ? sub->get_name() : path + " " + sub->get_name(), out);
}

// The first record is the program itself, with an empty path.
std::vector<Command> commandsOf(const CLI::App& app) {
    std::vector<Command> out;
    collect(&app, "", out);
    return out;
}

// CLI11 stores names without their dashes, so they are put back: "-h", "--help".
std::vector<std::string> optionNames(const CLI::Option& o) {
    std::vector<std::string> names;
    for (const std::string& s : o.get_snames())
        names.push_back("-" + s);
    for (const std::string& l : o.get_lnames())
        names.push_back("--" + l);
    return names;
}

// The completion script splits this text at blanks again, so a word that held a blank would come
// back as two.
std::string joined(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words)
        s += (s.empty() ? "" : " ") + w;
    return s;
}

// A bash word in double quotes: the values here are command names, option names and list
// entries, which hold no quote of their own, but a "$" or "`" must not be expanded.
std::string quoted(const std::string& text) {
    std::string q = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\' || ch == '$' || ch == '`')
            q += '\\';
        q += ch;
    }
    return q + '"';
}

// The result must not be empty. The script takes an empty answer for an option to mean that it has
// no value, so even None gives a text.
std::string kindText(const ValueKind& v) {
    switch (v.kind) {
    case ValueKind::Words:
        return joined(v.words);
    case ValueKind::Folder:
        return "@dir";
    case ValueKind::File:
        return "@file";
    case ValueKind::Program:
        return "@program";
    case ValueKind::None:
        break;
    }
    return "@none";
}

// Troff text: a backslash as \e, hyphens as \-, and a line that would start with a control
// character guarded by \&.
std::string troff(const std::string& text) {
    std::string out;
    // Starts true so that a control character at the very beginning is guarded as well: ".x"
    // becomes "\&.x". A newline sets it again for each further line of the text.
    bool lineStart = true;
    for (const char ch : text) {
        if (lineStart && (ch == '.' || ch == '\''))
            out += "\\&";
        if (ch == '\\')
            out += "\\e";
        else if (ch == '-')
            out += "\\-";
        else
            out += ch;
        lineStart = ch == '\n';
    }
    return out;
}

// Follows the usual synopsis notation: a required ROW stays "ROW", while the optional, repeatable
// argument of "help" becomes "[COMMAND...]".
std::string argumentName(const CLI::Option& o) {
    std::string name = o.get_name(true);
    if (o.get_expected_max() > 1)
        name += "...";
    return o.get_required() ? name : "[" + name + "]";
}

} // namespace

std::string bashCompletion(const CLI::App& app) {
    const std::vector<Command> commands = commandsOf(app);
    const std::string program = app.get_name();
    // "gridwerk-cli" gives "_gridwerk_cli", the prefix of all four shell functions written below.
    std::string fn = "_" + program;
    for (char& ch : fn)
        if (ch == '-')
            ch = '_';

    std::ostringstream s;
    s << "# bash completion for " << program << ", written by " << program
      << " from its own table of commands and options.\n\n";

    s << "# The commands that may follow a command path.\n"
      << fn << "_commands() {\n    case \"$1\" in\n";
    for (const Command& c : commands) {
        // A command without subcommands gets no branch. The empty answer tells the script that the
        // words after it are arguments.
        if (c.subcommands.empty())
            continue;
        std::vector<std::string> names;
        for (const CLI::App* sub : c.subcommands)
            names.push_back(sub->get_name());
        s << "    " << quoted(c.path) << ") echo " << quoted(joined(names)) << " ;;\n";
    }
    s << "    esac\n}\n\n";

    s << "# The options that may follow a command path.\n"
      << fn << "_options() {\n    case \"$1\" in\n";
    for (const Command& c : commands) {
        std::vector<std::string> names;
        for (const CLI::Option* o : c.options)
            for (const std::string& n : optionNames(*o))
                names.push_back(n);
        s << "    " << quoted(c.path) << ") echo " << quoted(joined(names)) << " ;;\n";
    }
    s << "    esac\n}\n\n";

    s << "# What the value of an option (\"--name\") or of argument N (\"#N\") after a command\n"
      << "# path is: a list of words, @dir, @file or @none; nothing for an option without value.\n"
      << fn << "_value() {\n    case \"$1|$2\" in\n";
    for (const Command& c : commands) {
        for (const CLI::Option* o : c.options) {
            // Flags are skipped on purpose: with no answer for them, the script does not pass over
            // the next word as their value.
            if (!takesValue(*o))
                continue;
            std::string patterns;
            // All spellings of an option share one branch. The bar between path and name lies
            // inside the quotes and is plain text, while the bar between patterns stays outside
            // and separates them. The depth option gives "cars insert|--depth" with the answer "4
            // 5 6 7 8".
            for (const std::string& n : optionNames(*o))
                patterns += (patterns.empty() ? "" : "|") + quoted(c.path + "|" + n);
            s << "    " << patterns << ") echo " << quoted(kindText(valueKind(*o))) << " ;;\n";
        }
        for (std::size_t i = 0; i < c.positionals.size(); ++i) {
            const CLI::Option& p = *c.positionals[i];
            // Arguments are numbered from 0, matching the script's `arg` counter: the row of "cars
            // insert" has the key "cars insert|#0".
            const std::string key = quoted(c.path + "|#" + std::to_string(i));
            // The last argument may take every word that is left ("wave-info A B C").
            const bool repeats = i + 1 == c.positionals.size() && p.get_expected_max() > 1;
            // The star is written outside the quotes so that bash treats it as a wildcard;
            // "help|#"* then matches every later argument number.
            s << "    " << key << (repeats ? "|" + quoted(c.path + "|#") + "*" : "") << ") echo "
              << quoted(kindText(valueKind(p))) << " ;;\n";
        }
    }
    s << "    esac\n}\n\n";

    // The function run on each completion. It replays the words before the cursor: after "cars
    // insert --depth 5" the path is "cars insert", --depth has set `pending`, 5 has cleared it and
    // `arg` is still 0, so the next word is looked up as "#0" and offers the rows. Command names
    // extend the path only while no argument has been seen. An option still pending at the cursor
    // asks for that option's value instead, and a word starting with a dash lists option names.
    s << fn << "() {\n"
      << "    local cur=${COMP_WORDS[COMP_CWORD]} path=\"\" word kind i arg=0 pending=\"\"\n"
      << "    # The command path and the number of arguments before the word being completed;\n"
      << "    # an option's value is passed over.\n"
      << "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
      << "        word=${COMP_WORDS[i]}\n"
      << "        if [[ -n $pending ]]; then\n"
      << "            pending=\"\"\n"
      << "        elif [[ $word == -* ]]; then\n"
      << "            [[ $word != *=* && -n $(" << fn << "_value \"$path\" \"$word\") ]] && "
      << "pending=1\n"
      << "        elif [[ $arg -eq 0 && \" $(" << fn << "_commands \"$path\") \" == *\" $word \"* "
      << "]]; then\n"
      << "            path=${path:+$path }$word\n"
      << "        else\n"
      << "            arg=$((arg + 1))\n"
      << "        fi\n"
      << "    done\n"
      << "    COMPREPLY=()\n"
      << "    if [[ -n $pending ]]; then\n"
      << "        kind=$(" << fn << "_value \"$path\" \"${COMP_WORDS[COMP_CWORD - 1]}\")\n"
      << "    elif [[ $cur == -* ]]; then\n"
      << "        mapfile -t COMPREPLY < <(compgen -W \"$(" << fn
      << "_options \"$path\")\" -- \"$cur\")\n"
      << "        return 0\n"
      << "    elif [[ $arg -eq 0 && -n $(" << fn << "_commands \"$path\") ]]; then\n"
      << "        mapfile -t COMPREPLY < <(compgen -W \"$(" << fn
      << "_commands \"$path\")\" -- \"$cur\")\n"
      << "        return 0\n"
      << "    else\n"
      << "        kind=$(" << fn << "_value \"$path\" \"#$arg\")\n"
      << "    fi\n"
      << "    case \"$kind\" in\n"
      << "    @dir) compopt -o filenames 2>/dev/null\n"
      << "        mapfile -t COMPREPLY < <(compgen -d -- \"$cur\") ;;\n"
      << "    @file) compopt -o filenames 2>/dev/null\n"
      << "        mapfile -t COMPREPLY < <(compgen -f -- \"$cur\") ;;\n"
      << "    @program) mapfile -t COMPREPLY < <(compgen -c -- \"$cur\") ;;\n"
      << "    @none | \"\") ;;\n"
      << "    *) mapfile -t COMPREPLY < <(compgen -W \"$kind\" -- \"$cur\") ;;\n"
      << "    esac\n"
      << "    return 0\n"
      << "}\n"
      << "complete -F " << fn << " " << program << "\n";
    return s.str();
}

std::string manualCommands(const CLI::App& app) {
    std::ostringstream s;
    s << "[COMMANDS]\n";
    s << "Each command takes the global options above too, before or after its name.\n";
    for (const Command& c : commandsOf(app)) {
        // The root is skipped because its options are the global ones, which the section's first
        // sentence refers to.
        if (c.app == &app)
            continue;
        // Gives "gridwerk-cli cars COMMAND" for a group and "gridwerk-cli cars insert ROW" for a
        // command. The whole text is quoted in the heading so that troff takes it as one argument.
        std::string synopsis = app.get_name() + " " + c.path;
        if (!c.subcommands.empty())
            synopsis += " COMMAND";
        for (const CLI::Option* p : c.positionals)
            synopsis += " " + argumentName(*p);
        s << ".SS \"" << troff(synopsis) << "\"\n" << troff(c.app->get_description()) << "\n";
        for (const CLI::Option* p : c.positionals) {
            s << ".TP\n\\fB" << troff(p->get_name(true)) << "\\fR\n"
              << troff(p->get_description()) << "\n";
        }
        // c.options also holds the parents' options, so the command's own list is needed to tell
        // them apart. They are compared by pointer, not by name.
        const std::vector<const CLI::Option*> own = c.app->get_options();
        for (const CLI::Option* o : c.options) {
            // The global options are described once, above; -h is everywhere.
            if (o->get_lnames() == std::vector<std::string>{"help"} ||
                std::find(own.begin(), own.end(), o) == own.end())
                continue;
            std::string names;
            for (const std::string& n : optionNames(*o))
                names += (names.empty() ? "" : ", ") + ("\\fB" + troff(n) + "\\fR");
            // The full type text is printed, including the checks' descriptions, so the manual
            // shows the allowed list or range.
            if (takesValue(*o))
                names += " \\fI" + troff(o->get_type_name()) + "\\fR";
            s << ".TP\n" << names << "\n" << troff(o->get_description()) << "\n";
        }
    }
    return s.str();
}

bool writeDocument(const CLI::App& app, int argc, const char* const* argv, std::ostream& out) {
    // Exactly one word may follow the program name. "--manual-commands --json" has an argc of 3
    // and goes on to the normal parser. The test also has to come before argv[1] is read.
    if (argc != 2)
        return false;
    const std::string_view request = argv[1];
    // The two requests are matched as plain words and are not options of `app`, so neither
    // document lists them.
    if (request == "--bash-completion")
        out << bashCompletion(app);
    else if (request == "--manual-commands")
        out << manualCommands(app);
    else
        return false;
    return true;
}

} // namespace gw::cli
