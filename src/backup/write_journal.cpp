/*
 * Keeps a journal of notes on file writes, one a line: a JSON object, a blank and the SHA-256 of
 * the object's text. append returns only once its line is flushed, so a write begun afterwards has
 * its note on the disk. read checks lines by their digests: a last line that fails is dropped, as
 * an append cut short can leave one, while an earlier one means damage and throws. A memo shared
 * by the process spares parsing the same lines again. clear empties the file but leaves it in
 * place.
 */
#include "backup/write_journal.h"

#include "backup/json_text.h"
#include "backup/sha256.h"
#include "platform/failure.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace gw {
namespace fs = std::filesystem;

namespace {

// Far more than the notes between two rewrites of the manifest ever take.
constexpr std::uint64_t kJournalLimit = 4u << 20;

// entryOf maps these names back, so a new kind must be added in both places.
const char* kindKey(JournalEntry::Kind k) {
    switch (k) {
    case JournalEntry::Kind::Record:
        return "record";
    case JournalEntry::Kind::Tool:
        return "tool";
    case JournalEntry::Kind::File:
        break;
    }
    return "file";
}

std::string hexOf(const std::vector<std::byte>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (std::byte b : bytes) {
        s += digits[std::to_integer<int>(b) >> 4];
        s += digits[std::to_integer<int>(b) & 15];
    }
    return s;
}

// Thrown for a field that is missing or malformed; entryOf catches it and gives no note.
struct Bad {};

// Undoes hexOf: "1f" gives 1 * 16 + 15 = 31. An odd length or any other character, capitals
// included, throws Bad.
std::vector<std::byte> bytesOf(const std::string& hex) {
    if (hex.size() % 2)
        throw Bad{};
    auto nibble = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        throw Bad{};
    };
    std::vector<std::byte> out;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        out.push_back(std::byte(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    return out;
}

std::string optionalText(const std::optional<std::string>& s) {
    return s ? json::quoted(*s) : "null";
}

// The returned reference points into `o`, which must outlive its use. A wrong kind is as bad as a
// missing field: an offset of -1 parses as Integer, not Unsigned, and is refused.
const json::Value& need(const json::Value& o, const char* key, json::Value::Kind kind) {
    const json::Value* v = o.find(key);
    if (!v || v->kind != kind)
        throw Bad{};
    return *v;
}

// Null means there is no digest; a missing field is refused, since journalLine writes the key
// either way.
std::optional<std::string> digestOrNull(const json::Value& o, const char* key) {
    const json::Value* v = o.find(key);
    if (!v)
        throw Bad{};
    if (v->kind == json::Value::Kind::Null)
        return std::nullopt;
    if (v->kind != json::Value::Kind::Text || !isHexDigest(v->text))
        throw Bad{};
    return v->text;
}

// The note of one line, or nullopt when the line fails its digest or is not a note.
std::optional<JournalEntry> entryOf(std::string_view line) {
    // The JSON text holds blanks itself but a hex digest has none, so the last blank is the
    // divider.
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::string_view text = line.substr(0, blank);
    if (sha256Hex(std::as_bytes(std::span(text.data(), text.size()))) != line.substr(blank + 1))
        return std::nullopt;
    try {
        const json::Value v = json::parse(text);
        JournalEntry e;
        e.path = need(v, "path", json::Value::Kind::Text).text;
        const std::string kind = need(v, "kind", json::Value::Kind::Text).text;
        e.kind = kind == "record" ? JournalEntry::Kind::Record
                 : kind == "tool" ? JournalEntry::Kind::Tool
                 : kind == "file" ? JournalEntry::Kind::File
                                  : throw Bad{};
        e.offset = need(v, "offset", json::Value::Kind::Unsigned).unsignedValue;
        e.oldBytes = bytesOf(need(v, "old", json::Value::Kind::Text).text);
        e.newBytes = bytesOf(need(v, "new", json::Value::Kind::Text).text);
        if (e.oldBytes.size() != e.newBytes.size())
            return std::nullopt;
        e.before = digestOrNull(v, "before");
        e.after = digestOrNull(v, "after");
        return e;
    } catch (const Bad&) {
        return std::nullopt;
    } catch (const json::SyntaxError&) {
        return std::nullopt;
    }
}

// Returns 0 on success, otherwise nonzero with errno set. fdatasync leaves out the file's times
// but does flush a changed length, without which appended bytes could not be read back.
int flushFd(int fd) {
#ifdef _WIN32
    return _commit(fd);
#elif defined(__linux__)
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

void closeFd(int fd) {
#ifdef _WIN32
    _close(fd);
#else
    ::close(fd);
#endif
}

// A new journal's name must be on the disk before the write it describes begins.
void flushFolder([[maybe_unused]] const FileRef& journal) {
#ifndef _WIN32
    const fs::path folder = journal.host.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw fileFailureErrno(errno, "flush the folder of", journal.shown, folder);
    const int r = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    if (r != 0 && e != EINVAL) // EINVAL: a file system with no folder to flush
        throw fileFailureErrno(e, "flush the folder of", journal.shown, folder);
#endif
}

} // namespace

namespace {

// The notes of the journal as last read, and the bytes they were read from.
struct ReadMemo {
    std::mutex mutex;
    fs::path host;
    std::string text; ///< whole lines only, each a sound note
    std::vector<JournalEntry> entries;
};

// One memo serves every WriteJournal in the process. It remembers a single journal, so reading
// another replaces it.
ReadMemo& readMemo() {
    static ReadMemo memo;
    return memo;
}

} // namespace

// quoted escapes line breaks and hexOf gives plain digits, so the only newline is the one ending
// the line. The digest covers the JSON text without the blank after it, as entryOf recomputes it.
std::string journalLine(const JournalEntry& e) {
    std::string text = "{\"path\": " + json::quoted(e.path) + ", \"kind\": \"" + kindKey(e.kind) +
                       "\", \"offset\": " + std::to_string(e.offset) + ", \"old\": \"" +
                       hexOf(e.oldBytes) + "\", \"new\": \"" + hexOf(e.newBytes) +
                       "\", \"before\": " + optionalText(e.before) +
                       ", \"after\": " + optionalText(e.after) + "}";
    const std::string digest = sha256Hex(std::as_bytes(std::span(text.data(), text.size())));
    return text + " " + digest + "\n";
}

std::vector<JournalEntry> WriteJournal::read() const {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file_.host, ec)))
        return {};
    // One open for the length and the read: a record write reads the journal every time.
    ReadHandle in(file_, "read");
    if (in.length() > kJournalLimit)
        throw Failure(err::TypeMismatch,
                      "Type mismatch (the journal of the editor's writes " + file_.shown +
                          " is larger than " + std::to_string(kJournalLimit) +
                          " bytes, which no journal of this editor reaches)",
                      file_.shown);
    const std::vector<std::byte> bytes = readToEnd(in, kJournalLimit);
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<JournalEntry> out;
    std::size_t at = 0;
    // Each line's note depends on its bytes alone: lines read before and still there, byte for
    // byte, give the notes they gave then, and only the lines after them are parsed.
    ReadMemo& memo = readMemo();
    const std::lock_guard<std::mutex> hold(memo.mutex);
    // With 300 bytes remembered and 450 in the file, the first 300 are compared and parsing starts
    // at 300. If those bytes differ or the file has become shorter, everything is parsed from the
    // start.
    if (memo.host == file_.host && memo.text.size() <= all.size() &&
        all.compare(0, memo.text.size(), memo.text) == 0) {
        out = memo.entries;
        at = memo.text.size();
    }
    // The memo matches no journal while the lines are parsed, so after a throw on a damaged line
    // the next read starts from the beginning.
    memo.host.clear();
    // These mark the end of the last sound line that has its newline. A sound final line without
    // one is returned but not remembered: with two notes, the second lacking its newline, out
    // holds 2 and wholeNotes is 1.
    std::size_t whole = at, wholeNotes = out.size();
    while (at < all.size()) {
        const std::size_t end = all.find('\n', at);
        // True for the line that ends the file, with or without its newline; only there may a note
        // fail without a throw.
        const bool last = end == std::string_view::npos || end + 1 == all.size();
        const std::string_view line =
            all.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        const std::optional<JournalEntry> e = entryOf(line);
        if (e) {
            out.push_back(*e);
            if (end != std::string_view::npos) {
                whole = end + 1;
                wholeNotes = out.size();
            }
        } else if (!last)
            throw Failure(err::TypeMismatch,
                          "Type mismatch (the journal of the editor's writes " + file_.shown +
                              " is damaged)",
                          file_.shown);
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    memo.host = file_.host;
    memo.text.assign(all.substr(0, whole));
    memo.entries.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(wholeNotes));
    return out;
}

