#pragma once
// What the fault tests share: a sample installation shaped like a player's Wine prefix, a
// snapshot of a whole folder tree to prove that nothing changed, and a core operation run in
// a forked child so that a limit or a kill hits that child alone.

#include "platform/host_paths.h"
#include "state/editor_state.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gw::test {

/// The two shapes of gridwerk-sample's installation.
enum class SampleShape {
    Prefix, ///< a Wine prefix, Ubi.ini naming C:\Program Files\F1RS\ (with a blank)
    Flat,   ///< root/windows beside root/F1RS, Ubi.ini naming that folder's host path
};

/// A sample installation written by gridwerk-sample under `root`.
class SampleInstall {
  public:
    explicit SampleInstall(std::filesystem::path root, SampleShape shape = SampleShape::Prefix);

    const std::filesystem::path& root() const { return root_; }
    /// The game folder on the host.
    std::filesystem::path game() const;
    /// The options of a run on it: the prefix, or the flat layout's Windows directory.
    std::vector<std::string> options() const;
    /// The configuration those options settle on.
    HostConfig config() const;
    const HostPaths& paths() const { return paths_; }
    /// The state after start-up: CarDir found through Ubi.ini, DataDir and CircuitsDir.
    EditorState state() const;
    /// The host path of a game-form text, matched as the program matches it.
    std::filesystem::path host(const std::string& gamePath) const {
        return paths_.toHost(gamePath);
    }

  private:
    std::filesystem::path root_;
    SampleShape shape_;
    HostPaths paths_;
};

/// The whole file, read in large blocks (the snapshots read every file of an installation,
/// also in the slow sanitizer build). Throws std::runtime_error when it cannot be read.
std::vector<std::byte> contentOf(const std::filesystem::path& p);

/// Runs gridwerk-sample DIR (--flat for the flat shape); fails the test when it does not
/// succeed.
void writeSample(const std::filesystem::path& dir, SampleShape shape);

/// A 66614-byte picture-shaped file whose bytes depend on `seed`, so two seeds always differ.
std::vector<std::byte> pictureBytes(int seed);

/// Writes car00.bmp .. car11.bmp into the host folder, picture k from seed base + k.
void writeCarPictures(const std::filesystem::path& carDir, int base);

/// The car set the twelve pictures of writeCarPictures(dir, base) make.
std::vector<std::byte> carSetBytes(int base);

struct SnapshotEntry {
    bool folder = false;
    std::filesystem::perms perms{};
    std::vector<std::byte> bytes;
    friend bool operator==(const SnapshotEntry&, const SnapshotEntry&) = default;
};
/// Every file and folder under root, by its path relative to root.
using Snapshot = std::map<std::string, SnapshotEntry>;
Snapshot snapshotOf(const std::filesystem::path& root);

/// The relative paths that were added, removed or changed between two snapshots.
std::vector<std::string> differences(const Snapshot& before, const Snapshot& after);

/// Files the game-file writer left behind under root (its temporary files ".NAME.gw-...").
std::vector<std::filesystem::path> writerTemporaries(const std::filesystem::path& root);

/// What a forked child reported: succeeded, or the Failure it caught.
struct ChildOutcome {
    bool ran = false;    ///< the child ended normally and reported
    bool failed = false; ///< it caught a gw::Failure
    int number = 0;      ///< that failure's number
    std::string description;
    std::string other; ///< any other exception's text
};

/// Forks; the child runs `prepare` then `work`, reports the outcome through a pipe and ends
/// without returning into the test. The parent waits for it.
ChildOutcome runInChild(const std::function<void()>& prepare, const std::function<void()>& work);

/// An environment variable set for the life of the object, then given its old value back.
class ScopedVariable {
  public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

/// Read-only marks for a test: each path set here gets its old permissions back at the end.
class PermissionGuard {
  public:
    ~PermissionGuard();
    void set(const std::filesystem::path& p, std::filesystem::perms perms);
    void restore();

  private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> saved_;
};

} // namespace gw::test
