// The wait for a lock another holder has: the pump runs from the start of the wait, the notice
// comes once after a second and the end is told once however the wait ends; a pump that says
// stop gives the wait up at once with Failure 55, and the lock comes when the holder lets go.
// The holder is another thread, whose own open file the lock of this one conflicts with.

#include "backup/file_lock.h"
#include "platform/failure.h"
#include "test_support.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace gw::test {
namespace {

class LockWait : public ::testing::Test {
  protected:
    void TearDown() override { setLockWaitPolicy({}); }

    /// Another thread takes the lock and keeps it until `release` is set.
    std::future<void> holdElsewhere(const FileRef& file) {
        std::promise<void> held;
        auto taken = held.get_future();
        auto holder = std::async(std::launch::async, [&, file, h = std::move(held)]() mutable {
            const FileLock lock(file);
            h.set_value();
            while (!release)
                std::this_thread::yield();
        });
        taken.wait();
        return holder;
    }

    TempDir dir;
    std::atomic<bool> release{false};
};

TEST_F(LockWait, APumpThatSaysStopGivesTheWaitUpWithItsNumberAndTheEndIsToldOnce) {
    const FileRef file = hostFile(dir.path() / "lock");
    auto holder = holdElsewhere(file);
    int pumps = 0, notices = 0, ends = 0;
    std::string noticed;
    setLockWaitPolicy({120,
                       [&](const std::string& text) {
                           ++notices;
                           noticed = text;
                       },
                       [&] {
                           ++pumps;
                           return notices == 0; // the player cancels once the note is there
                       },
                       [&] { ++ends; }});
    const Failure f = failureOf([&] { const FileLock lock(file); });
    release = true;
    holder.get();
    EXPECT_EQ(f.number(), err::FileAlreadyOpen);
    EXPECT_NE(f.description().find("cancelled and nothing was changed"), std::string::npos)
        << f.description();
    EXPECT_GT(pumps, 1) << "the pump did not run while the wait went on";
    EXPECT_EQ(notices, 1);
    EXPECT_NE(noticed.find(file.shown), std::string::npos) << noticed;
    EXPECT_EQ(ends, 1);
}

TEST_F(LockWait, TheLockComesWhenTheHolderLetsGoAndAnEndIsToldOnlyAfterANotice) {
    const FileRef file = hostFile(dir.path() / "lock");
    for (const bool longWait : {true, false}) {
        SCOPED_TRACE(longWait ? "noticed" : "let go within the second");
        release = false;
        auto holder = holdElsewhere(file);
        int notices = 0, ends = 0, pumps = 0;
        setLockWaitPolicy({120, [&](const std::string&) { ++notices; },
                           [&] {
                               // The holder lets go after the notice, or at the first pump.
                               if (++pumps == 1 && !longWait)
                                   release = true;
                               if (notices > 0)
                                   release = true;
                               return true;
                           },
                           [&] { ++ends; }});
        {
            const FileLock lock(file);
            EXPECT_FALSE(lock.nested());
        }
        holder.get();
        if (longWait) {
            EXPECT_EQ(notices, 1);
        }
        EXPECT_EQ(ends, notices) << "an end told without a notice, or none after one";
    }
}

} // namespace
} // namespace gw::test
