/*
 * Gives the commands their shared state: the installation they work on, the editor state read from
 * it, and the ways to report results. The constructor checks the options and sets how waiting for
 * locks is announced; the installation is searched for at the first paths() call, and located()
 * builds on that to find the game's folders and put back interrupted writes. Text lines go out at
 * once, a JSON document is held until it is taken, and progress goes to the error stream. The
 * locate command at the end prints the game's paths, or with --all lists what a search finds
 * without settling on one installation.
 */
#include "app/gridwerk_cli.h"
#include "backup/backup_store.h"
#include "backup/file_lock.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "state/game_paths.h"
#include "state/ubi_ini.h"

#include <cctype>
#include <cerrno>
#include <memory>
#include <ostream>
#include <utility>

namespace gw::cli {

namespace {

// The prefix and the Windows folder are set only when given, so the later steps can tell an option
// left out from one that was named.
WorldOptions worldFrom(const Globals& g) {
    WorldOptions w;
    if (g.prefix)
        w.prefix = textPath(*g.prefix);
    if (g.windowsDir)
        w.windowsDir = textPath(*g.windowsDir);
    w.drives = g.drives;
    w.toolLauncher = g.toolLauncher;
    return w;
}

// True for "C:\x" and for "C:" alone, false for "/home/a" or a single letter. The cast matters:
// isalpha() is undefined for a negative char, which a byte outside ASCII can be.
bool hasDriveLetter(const std::string& s) {
    return s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
}

// The paths printed are only worth having when the game is there: a folder that Ubi.ini names
// but that does not exist is a failure naming it (in the game's form and on this host).
void requireGameFolder(Session& s, const EditorState& st) {
    const std::string game = gameDirFromCarDir(st.gamePaths().CarDir);
    const std::filesystem::path host = s.paths().toHost(game);
    // With an error code is_directory() doesn't throw: a folder that can't be examined is reported
    // like a missing one, with both forms of its path.
    std::error_code ec;
    if (!std::filesystem::is_directory(host, ec))
        throw Failure(err::PathNotFound,
                      failureWords(err::PathNotFound) + " (the game folder " + game +
                          " that Ubi.ini names does not exist; on this machine it is " +
                          pathText(host) + ")",
                      game);
}

} // namespace

Session::Session(const Globals& globals, std::ostream& out, std::ostream& err, Environment env)
    : world_(worldFrom(globals)), env_(std::move(env)), json_(globals.json),
      timeLimit_(globals.timeLimitSeconds), out_(out), err_(err) {
    try {
        // At this point a failure can only come from the options, so it is turned into a usage
        // error.
        checkWorldOptions(world_, env_);
    } catch (const Failure& f) {
        throw UsageError(f.description());
    }
    // Said on standard error as it happens, so a script's log shows why a command waits.
    std::ostream* errStream = &err_;
    LockWaitPolicy policy;
    policy.limitSeconds = globals.lockWaitSeconds;
    // Captures a pointer to the stream and not the Session, so the notice depends on the stream
    // staying alive and not on this object.
    policy.notice = [errStream](const std::string& text) {
        *errStream << "gridwerk-cli: " << text << "\n" << std::flush;
    };
    setLockWaitPolicy(std::move(policy));
}

// Resolves the installation on the first call and returns the kept result afterwards. A reference
// is returned, valid as long as the Session.
const HostPaths& Session::paths() {
    if (!paths_) {
        World world;
        try {
            world = resolveWorld(world_, env_);
        } catch (const Failure& f) {
            // An invalid argument is the caller's mistake and becomes a usage error; other
            // failures are passed on unchanged.
            if (f.number() == err::InvalidArgument)
                throw UsageError(f.description());
            throw;
        }
        // This case and the next dereference discovery, so resolveWorld() must have filled it
        // whenever it reports either of them.
        if (world.source == WorldSource::NoneFound)
            throw noInstallationFound(*world.discovery);
        // Carries the installations found, so that the handler can list them for the user to
        // choose from.
        if (world.source == WorldSource::SeveralFound)
            throw ChoiceNeeded(severalInstallationsFound(*world.discovery), world.discovery->found);
        // Stored after the checks: a call that throws leaves paths_ empty and the next one
        // resolves afresh.
        paths_.emplace(world.config);
    }
    return *paths_;
}

// A path with a drive letter is translated through the installation, which is looked for if need
// be. Other text goes through a default configuration, so "mods/a.gwmod" needs no installation.
FileRef Session::userFile(const std::string& text) {
    if (hasDriveLetter(text))
        return paths().file(text);
    return HostPaths(HostConfig{}).file(text);
}

EditorState& Session::located() {
    if (!located_) {
        // The same steps as the editor's start-up: GetLocation, then the derived paths.
        state_.foundGame(locateCarDir(paths()));
        // Set after the folders are known, so a failed search is tried again, and before the
        // repair, so that the repair is started once at most. The repair reads state_, which
        // foundGame() has to fill first.
        located_ = true;
        repairInterruptedWrites();
    }
    return state_;
}

void Session::repairInterruptedWrites() {
    // A record write cut short by a crash or a full disk is put back before anything reads
    // the file; a failure here is told and the command goes on, as it may need no backups.
    try {
        for (const std::string& what :
             BackupStore::forGame(paths(), state_).repairInterruptedWrites())
            err_ << "gridwerk-cli: put back " << what << ", whose write was cut short\n";
    } catch (const Failure& f) {
        err_ << "gridwerk-cli: warning: " << errorReport(f) << "\n";
    }
}

// Puts a tab between fields and none at the end: {"a", "b"} gives "a", a tab, "b" and a newline.
void Session::line(const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out_ << '\t';
        out_ << fields[i];
    }
    out_ << '\n';
    noteOutput();
}

