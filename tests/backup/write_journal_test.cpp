// The journal of the editor's writes: notes read back as written, a torn last line (a crash
// while it was appended) left out, a damaged line before the last refused, and clearing.

#include "backup/write_journal.h"
#include "platform/failure.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

JournalEntry recordNote(std::uint64_t offset, std::uint8_t from, std::uint8_t to) {
    JournalEntry e;
    e.path = "C:\\F1RS\\f1datab\\resson\\bnk_0.bnm";
    e.kind = JournalEntry::Kind::Record;
    e.offset = offset;
    e.oldBytes = {std::byte{from}, std::byte{0}, std::byte{0xff}};
    e.newBytes = {std::byte{to}, std::byte{1}, std::byte{0x80}};
    e.before = std::string(64, 'a');
    e.after = std::string(64, 'b');
    return e;
}

TEST(WriteJournal, NotesAreReadBackInTheOrderWritten) {
    TempDir dir;
    WriteJournal journal(hostFile(dir.path() / "journal"));
    EXPECT_TRUE(journal.read().empty()) << "no journal is an empty one";
    JournalEntry tool;
    tool.path = "C:\\F1RS\\f1datab\\voitures\\F1tdc.gar";
    tool.kind = JournalEntry::Kind::Tool;
    tool.before = std::string(64, 'c');
    JournalEntry file;
    file.path = "C:\\F1RS\\cpa\\dll\\Snd_cpa.ini";
    file.kind = JournalEntry::Kind::File;
    file.after = std::string(64, 'd');
    const std::vector<JournalEntry> notes = {recordNote(2380, 1, 2), tool, file};
    for (const JournalEntry& e : notes)
        journal.append(e);
    EXPECT_EQ(journal.read(), notes);
    journal.clear();
    EXPECT_TRUE(journal.read().empty());
    EXPECT_EQ(fs::file_size(dir.path() / "journal"), 0u);
}

TEST(WriteJournal, ATornLastLineIsLeftOutAndADamagedEarlierOneIsRefused) {
    TempDir dir;
    const fs::path path = dir.path() / "journal";
    WriteJournal journal(hostFile(path));
    const JournalEntry first = recordNote(100, 1, 2);
    const JournalEntry second = recordNote(160, 3, 4);
    const std::string one = journalLine(first);
    const std::string two = journalLine(second);
    // Cut anywhere before its digest ends (a line whose line break alone is missing is whole).
    for (std::size_t cut : {std::size_t{1}, two.size() / 2, two.size() - 2}) {
        SCOPED_TRACE(cut);
        writeText(path, one + two.substr(0, cut));
        EXPECT_EQ(journal.read(), std::vector<JournalEntry>{first});
    }
    // One changed byte in a line that is not the last: the journal is not what was written.
    std::string damaged = one;
    damaged[damaged.find("\"offset\": 100") + 11] = '9';
    writeText(path, damaged + two);
    try {
        journal.read();
        ADD_FAILURE() << "a damaged journal was read";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::TypeMismatch);
        EXPECT_NE(f.description().find("is damaged"), std::string::npos) << f.description();
    }
}

// A read after a read sees exactly what the file holds now, whatever changed between them: a line
// read before that is damaged, replaced or gone since, a torn line completed, another's append.
TEST(WriteJournal, EachReadIsOfTheFileAsItIsNowWhateverChangedSinceTheLast) {
    TempDir dir;
    const fs::path path = dir.path() / "journal";
    WriteJournal journal(hostFile(path));
    const JournalEntry a = recordNote(100, 1, 2), b = recordNote(160, 3, 4),
                       c = recordNote(220, 5, 6);
    const std::string one = journalLine(a), two = journalLine(b), three = journalLine(c);
    std::string damaged = one;
    damaged[damaged.find("\"offset\": 100") + 11] = '9';
    struct Step {
        const char* what;
        std::string text;
        std::optional<std::vector<JournalEntry>> notes; ///< nullopt: refused as damaged
    };
    const std::vector<Step> steps = {
        {"two notes", one + two, std::vector<JournalEntry>{a, b}},
        {"a third appended", one + two + three, std::vector<JournalEntry>{a, b, c}},
        {"the first damaged since", damaged + two + three, std::nullopt},
        {"read whole again", one + two, std::vector<JournalEntry>{a, b}},
        {"the second replaced, same length", one + three, std::vector<JournalEntry>{a, c}},
        {"a torn third", one + three + two.substr(0, 40), std::vector<JournalEntry>{a, c}},
        {"the torn line completed", one + three + two, std::vector<JournalEntry>{a, c, b}},
        {"emptied and written anew", three, std::vector<JournalEntry>{c}},
        {"emptied", "", std::vector<JournalEntry>{}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        writeText(path, step.text);
        if (step.notes) {
            EXPECT_EQ(journal.read(), *step.notes);
        } else {
            EXPECT_THROW(journal.read(), Failure);
        }
        // Another journal's read in between leaves this one's as it is.
        WriteJournal other(hostFile(dir.path() / "other"));
        other.append(a);
        EXPECT_EQ(other.read(), std::vector<JournalEntry>{a});
        fs::remove(dir.path() / "other");
    }
}

} // namespace
} // namespace gw::test
