#pragma once
// A fresh sample installation per test, and gridwerk-cli run on it as a child process.
// The installation is a Wine prefix as a player has one: its Ubi.ini names
// C:\Program Files\F1RS\ (a folder with a blank), found through the prefix's drive C:, so
// the game-form paths are exactly those the editor shows on a real install.

#include "child_process.h"
#include "test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gw::test {

inline const std::string kGameDir = "C:\\Program Files\\F1RS\\";
inline const std::string kCarDir = kGameDir + "f1datab\\voitures\\";
inline const std::string kDataDir = kGameDir + "f1datab\\";
inline const std::string kCircuitsDir = kGameDir + "f1datab\\Circuits";
inline const std::string kSoundIni = kGameDir + "cpa\\dll\\Snd_cpa.ini";

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override;

    /// gridwerk-cli with --prefix of the sample, then `args`.
    ChildResult cli(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& env = {}) const;
    /// As cli, with standard output written to `stdoutFile` (such as /dev/full).
    ChildResult cliWithOutput(const std::filesystem::path& stdoutFile,
                              const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& env = {}) const;
    /// gridwerk-cli with exactly `args` (no global options added).
    ChildResult cliBare(const std::vector<std::string>& args) const;

    /// The host path of a game-form text of the sample, matched as the program matches it.
    std::filesystem::path host(const std::string& gamePath) const;

    /// The sample's Wine prefix.
    std::filesystem::path root() const { return dir_.path() / "inst"; }
    std::filesystem::path windowsDir() const { return root() / "drive_c" / "windows"; }
    /// The game folder on this host (kGameDir in the prefix).
    std::filesystem::path gameDir() const { return root() / "drive_c" / "Program Files" / "F1RS"; }
    std::filesystem::path carDir() const { return host(kCarDir); }
    std::filesystem::path circuitsDir() const { return host(kCircuitsDir); }
    std::filesystem::path ressonDir() const { return host(kDataDir + "resson"); }
    std::filesystem::path scratch() const { return dir_.path(); }

    /// The stand-in tools' log: one entry per run, the working directory then argv[0..].
    std::vector<std::vector<std::string>> toolRuns() const;

  private:
    TempDir dir_{"gw-e2e"};
};

/// The lines of a text, split at LF (a CR before it dropped).
std::vector<std::string> linesOf(const std::string& text);

/// The fields of a tab-separated line.
std::vector<std::string> fieldsOf(const std::string& line);

/// Parses a child's standard output as one JSON document; fails the test when it is not one.
nlohmann::json jsonOf(const ChildResult& r);

} // namespace gw::test