void WriteJournal::append(const JournalEntry& entry) {
    const std::string line = journalLine(entry);
#ifdef _WIN32
    bool created = false;
    int fd = _wopen(file_.host.c_str(), _O_WRONLY | _O_APPEND | _O_BINARY);
    if (fd < 0) {
        fd = _wopen(file_.host.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY,
                    _S_IREAD | _S_IWRITE);
        created = true;
    }
#else
    bool created = true;
    // O_EXCL lets this open succeed only by creating the file, which tells whether the folder
    // needs flushing; a journal already there is opened below.
    int fd = ::open(file_.host.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(file_.host.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
#endif
    if (fd < 0)
        throw fileFailureErrno(errno, "write", file_.shown, file_.host);
    // A write may take only part of the line, so the rest is offered again: of 200 bytes with 120
    // taken, the next call gets 80.
    std::size_t done = 0;
    while (done < line.size()) {
#ifdef _WIN32
        const int n = _write(fd, line.data() + done, static_cast<unsigned>(line.size() - done));
#else
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
#endif
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing sets no errno, so it is reported as a full disk instead
            // of being tried for ever. errno is saved before closeFd can change it.
            const int e = n < 0 ? errno : ENOSPC;
            closeFd(fd);
            throw fileFailureErrno(e, "write", file_.shown, file_.host);
        }
        done += static_cast<std::size_t>(n);
    }
    if (flushFd(fd) != 0) {
        const int e = errno;
        closeFd(fd);
        throw fileFailureErrno(e, "write", file_.shown, file_.host);
    }
    closeFd(fd);
    // Flushing a file does not by itself make its name in the folder last, so a new journal needs
    // this second flush.
    if (created) {
        try {
            flushFolder(file_);
        } catch (...) {
            // Gone again, so no later write counts on a note that may not survive.
            std::error_code ec;
            fs::remove(file_.host, ec);
            throw;
        }
    }
}

// Truncating keeps the name in the folder, so the next append finds the file and skips the folder
// flush. Without the flush here, a crash could bring the old notes back.
void WriteJournal::clear() {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file_.host, ec)))
        return;
#ifdef _WIN32
    const int fd = _wopen(file_.host.c_str(), _O_WRONLY | _O_TRUNC | _O_BINARY);
#else
    const int fd = ::open(file_.host.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
#endif
    if (fd < 0)
        throw fileFailureErrno(errno, "write", file_.shown, file_.host);
    const int r = flushFd(fd);
    const int e = errno;
    closeFd(fd);
    if (r != 0)
        throw fileFailureErrno(e, "write", file_.shown, file_.host);
}

} // namespace gw
