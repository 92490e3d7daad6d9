#pragma once
// One run of an outside tool described as data: the program, its arguments, the working
// directory, the window style and the title to wait for. text() is the exact command text
// the game's tool expects, blanks included.

#include "platform/process.h"

#include <string>
#include <vector>

namespace gw {

struct ToolArg {
    std::string text;
    bool isPath = false; ///< a game-form path: handed to a native program as its host path
    int gap = 1;         ///< blanks before the argument in the command text
};

struct ToolCommand {
    std::string program; ///< as written in the command text ("C:\...\f1rstex.exe", "f1rspal.exe")
    std::vector<ToolArg> args;
    std::string workdir; ///< game-form working directory
    WindowStyle style = WindowStyle::Hidden;
    std::string windowTitle; ///< "f1rstex", "f1tradv"; empty: no window wait

    /// The exact command text: program, then each argument after its blanks.
    std::string text() const;

    /// The program name without its folder ("f1rstex.exe"), for messages.
    std::string programName() const;
};

/// f1rstex.exe extracting every car: CarDir + "f1rstex.exe " + CarDir + " all".
ToolCommand carExtractAllCommand(const std::string& carDir);

/// f1rstex.exe inserting one car: CarDir + "f1rstex.exe " + CarDir + " " + row + " " + carFile.
ToolCommand carInsertCommand(const std::string& carDir, int row, const std::string& carFile);

/// f1rspal.exe converting a 24-bit car picture, shown normally, found in CarDir:
/// "f1rspal.exe " + carFile + " n" + carFile + "  " + r + "," + g + "," + b + " " + depth.
ToolCommand carConvertCommand(const std::string& carDir, const std::string& carFile,
                              const std::string& red, const std::string& green,
                              const std::string& blue, const std::string& depth);

/// f1tradv.exe extracting circuit n: CircuitsDir + "\f1tradv.exe " + CircuitsDir + " " + n.
ToolCommand trackExtractCommand(const std::string& circuitsDir, int circuit);

/// f1tradv.exe inserting circuit n: as extract, then " " + trackFile + " " + skyFile.
ToolCommand trackInsertCommand(const std::string& circuitsDir, int circuit,
                               const std::string& trackFile, const std::string& skyFile);

/// CarDir without its trailing backslash: the working directory of the car tools.
std::string withoutTrailingBackslash(const std::string& dir);

} // namespace gw
