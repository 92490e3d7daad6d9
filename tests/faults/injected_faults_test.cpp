// Each writing command of gridwerk-cli run once per file-system call it makes, that call made
// to fail (EIO, ENOSPC, or a short write followed by a full disk) by the preloaded library.
// Every run must end normally; exit 0 only with every file holding its complete new content;
// otherwise an "Error N - ..." line naming the file the failed call was on, and every file
// either as it was or holding its complete new content, with nothing left beside them.

#include "fault_trace.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

struct Entry {
    bool folder = false;
    std::uintmax_t size = 0;
    long long mtime = 0;
    friend bool operator==(const Entry&, const Entry&) = default;
};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The file a failure of `c` is about, as its error line must name it: the target of a
// writer's temporary file (".NAME.gw-XXXXXXXXXX"), else the file itself; empty for a folder.
std::string fileNamed(const TraceCall& c) {
    std::string path = c.call == "rename" ? c.path2 : c.path;
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return {};
    std::string name = fs::path(path).filename().string();
    const std::size_t gw = name.find(".gw-");
    if (!name.empty() && name[0] == '.' && gw != std::string::npos)
        name = name.substr(1, gw - 1);
    return name;
}

bool namesFile(const std::string& err, const std::vector<std::string>& names) {
    for (const std::string& line : linesOf(err)) {
        if (line.rfind("Error ", 0) != 0 || line.find(" - ") == std::string::npos)
            continue;
        for (const std::string& n : names)
            if (lower(line).find(lower(n)) != std::string::npos)
                return true;
    }
    return false;
}

// Calls whose failure may leave the command successful: a close (of a file only read, or
// already flushed), the open of a folder that is then only listed (the writer's sweep for
// temporaries abandoned by a killed writer, after the new file is in place), and calls on a
// descriptor opened out of the library's sight (the tool launcher's look at a program's
// first bytes, through a stream of the C++ library).
std::vector<long> harmlessCalls(const Trace& clean) {
    std::vector<long> out;
    for (std::size_t i = 0; i < clean.calls.size(); ++i) {
        const TraceCall& c = clean.calls[i];
        bool harmless = c.call == "close" || (c.call != "rename" && c.path.empty());
        if (c.call == "open" && c.result >= 0) {
            harmless = true;
            for (std::size_t j = i + 1; j < clean.calls.size(); ++j) {
                const TraceCall& later = clean.calls[j];
                if (later.fd != c.result)
                    continue;
                harmless = later.call == "open"; // reused by a new open: never used itself
                break;
            }
        }
        if (harmless)
            out.push_back(c.index);
    }
    return out;
}

std::string shownContent(const std::optional<std::vector<std::byte>>& c) {
    return c ? std::to_string(c->size()) + " bytes" : "absent";
}

} // namespace

class InjectedFaults : public CliTest, public ::testing::WithParamInterface<WritingCommand> {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
        args_ = preparedArguments(GetParam(), scratch(), carDir());
        for (const std::string& f : GetParam().files)
            files_[f] = f.rfind("{scratch}", 0) == 0 ? fs::path(expand(f, scratch())) : host(f);
        before_ = contents();
        listing_ = listing();
    }

    Contents contents() const {
        Contents c;
        for (const auto& [name, path] : files_) {
            std::error_code ec;
            c[name] = fs::exists(path, ec) ? std::optional(readBytes(path)) : std::nullopt;
        }
        return c;
    }

    void restore(const Contents& want) const {
        const Contents now = contents();
        for (const auto& [name, path] : files_) {
            if (now.at(name) == want.at(name))
                continue;
            if (want.at(name))
                writeBytes(path, *want.at(name));
            else
                fs::remove(path);
        }
    }

    // Every file and folder of the installation and the scratch folder but the command's
    // own files and the stand-in tools' log: what no run may change.
    std::map<std::string, Entry> listing() const {
        std::map<std::string, Entry> out;
        for (const auto& e : fs::recursive_directory_iterator(scratch())) {
            const fs::path& p = e.path();
            if (p.filename() == "tools.log" ||
                std::any_of(files_.begin(), files_.end(),
                            [&](const auto& f) { return f.second == p; }))
                continue;
            Entry entry;
            entry.folder = e.is_directory();
            if (!entry.folder) {
                entry.size = e.file_size();
                entry.mtime = e.last_write_time().time_since_epoch().count();
            }
            out[p.string()] = entry;
        }
        return out;
    }

    std::vector<std::string> args_;
    std::map<std::string, fs::path> files_;
    Contents before_;
    std::map<std::string, Entry> listing_;
    TempDir traces_{"gw-trace"};
};

