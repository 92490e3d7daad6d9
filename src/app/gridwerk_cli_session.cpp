#include "app/gridwerk_cli.h"
#include "platform/failure.h"
#include "state/game_paths.h"
#include "state/ubi_ini.h"

#include <cerrno>
#include <ostream>

namespace gw::cli {

namespace {

HostConfig configFrom(const Globals& g) {
    HostConfig c = HostConfig::fromEnvironment();
    if (g.windowsDir)
        c.windowsDir = std::filesystem::path(*g.windowsDir);
    for (const std::string& d : g.drives) {
        try {
            c.addDrive(d);
        } catch (const Failure& f) {
            throw UsageError(f.description());
        }
    }
    if (g.toolLauncher)
        c.toolLauncher = *g.toolLauncher;
    return c;
}

// The paths printed are only worth having when the game is there: a folder that Ubi.ini names
// but that does not exist is a failure naming it (in the game's form and on this host).
void requireGameFolder(const Session& s, const EditorState& st) {
    const std::string game = gameDirFromCarDir(st.CarDir);
    const std::filesystem::path host = s.paths().toHost(game);
    std::error_code ec;
    if (!std::filesystem::is_directory(host, ec))
        throw Failure(err::PathNotFound,
                      failureWords(err::PathNotFound) + " (the game folder " + game +
                          " that Ubi.ini names does not exist; on this machine it is " +
                          host.string() + ")",
                      game);
}

} // namespace

Session::Session(const Globals& globals, std::ostream& out, std::ostream& err)
    : paths_(configFrom(globals)), json_(globals.json), timeLimit_(globals.timeLimitSeconds),
      out_(out), err_(err) {}

EditorState& Session::located() {
    if (!located_) {
        // The same steps as the editor's start-up: GetLocation, then the derived paths.
        state_.CarDir = locateCarDir(paths_);
        state_.DataDir = dataDirFromCarDir(state_.CarDir);
        state_.CircuitsDir = circuitsDirFromCarDir(state_.CarDir);
        state_.SoundIniPath = soundIniPathFromCarDir(state_.CarDir);
        located_ = true;
    }
    return state_;
}

void Session::line(const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out_ << '\t';
        out_ << fields[i];
    }
    out_ << '\n';
    noteOutput();
}

void Session::document(const nlohmann::json& doc) {
    out_ << doc.dump(2) << '\n';
    noteOutput();
}

void Session::noteOutput() {
    // The first failure's errno says why; later writes to a failed stream do nothing.
    if (!out_ && outputErrno_ == 0)
        outputErrno_ = errno != 0 ? errno : EIO;
}

void Session::progress(const std::string& text) {
    err_ << text << std::endl;
}

void addLocateCommand(CLI::App& app, Action& chosen) {
    CLI::App* sub =
        app.add_subcommand("locate", "Find the game through Ubi.ini and print its paths");
    sub->callback([&chosen] {
        chosen = [](Session& s) {
            const EditorState& st = s.located();
            requireGameFolder(s, st);
            const std::pair<const char*, const std::string*> keys[] = {
                {"CarDir", &st.CarDir},
                {"DataDir", &st.DataDir},
                {"CircuitsDir", &st.CircuitsDir},
                {"SoundIniPath", &st.SoundIniPath},
            };
            if (s.json()) {
                nlohmann::json doc = nlohmann::json::object();
                nlohmann::json host = nlohmann::json::object();
                for (const auto& [key, value] : keys) {
                    doc[key] = *value;
                    host[key] = s.paths().toHost(*value).string();
                }
                doc["host"] = host;
                s.document(doc);
                return;
            }
            for (const auto& [key, value] : keys)
                s.line({std::string(key) + "=" + *value});
        };
    });
}

} // namespace gw::cli