// Nothing is printed here. A later call replaces the document kept before, so a command should
// hand over its complete result.
void Session::document(const nlohmann::json& doc) {
    document_ = doc;
}

// Empties the store as it reads, so a second call gives nullopt and one document can't be printed
// twice.
std::optional<nlohmann::json> Session::takeDocument() {
    return std::exchange(document_, std::nullopt);
}

nlohmann::json installationsJson(const std::vector<Installation>& found) {
    nlohmann::json list = nlohmann::json::array();
    for (const Installation& i : found)
        list.push_back({{"launcher", i.launcher},
                        {"prefix", pathText(i.prefix)},
                        {"gameDir", i.gameDir},
                        {"gameHost", pathText(i.gameHost)}});
    return list;
}

// Zero stands for "no failure yet", so a failure that left errno at 0 is recorded as EIO.
void Session::noteOutput() {
    // The first failure's errno says why; later writes to a failed stream do nothing.
    if (!out_ && outputErrno_ == 0)
        outputErrno_ = errno != 0 ? errno : EIO;
}

// endl flushes, so the text is visible while a long step is still running.
void Session::progress(const std::string& text) {
    err_ << text << std::endl;
}

namespace {

// Every installation found in the launchers' prefixes, whatever the options name.
void locateAll(Session& s) {
    const auto home = s.environment().get("HOME");
    const Discovery d = discoverInstallations(
        home ? std::filesystem::path(*home) : std::filesystem::path(), s.environment());
    if (s.json()) {
        nlohmann::json found = installationsJson(d.found);
        nlohmann::json looked = nlohmann::json::array();
        for (const PlaceLooked& p : d.looked)
            looked.push_back({{"launcher", p.launcher},
                              {"path", pathText(p.path)},
                              {"what", p.what},
                              {"outcome", p.outcome}});
        // Handed over before the check for an empty result below, so the places looked at are
        // recorded even when the command then fails.
        s.document(
            {{"installations", found}, {"looked", looked}, {"limitReached", d.limitReached}});
    } else {
        for (const Installation& i : d.found)
            s.line({i.launcher, pathText(i.prefix), i.gameDir});
        if (d.limitReached && !d.found.empty())
            s.progress("gridwerk-cli: the search stopped at " + d.looked.back().text() +
                       "; pass the game's prefix with --prefix DIR if it is not listed");
    }
    if (d.found.empty())
        throw noInstallationFound(d);
}

} // namespace

void addLocateCommand(CLI::App& app, Action& chosen) {
    CLI::App* sub =
        app.add_subcommand("locate", "Find the game through Ubi.ini and print its paths");
    // Shared because the parser sets it after this function returns. On Windows the flag isn't
    // registered, so it stays false and the search over prefixes is never chosen.
    auto all = std::make_shared<bool>(false);
#ifndef _WIN32
    // Windows has one Windows directory: there are no launchers' prefixes to list.
    sub->add_flag("--all", *all,
                  "List every installation found in the launchers' Wine prefixes instead: "
                  "launcher, prefix and game folder, one per line (with --json also the "
                  "places looked at)");
#endif
    sub->callback([&chosen, all] {
        if (*all) {
            chosen = [](Session& s) { locateAll(s); };
            return;
        }
        chosen = [](Session& s) {
            const GamePaths& paths = s.located().gamePaths();
            // Comes before the first output, so a missing game folder gives a failure and no
            // paths.
            requireGameFolder(s, s.located());
            // Both output forms run over this table, so a path added here appears in each. The
            // pointers refer to the Session's own state.
            const std::pair<const char*, const std::string*> keys[] = {
                {"CarDir", &paths.CarDir},
                {"DataDir", &paths.DataDir},
                {"CircuitsDir", &paths.CircuitsDir},
                {"SoundIniPath", &paths.SoundIniPath},
            };
            if (s.json()) {
                nlohmann::json doc = nlohmann::json::object();
                nlohmann::json host = nlohmann::json::object();
                for (const auto& [key, value] : keys) {
                    doc[key] = *value;
                    host[key] = pathText(s.paths().toHost(*value));
                }
                // The same keys again, with each path as this machine sees it; the text form
                // prints just the game's form.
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
