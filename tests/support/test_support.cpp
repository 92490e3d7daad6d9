/*
 * Sets up what the tests need on disk and in the environment, and reads files back. Text passes
 * through the byte functions in binary mode, so line ends and zero bytes stay as given. The game
 * prefix is built on top of these, while the wave file is only made in memory and its writing left
 * to the caller. The plain writers need a folder that exists already, and a failed read or write
 * throws.
 */
#include "test_support.h"

#include "platform/le_bytes.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <span>
#include <stdexcept>

namespace gw::test {
namespace fs = std::filesystem;

// create_directory returns false when the folder is already there, so a name in use is not taken
// over: another random one is tried, up to 100 times. Other errors throw at once.
TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path p = fs::temp_directory_path() / (prefix + "-" + std::to_string(rd()));
        if (fs::create_directory(p)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    // Errors go into `ec`, since an exception leaving a destructor would end the program.
    std::error_code ec;
    // Tests may leave read-only files and folders behind; make them removable first.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::end(it);
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The loop visits what is in the folder but not the folder itself, whose write permission is
    // needed to remove its entries.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void writeBytes(const fs::path& p, const std::vector<std::byte>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened fails here too, such as one in a missing folder.
    if (!out)
        throw std::runtime_error("cannot write " + p.string());
}

void writeText(const fs::path& p, const std::string& text) {
    writeBytes(p, bytesOf(text));
}

std::vector<std::byte> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + p.string());
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> out(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
        out[i] = static_cast<std::byte>(raw[i]);
    return out;
}

std::string readText(const fs::path& p) {
    auto b = readBytes(p);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

std::vector<std::byte> bytesOf(const std::string& s) {
    std::vector<std::byte> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::byte>(s[i]);
    return out;
}

std::vector<std::byte> waveFile(std::int32_t rate, std::int16_t channels, std::int16_t bits,
                                std::size_t dataBytes) {
    std::vector<std::byte> w(44 + dataBytes);
    std::span<std::byte> b(w);
    const auto tag = [&](std::size_t at, const char* t) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::byte>(t[i]);
    };
    // Bytes for one sample of all channels: 2 channels of 16 bits give 2 * 2 = 4, and at a rate of
    // 22050 a byte rate of 88200. The 64-bit type keeps that product from overflowing before it is
    // cut to its field.
    const std::int64_t block = std::int64_t{channels} * (bits / 8);
    tag(0, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
    le::putU32(b, 4, static_cast<std::uint32_t>(36 + dataBytes));
    tag(8, "WAVE");
    tag(12, "fmt ");
    // A format block of 16 bytes, starting with format 1, which is PCM.
    le::putU32(b, 16, 16);
    le::putU16(b, 20, 1);
    le::putI16(b, 22, channels);
    le::putI32(b, 24, rate);
    le::putU32(b, 28, static_cast<std::uint32_t>(rate * block));
    le::putI16(b, 32, static_cast<std::int16_t>(block));
    le::putI16(b, 34, bits);
    tag(36, "data");
    le::putU32(b, 40, static_cast<std::uint32_t>(dataBytes));
    // Steps of 37 modulo 256: 0, 37, 74, 111, 148, 185, 222, 3. As 37 is odd, all 256 values come
    // up before the pattern repeats.
    for (std::size_t i = 0; i < dataBytes; ++i)
        b[44 + i] = static_cast<std::byte>((i * 37) & 0xff);
    return w;
}

void writeGamePrefix(const fs::path& prefix, const std::string& gameDir,
                     const std::string& windowsFolder, const std::string& ubisoftFolder,
                     const std::string& iniName) {
    if (gameDir.size() < 3 || gameDir.compare(0, 3, "C:\\") != 0 || gameDir.back() != '\\')
        throw std::invalid_argument("writeGamePrefix needs a C:\\...\\ folder: " + gameDir);
    fs::path game = prefix / "drive_c";
    std::string rest = gameDir.substr(3);
    // Each part in front of a backslash becomes one folder: "Program Files\F1RS\" adds Program
    // Files, then F1RS. A last part with no backslash after it would be lost, hence the check
    // above. Empty parts, from doubled backslashes, are skipped.
    for (std::size_t at; (at = rest.find('\\')) != std::string::npos; rest.erase(0, at + 1))
        if (at > 0)
            game /= rest.substr(0, at);
    fs::create_directories(game / "f1datab" / "voitures");
    const fs::path ubisoft = prefix / "drive_c" / windowsFolder / ubisoftFolder;
    fs::create_directories(ubisoft);
    writeText(ubisoft / iniName, "[F1 Racing Simulation]\r\nDirectory=" + gameDir + "\r\n");
}

fs::path binDir() {
    // A variable that is set but empty gives an empty path, not the fallback.
    if (const char* b = std::getenv("GRIDWERK_BIN"))
        return b;
    return fs::current_path() / "bin";
}

void setEnv(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable on Windows.
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
#endif
}

} // namespace gw::test
