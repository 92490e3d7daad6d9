#include "cli_fixture.h"

#include "platform/host_paths.h"

namespace gw::test {
namespace fs = std::filesystem;

namespace {

fs::path cliProgram() {
    return binDir() / "gridwerk-cli";
}

} // namespace

void CliTest::SetUp() {
    const ChildResult made = runChild(binDir() / "gridwerk-sample", {root().string()});
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a half-made
    // sample.
    ASSERT_EQ(made.exitCode, 0) << made.err;
    ASSERT_TRUE(fs::is_regular_file(windowsDir() / "ubisoft" / "Ubi.ini"));
}

ChildResult CliTest::cli(const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env) const {
    return cliWithOutput({}, args, env);
}

ChildResult CliTest::cliWithOutput(const std::filesystem::path& stdoutFile,
                                   const std::vector<std::string>& args,
                                   const std::map<std::string, std::string>& env) const {
    std::vector<std::string> all{"--prefix", root().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::map<std::string, std::string> e{
        {"GRIDWERK_STANDIN_LOG", (scratch() / "tools.log").string()},
        {"GRIDWERK_STANDIN_FAIL", ""},
        {"GRIDWERK_TOOL_LAUNCHER", ""},
        {"GRIDWERK_WINDOWS_DIR", ""},
        {"WINEPREFIX", ""}};
    // Applied last, so a test's own value replaces a default of the same name.
    for (const auto& [k, v] : env)
        e[k] = v;
    return runChild(cliProgram(), all, e, scratch(), stdoutFile);
}

ChildResult CliTest::cliBare(const std::vector<std::string>& args) const {
    return runChild(cliProgram(), args, {{"GRIDWERK_WINDOWS_DIR", ""}, {"WINEPREFIX", ""}},
                    scratch());
}

fs::path CliTest::host(const std::string& gamePath) const {
    HostConfig c;
    c.winePrefix = root();
    return HostPaths(c).toHost(gamePath);
}

std::vector<std::vector<std::string>> CliTest::toolRuns() const {
    std::vector<std::vector<std::string>> runs;
    const fs::path log = scratch() / "tools.log";
    // No log means that no tool has run, which is an empty result and not an error.
    if (!fs::exists(log))
        return runs;
    for (const std::string& line : linesOf(readText(log)))
        if (!line.empty())
            runs.push_back(fieldsOf(line));
    return runs;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        // A final LF adds no empty line, but blank lines inside are kept: "a\n\nb\n" gives "a",
        // "", "b".
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // Empty fields count: "a\t" gives two fields, and an empty line gives one.
        fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

nlohmann::json jsonOf(const ChildResult& r) {
    try {
        return nlohmann::json::parse(r.out);
    } catch (const nlohmann::json::exception& e) {
        ADD_FAILURE() << "not one JSON document: " << e.what() << "\n" << r.out;
        // ADD_FAILURE does not stop the test, so the caller goes on with a JSON null.
        return nullptr;
    }
}

} // namespace gw::test
