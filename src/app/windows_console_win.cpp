#include "app/windows_console.h"
#include "platform/windows_text.h"

#include <cstring>
#include <ostream>
#include <streambuf>
#include <windows.h>

namespace gw::cli {

namespace {

// Holds what is written until a flush and writes it with WriteConsoleW. A UTF-8 sequence cut
// at the end of the buffer waits for its last bytes, so no letter is split into two.
class ConsoleBuffer : public std::streambuf {
  public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) { setp(buffer_, buffer_ + kSize); }

  protected:
    int_type overflow(int_type c) override {
        if (!writeWhole())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return writeWhole() ? 0 : -1; }

  private:
    static constexpr std::size_t kSize = 4096;

    // The length of the buffer's first bytes that end on a whole UTF-8 sequence.
    static std::size_t wholeLength(const char* text, std::size_t n) {
        std::size_t start = n;
        while (start > 0 && n - start < 4 &&
               (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
            --start;
        if (start == 0)
            return n;
        const auto lead = static_cast<unsigned char>(text[start - 1]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return length > 1 && n - (start - 1) < length ? start - 1 : n;
    }

    bool writeWhole() {
        const auto n = static_cast<std::size_t>(pptr() - pbase());
        // A buffer full of a broken sequence is written as it is rather than held for ever.
        std::size_t whole = wholeLength(buffer_, n);
        if (whole == 0 && n == kSize)
            whole = n;
        const std::wstring wide = wideFromText(std::string_view(buffer_, whole));
        DWORD written = 0;
        if (!wide.empty() && !WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()),
                                            &written, nullptr))
            return false;
        std::memmove(buffer_, buffer_ + whole, n - whole);
        setp(buffer_, buffer_ + kSize);
        pbump(static_cast<int>(n - whole));
        return true;
    }

    HANDLE console_;
    char buffer_[kSize];
};

std::streambuf* ownBuffers[2] = {nullptr, nullptr};

void use(std::ostream& stream, DWORD which, int slot) {
    const HANDLE h = GetStdHandle(which);
    DWORD mode = 0;
    if (h == INVALID_HANDLE_VALUE || h == nullptr || !GetConsoleMode(h, &mode))
        return; // a file or a pipe: its bytes stay UTF-8
    static ConsoleBuffer* buffers[2] = {nullptr, nullptr};
    if (!buffers[slot])
        buffers[slot] = new ConsoleBuffer(h); // kept to the end: the streams may write late
    stream.flush();
    ownBuffers[slot] = stream.rdbuf(buffers[slot]);
}

void leave(std::ostream& stream, int slot) {
    stream.flush();
    if (ownBuffers[slot])
        stream.rdbuf(ownBuffers[slot]);
    ownBuffers[slot] = nullptr;
}

} // namespace

void useWideConsole(std::ostream& out, std::ostream& err) {
    use(out, STD_OUTPUT_HANDLE, 0);
    use(err, STD_ERROR_HANDLE, 1);
}

void leaveWideConsole(std::ostream& out, std::ostream& err) {
    leave(out, 0);
    leave(err, 1);
}

} // namespace gw::cli
