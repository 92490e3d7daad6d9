#pragma once
// A small game installation for the backup tests, on drive C: of a temporary folder: the
// sample's sound bank, waves and sound options, a car archive and a circuits data file of
// plain bytes (the tests' fake tools change them), and the user's data folder pointed at a
// folder of the test. A fake tool host that touches the game's files plays the tools.

#include "../cars/fake_tool_host.h"
#include "backup/backup_store.h"
#include "platform/host_paths.h"
#include "state/editor_state.h"
#include "test_support.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gw::test {

/// Sets the variable that names the user's data folder (XDG_DATA_HOME, LOCALAPPDATA on
/// Windows) for the life of the object, then puts the old value back.
class ScopedDataHome {
  public:
    explicit ScopedDataHome(const std::filesystem::path& folder);
    ~ScopedDataHome();
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

  private:
    std::optional<std::string> old_;
};

/// A fake tool host whose tools touch the game's files: `play` does the tool's work.
class GameToolHost : public FakeToolHost {
  public:
    explicit GameToolHost(const HostPaths& paths) : paths_(paths) {}
    const HostPaths* gamePaths() const override { return &paths_; }

  private:
    const HostPaths& paths_;
};

struct BackupGame {
    TempDir root{"gw-backup"};
    ScopedDataHome home{root.path() / "data"};
    HostPaths paths;
    EditorState state;
    GameToolHost tools{paths};
    PatientWait wait;
    ToolRunner runner{tools, wait, [] { return 0.5; }};

    BackupGame();

    std::filesystem::path host(const std::string& gamePath) const { return paths.toHost(gamePath); }
    std::string bank() const;
    std::string wave(int row) const;
    std::string ini() const;
    std::string archive() const;
    std::filesystem::path circuitsData() const;
    std::filesystem::path picture(const std::string& name) const;

    BackupStore store() const { return BackupStore::forGame(paths, state); }
    BackupManifest manifest() const { return store().load(); }
    /// The bytes of the kept copy of a file, by the manifest.
    std::vector<std::byte> keptBytes(const std::string& gamePath) const;

    /// The fake f1rstex.exe and f1tradv.exe: an insert appends to the archive (cars) or to
    /// the circuits' data file the name it was given; an extraction writes the pictures from
    /// `gamePictures` (circuit number to track and sky bytes; none: no sky).
    void playTools();
    std::map<int, std::pair<std::vector<std::byte>, std::optional<std::vector<std::byte>>>>
        gamePictures;
    /// Called at each start before the tool's work (to look at the files at that moment).
    std::function<void(const ToolCommand&)> beforeTool;
};

} // namespace gw::test
