#pragma once
// The fixed rules that derive every path into the game from CarDir, by joining texts with
// "\" as the separator and nothing added implicitly.

#include <string>

namespace gw {

inline constexpr const char* kCarDirTail = "f1datab\\voitures\\"; // 17 characters

/// "Directory=" value + "f1datab\voitures\".
std::string carDirFromGameDir(const std::string& gameDir);
/// CarDir less its last 17 characters (the game directory). CarDir shorter than 17
/// characters gives an empty text.
std::string gameDirFromCarDir(const std::string& carDir);
/// game directory + "f1datab\".
std::string dataDirFromCarDir(const std::string& carDir);
/// game directory + "f1datab\Circuits" (no trailing backslash).
std::string circuitsDirFromCarDir(const std::string& carDir);
/// game directory + "cpa\dll\Snd_cpa.ini".
std::string soundIniPathFromCarDir(const std::string& carDir);
/// DataDir + "resson\bnk_0.bnm".
std::string bankPath(const std::string& dataDir);
/// DataDir + "resson\" + name + ".wav".
std::string soundWaveName(const std::string& dataDir, const std::string& soundName);

} // namespace gw
