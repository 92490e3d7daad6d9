/*
 * Gives the fault tests a disposable installation, known file contents and a way to see what an
 * operation did to them. A sample is laid down by a separate program, then filled with pictures
 * computed from a seed, so that expected bytes can be recomputed instead of stored. Tests take a
 * snapshot, run the operation, often in a forked child that reports through a pipe as
 * tab-separated text, and compare a second snapshot. Environment variables and permissions changed
 * on the way are put back by destructors.
 */
#include "fault_support.h"

#include "cars/car_set_file.h"
#include "child_process.h"
#include "platform/failure.h"
#include "state/game_paths.h"
#include "state/ubi_ini.h"
#include "test_support.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

HostConfig configFor(const fs::path& root, SampleShape shape) {
    HostConfig c;
    if (shape == SampleShape::Prefix)
        c.winePrefix = root;
    else
        c.windowsDir = root / "windows";
    return c;
}

// A pipe may take only part of the text, so the loop goes on from the bytes already written. Any
// error but EINTR ends it silently; if nothing was sent, the parent sees an empty report and
// leaves `ran` false.
void writeAllTo(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

// The parameter is moved from first, so everything after uses root_, which must stay declared
// before paths_. The paths are set up before the sample exists on disk.
SampleInstall::SampleInstall(fs::path root, SampleShape shape)
    : root_(std::move(root)), shape_(shape), paths_(configFor(root_, shape)) {
    writeSample(root_, shape);
}

fs::path SampleInstall::game() const {
    return shape_ == SampleShape::Prefix ? root_ / "drive_c" / "Program Files" / "F1RS"
                                         : root_ / "F1RS";
}

std::vector<std::string> SampleInstall::options() const {
    if (shape_ == SampleShape::Prefix)
        return {"--prefix", root_.string()};
    return {"--windows-dir", (root_ / "windows").string()};
}

HostConfig SampleInstall::config() const {
    return paths_.config();
}

EditorState SampleInstall::state() const {
    EditorState s;
    s.foundGame(locateCarDir(paths_));
    return s;
}

void writeSample(const fs::path& dir, SampleShape shape) {
    std::vector<std::string> args{dir.string()};
    if (shape == SampleShape::Flat)
        args.push_back("--flat");
    const ChildResult r = runChild(binDir() / "gridwerk-sample", args);
    // A failed ASSERT returns from this function only; the caller, even the constructor, carries
    // on with an incomplete sample.
    ASSERT_EQ(r.exitCode, 0) << r.err;
}

std::vector<std::byte> contentOf(const fs::path& p) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(p.c_str(), "rb"), &std::fclose);
    if (!f)
        throw std::runtime_error("cannot read " + p.string());
    std::vector<std::byte> out;
    std::byte block[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(block, 1, sizeof block, f.get());
        out.insert(out.end(), block, block + n);
        // A short block means end of file or an error, and ferror below tells which. A file of
        // exactly 65536 bytes takes a second pass that reads 0.
        if (n < sizeof block)
            break;
    }
    if (std::ferror(f.get()))
        throw std::runtime_error("cannot read " + p.string());
    return out;
}

std::vector<std::byte> pictureBytes(int seed) {
    std::vector<std::byte> b(CarSetFile::kPictureBytes);
    b[0] = std::byte{'B'};
    b[1] = std::byte{'M'};
    // The xorshift steps below would stay at zero for ever from a zero start; seed + 1 keeps seed
    // 0 away from that.
    std::uint32_t x = 0x9e3779b9u * static_cast<std::uint32_t>(seed + 1);
    for (std::size_t i = 2; i < b.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b[i] = static_cast<std::byte>(x);
    }
    // Seeds that differ in their low byte are sure to differ here: seeds 5 and 6 store 5 and 6.
    b[2] = static_cast<std::byte>(seed);
    return b;
}

void writeCarPictures(const fs::path& carDir, int base) {
    for (int k = 0; k < CarSetFile::kRecords; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "car%02d.bmp", k);
        writeBytes(carDir / name, pictureBytes(base + k));
    }
}