TEST_P(InjectedFaults, EveryCallFailedInTurnLosesNothing) {
    const WritingCommand& command = GetParam();
    const fs::path cleanTrace = traces_ / "clean";
    const ChildResult clean = cli(args_, faultEnvironment(cleanTrace));
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    const Contents after = contents();
    ASSERT_NE(after, before_) << "the command changed nothing";
    const Trace trace = readTrace(cleanTrace);
    ASSERT_FALSE(trace.calls.empty()) << "the library saw no call";
    restore(before_);
    ASSERT_EQ(contents(), before_);

    // A file the command removes (the converter's output, renamed into place) may be left
    // holding what the rename would have put in place.
    auto acceptable = [&](const std::string& name, const Contents& now) {
        const auto& c = now.at(name);
        if (c == before_.at(name) || c == after.at(name))
            return true;
        if (after.at(name))
            return false;
        for (const auto& [other, content] : after)
            if (other != name && content && c == content)
                return true;
        return false;
    };
    std::vector<std::string> names;
    for (const auto& [name, path] : files_)
        names.push_back(path.filename().string());

    struct Tally {
        int runs = 0, done = 0, failed = 0;
    };
    std::map<std::string, Tally> tally;
    const long calls = static_cast<long>(trace.calls.size());
    std::vector<long> writes;
    for (const TraceCall& c : trace.calls)
        if (c.call == "write" || c.call == "pwrite")
            writes.push_back(c.index);
    const std::vector<long> harmless = harmlessCalls(trace);

    const auto started = std::chrono::steady_clock::now();
    for (const std::string mode : {"eio", "enospc", "short"}) {
        std::vector<long> at;
        if (mode == "short")
            at = writes;
        else
            for (long n = 1; n <= calls; ++n)
                at.push_back(n);
        for (const long n : at) {
            const fs::path tracePath = traces_ / (mode + std::to_string(n));
            const ChildResult r = cli(args_, faultEnvironment(tracePath, n, mode));
            const Trace t = readTrace(tracePath);
            const auto injected = std::find_if(t.calls.begin(), t.calls.end(),
                                               [](const TraceCall& c) { return c.injected; });
            ASSERT_NE(injected, t.calls.end()) << mode << " at " << n << ": nothing was failed";
            SCOPED_TRACE(mode + " at call " + std::to_string(n) + " of " + std::to_string(calls) +
                         ": " + injected->call + " " + injected->path + " " + injected->path2);
            ++tally[mode].runs;

            ASSERT_EQ(r.signal, 0) << r.err;
            ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.exitCode << "\n" << r.err;
            const Contents now = contents();
            // Whatever failed, a change the editor made is never taken for another program's.
            const ChildResult listed =
                cli({"backup", "list", "--json"},
                    {{"XDG_DATA_HOME", (tracePath.parent_path() / "data-home").string()}});
            if (listed.exitCode == 0) {
                for (const auto& k : jsonOf(listed)["kept"])
                    EXPECT_NE(k["state"], "changed-elsewhere") << k["id"] << "\n" << r.err;
            }
            if (r.exitCode == 0) {
                ++tally[mode].done;
                for (const auto& [name, content] : now)
                    EXPECT_EQ(content, after.at(name))
                        << name << " " << shownContent(content) << " after success";
                EXPECT_NE(std::find(harmless.begin(), harmless.end(), n), harmless.end())
                    << "a failed " << injected->call << " reported as success";
            } else {
                ++tally[mode].failed;
                for (const auto& [name, content] : now)
                    EXPECT_TRUE(acceptable(name, now))
                        << name << " holds " << shownContent(content) << ", neither old nor new";
                const std::string file = fileNamed(*injected);
                EXPECT_TRUE(namesFile(r.err, file.empty() ? names : std::vector{file}))
                    << "no error line naming " << (file.empty() ? "the files" : file) << ":\n"
                    << r.err;
            }
            EXPECT_EQ(listing(), listing_) << "a file beside them changed or was left\n" << r.err;
            restore(before_);
            if (::testing::Test::HasFailure())
                return;
        }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::cout << "[ figures  ] " << command.name << ": " << calls << " calls, " << writes.size()
              << " writes;";
    for (const auto& [mode, t] : tally)
        std::cout << " " << mode << " " << t.runs << " runs (" << t.failed << " failed, " << t.done
                  << " done)";
    std::cout << "; all held; " << seconds.count() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Commands, InjectedFaults, ::testing::ValuesIn(writingCommands()),
                         [](const auto& info) { return info.param.name; });

} // namespace gw::test
