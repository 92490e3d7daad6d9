#pragma once
// A fresh sample installation per test, and gridwerk-cli run on it as a child process.
// The installation's Ubi.ini names C:\F1RS\, with drive C: mapped to the sample's folder,
// so the game-form paths are exactly those the editor shows on a real install.

#include "child_process.h"
#include "test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gw::test {

inline const std::string kCarDir = "C:\\F1RS\\f1datab\\voitures\\";
inline const std::string kDataDir = "C:\\F1RS\\f1datab\\";
inline const std::string kCircuitsDir = "C:\\F1RS\\f1datab\\Circuits";
inline const std::string kSoundIni = "C:\\F1RS\\cpa\\dll\\Snd_cpa.ini";

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override;

    /// gridwerk-cli with --windows-dir and --drive C= of the sample, then `args`.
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

    std::filesystem::path root() const { return dir_.path() / "inst"; }
    std::filesystem::path windowsDir() const { return root() / "windows"; }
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
