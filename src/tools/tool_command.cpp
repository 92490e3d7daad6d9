/*
 * Builds the command descriptions for the car and track tools. carTool and trackTool fill in what
 * the extract and insert runs of one program share, and the public functions append the arguments
 * that tell those runs apart. Argument order and gaps count, since text() joins them exactly as
 * they stand. Nothing is started here.
 */
#include "tools/tool_command.h"

namespace gw {

std::string ToolCommand::text() const {
    std::string t = program;
    for (const auto& a : args) {
        // No quotes are added, so an argument that contains blanks cannot be told from two
        // arguments in this text.
        t.append(static_cast<std::size_t>(a.gap), ' ');
        t += a.text;
    }
    return t;
}

std::string ToolCommand::programName() const {
    auto slash = program.find_last_of("\\/");
    return slash == std::string::npos ? program : program.substr(slash + 1);
}

// Removes one backslash at most, and leaves a folder written without one as it is.
std::string withoutTrailingBackslash(const std::string& dir) {
    if (!dir.empty() && dir.back() == '\\')
        return dir.substr(0, dir.size() - 1);
    return dir;
}

namespace {

// carDir must end in a backslash, because the program name is joined straight onto it. The
// argument keeps that backslash; only the working directory loses it.
ToolCommand carTool(const std::string& carDir) {
    ToolCommand c;
    c.program = carDir + "f1rstex.exe";
    c.args.push_back({carDir, true});
    c.workdir = withoutTrailingBackslash(carDir);
    c.style = WindowStyle::Hidden;
    c.windowTitle = "f1rstex";
    return c;
}

// Here the folder comes without a trailing backslash, unlike carDir, so the separator is added for
// the program.
ToolCommand trackTool(const std::string& circuitsDir, int circuit) {
    ToolCommand c;
    c.program = circuitsDir + "\\f1tradv.exe";
    c.args.push_back({circuitsDir, true});
    c.args.push_back({std::to_string(circuit)});
    c.workdir = circuitsDir;
    c.style = WindowStyle::Hidden;
    c.windowTitle = "f1tradv";
    return c;
}

} // namespace

ToolCommand carExtractAllCommand(const std::string& carDir) {
    ToolCommand c = carTool(carDir);
    c.args.push_back({"all"});
    return c;
}

ToolCommand carInsertCommand(const std::string& carDir, int row, const std::string& carFile) {
    ToolCommand c = carTool(carDir);
    c.args.push_back({std::to_string(row)});
    c.args.push_back({carFile});
    return c;
}

ToolCommand carConvertCommand(const std::string& carDir, const std::string& carFile,
                              const std::string& red, const std::string& green,
                              const std::string& blue, const std::string& depth) {
    // With car00.bmp, colours 1, 2, 3 and depth 8 the text is "f1rspal.exe car00.bmp ncar00.bmp
    // 1,2,3 8". The title stays empty, so no window is waited for.
    ToolCommand c;
    c.program = "f1rspal.exe";
    c.args.push_back({carFile});
    c.args.push_back({"n" + carFile});
    // The three colours form one argument. The false is spelled out only to reach gap, whose 2
    // yields the double blank.
    c.args.push_back({red + "," + green + "," + blue, false, 2});
    c.args.push_back({depth});
    c.workdir = withoutTrailingBackslash(carDir);
    c.style = WindowStyle::NormalFocus;
    return c;
}

ToolCommand trackExtractCommand(const std::string& circuitsDir, int circuit) {
    return trackTool(circuitsDir, circuit);
}

ToolCommand trackInsertCommand(const std::string& circuitsDir, int circuit,
                               const std::string& trackFile, const std::string& skyFile) {
    ToolCommand c = trackTool(circuitsDir, circuit);
    c.args.push_back({trackFile});
    c.args.push_back({skyFile});
    return c;
}

} // namespace gw