std::vector<std::byte> carSetBytes(int base) {
    std::vector<std::byte> set;
    for (int k = 0; k < CarSetFile::kRecords; ++k) {
        std::vector<std::byte> p = pictureBytes(base + k);
        // Record k is picture k brought to the record size, with zeros for the bytes added.
        p.resize(CarSetFile::kRecordSize, std::byte{0});
        set.insert(set.end(), p.begin(), p.end());
    }
    return set;
}

// Times are not recorded, so a file rewritten with the same bytes and permissions counts as
// unchanged.
Snapshot snapshotOf(const fs::path& root) {
    Snapshot s;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        SnapshotEntry entry;
        entry.folder = e.is_directory();
        entry.perms = e.status().permissions();
        if (e.is_regular_file())
            entry.bytes = contentOf(e.path());
        s[fs::relative(e.path(), root).generic_string()] = std::move(entry);
    }
    return s;
}

// A renamed file shows up twice, as removed and as added.
std::vector<std::string> differences(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> out;
    for (const auto& [name, entry] : before) {
        auto it = after.find(name);
        if (it == after.end())
            out.push_back("removed " + name);
        else if (!(it->second == entry))
            out.push_back("changed " + name);
    }
    for (const auto& [name, entry] : after)
        if (!before.contains(name))
            out.push_back("added " + name);
    return out;
}

std::vector<fs::path> writerTemporaries(const fs::path& root) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(".") && name.find(".gw-") != std::string::npos)
            out.push_back(e.path());
    }
    return out;
}

ChildOutcome runInChild(const std::function<void()>& prepare, const std::function<void()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return {};
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string report;
        try {
            if (prepare)
                prepare();
            work();
            report = "ok";
        } catch (const Failure& f) {
            // The description comes last because it may hold tabs itself: the parent splits at the
            // first two only.
            report = "failure\t" + std::to_string(f.number()) + "\t" + f.description();
        } catch (const std::exception& e) {
            report = std::string("other\t0\t") + e.what();
        }
        writeAllTo(fds[1], report);
        ::close(fds[1]);
        // Never back into the test framework: the parent alone reports.
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buf[512];
    // Reading to the end before waiting keeps a child with a long report from blocking on a full
    // pipe. The end is seen only because the parent has closed its own write end.
    for (;;) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        report.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ChildOutcome o;
    // True after a caught exception too, so success also needs `failed` false and `other` empty. A
    // child killed by a signal gives false.
    o.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !report.empty();
    if (report.starts_with("failure\t") || report.starts_with("other\t")) {
        const auto t1 = report.find('\t');
        const auto t2 = report.find('\t', t1 + 1);
        const bool failure = report.starts_with("failure");
        o.failed = failure;
        // For "failure\t7\tdisk full" the tabs are at 7 and 9, so the number is the one character
        // at 8 and the text starts at 10.
        o.number = std::stoi(report.substr(t1 + 1, t2 - t1 - 1));
        (failure ? o.description : o.other) = report.substr(t2 + 1);
    }
    return o;
}

ScopedVariable::ScopedVariable(std::string name, const std::string& value)
    : name_(std::move(name)) {
    // Copied before setenv, which may invalidate the pointer; left empty when the variable was
    // unset, which differs from set to "".
    if (const char* v = std::getenv(name_.c_str()))
        old_ = v;
    ::setenv(name_.c_str(), value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
    if (old_)
        ::setenv(name_.c_str(), old_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

PermissionGuard::~PermissionGuard() {
    restore();
}

void PermissionGuard::set(const fs::path& p, fs::perms perms) {
    // Saved before the change, so a throw from the next line still leaves the entry to restore.
    saved_.emplace_back(p, fs::status(p).permissions());
    fs::permissions(p, perms, fs::perm_options::replace);
}

void PermissionGuard::restore() {
    // Newest first: a path set from 0644 to 0444 and then 0000 goes back through 0444 to 0644. A
    // folder locked after its files is also reopened before them.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        // With an error code nothing throws out of the destructor, and one failure does not stop
        // the remaining paths.
        std::error_code ec;
        fs::permissions(it->first, it->second, fs::perm_options::replace, ec);
    }
    saved_.clear();
}

} // namespace gw::test
