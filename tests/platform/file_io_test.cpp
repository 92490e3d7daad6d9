// The readers refuse what is not a regular file before reading it (and never wait on a named
// pipe), and the small-file reader refuses a file over its limit on its length alone.

#include "platform/failure.h"
#include "platform/file_io.h"
#include "test_support.h"

#include <functional>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gw {
namespace {
namespace fs = std::filesystem;

using test::failureOf;

// A name outside every Western code page ("Ωmega ジ") goes from the core's UTF-8 text to the
// file system and back unchanged: a file made under it is found by its text.
TEST(FileIoTest, ATextNamesTheHostPathItCameFrom) {
    test::TempDir dir;
    const std::string name = "\xCE\xA9mega \xE3\x82\xB8";
    const fs::path folder = dir.path() / textPath(name);
    fs::create_directories(folder);
    test::writeText(folder / "car.bmp", "BM");
    const std::string text = pathText(folder / "car.bmp");
    EXPECT_NE(text.find(name), std::string::npos) << text;
    EXPECT_EQ(textPath(text), folder / "car.bmp");
    EXPECT_EQ(readSmallFile(hostFile(textPath(text))), test::bytesOf("BM"));
#ifdef _WIN32
    // The game's own texts come in the ANSI code page (1252 under Wine's default locale): a
    // text that is not UTF-8 is read in it, so "F1 \xC9dition" still names its folder.
    const std::string ansi = std::string("F1 \xC9") + "dition";
    const std::string utf8 = std::string("F1 \xC3\x89") + "dition";
    EXPECT_EQ(textPath(ansi).wstring(), L"F1 \u00C9dition");
    EXPECT_EQ(textPath(utf8).wstring(), L"F1 \u00C9dition");
#endif
}

TEST(FileIoTest, SmallFileIsReadUpToItsLimitAndRefusedBeyond) {
    test::TempDir dir;
    const std::string line = "Directory=C:\\F1RS\\\r\n";
    std::string text;
    while (text.size() + line.size() <= 1000)
        text += line;
    text.resize(1000, 'x');
    test::writeText(dir / "Ubi.ini", text);
    EXPECT_EQ(readSmallFile(hostFile(dir / "Ubi.ini"), 1000), test::bytesOf(text));
    test::writeText(dir / "Ubi.ini", text + "y");
    const Failure f = failureOf([&] { readSmallFile(hostFile(dir / "Ubi.ini"), 1000); });
    EXPECT_EQ(f.number(), err::PathFileAccess);
    EXPECT_NE(f.description().find("1001 bytes"), std::string::npos) << f.description();
    EXPECT_EQ(f.file(), (dir / "Ubi.ini").string());
}

#ifndef _WIN32
// Every reader, each reading the whole of what it is given or a part of it.
const std::vector<std::pair<const char*, std::function<void(const FileRef&)>>>& readers() {
    static const std::vector<std::pair<const char*, std::function<void(const FileRef&)>>> all = {
        {"readWholeFile", [](const FileRef& f) { readWholeFile(f); }},
        {"readSmallFile", [](const FileRef& f) { readSmallFile(f); }},
        {"readFilePrefix", [](const FileRef& f) { readFilePrefix(f, 36); }},
        {"readFileRange", [](const FileRef& f) { readFileRange(f, 1736, 60); }},
        {"fileLength", [](const FileRef& f) { fileLength(f); }},
        {"openFile", [](const FileRef& f) { openFile(f, "rb", "read"); }},
        {"openFile to write", [](const FileRef& f) { openFile(f, "wb", "write"); }},
    };
    return all;
}

TEST(FileIoTest, WhatIsNotARegularFileIsRefusedUnreadAndAPipeNeverWaits) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink("/dev/zero", dir / "zero");
    const std::pair<const char*, const char*> odd[] = {
        {"pipe", "a named pipe"}, {"folder", "a folder"}, {"zero", "a device"}};
    for (const auto& [name, kind] : odd) {
        for (const auto& [reader, read] : readers()) {
            SCOPED_TRACE(std::string(name) + " " + reader);
            // No writer ever opens the pipe: a reader that waited for one would hang here.
            const Failure f = failureOf([&, &read = read] { read(hostFile(dir / name)); });
            EXPECT_EQ(f.number(), err::PathFileAccess);
            EXPECT_NE(f.description().find((dir / name).string() + " is " + kind),
                      std::string::npos)
                << f.description();
        }
    }
}

TEST(FileIoTest, AHugeSparseFileIsRefusedOnItsLength) {
    test::TempDir dir;
    const fs::path ini = dir / "Snd_cpa.ini";
    test::writeText(ini, "CD_ON_OFF=ON\r\n");
    fs::resize_file(ini, std::uintmax_t{2} << 30); // 2 GiB, sparse: no disk space taken
    const Failure f = failureOf([&] { readSmallFile(hostFile(ini)); });
    EXPECT_EQ(f.number(), err::PathFileAccess);
    EXPECT_NE(f.description().find("2147483648 bytes"), std::string::npos) << f.description();
}
#endif

} // namespace
} // namespace gw
