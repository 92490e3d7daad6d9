/*
 * Reads the memory figures of a process from the text of Linux's smaps_rollup and checks them in
 * two ways. parseSmapsRollup gets a fixed sample, whole and then damaged, and has to give either
 * all the figures or nothing. On Linux, currentProcessMemory is also asked before and after a
 * large block is written, and the growth is compared with the block's size.
 */
#include "platform/process_memory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gw {
namespace {

// As Linux 6.1 writes it.
constexpr const char* kRollup = "55d0c8a5e000-7ffd5b9f7000 ---p 00000000 00:00 0    [rollup]\n"
                                "Rss:               33612 kB\n"
                                "Pss:               14123 kB\n"
                                "Pss_Anon:           6500 kB\n"
                                "Pss_File:           7600 kB\n"
                                "Pss_Shmem:            23 kB\n"
                                "Shared_Clean:      19000 kB\n"
                                "Shared_Dirty:          0 kB\n"
                                "Private_Clean:      4100 kB\n"
                                "Private_Dirty:     10512 kB\n"
                                "Referenced:        33612 kB\n"
                                "Anonymous:          6600 kB\n"
                                "Swap:                  0 kB\n"
                                "SwapPss:               0 kB\n"
                                "Locked:                0 kB\n";

TEST(ProcessMemory, TheFieldsAreReadAndPrivateIsCleanPlusDirty) {
    const auto m = parseSmapsRollup(kRollup);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->residentKb, 33612u);
    EXPECT_EQ(m->proportionalKb, 14123u); // not Pss_Anon or Pss_File, which begin alike
    EXPECT_EQ(m->privateCleanKb, 4100u);
    EXPECT_EQ(m->privateDirtyKb, 10512u);
    // Not a field of the text but a sum: 4100 + 10512 = 14612.
    EXPECT_EQ(m->privateKb(), 14612u);
    EXPECT_EQ(m->anonymousKb, 6600u);
}

TEST(ProcessMemory, ATextLackingAFieldOrItsUnitGivesNothing) {
    const std::string full = kRollup;
    // Takes one line out of the sample or puts another in its place. The line must match the
    // sample to the blank, because replace throws when find has found nothing.
    const auto without = [&](const std::string& line, const std::string& instead = {}) {
        std::string t = full;
        t.replace(t.find(line), line.size(), instead);
        return t;
    };
    // The last two texts keep the field's name but spoil the unit or the number; a figure that
    // cannot be read must not pass as zero.
    for (const std::string& text : std::vector<std::string>{
             "",
             without("Rss:               33612 kB\n"),
             without("Pss:               14123 kB\n"),
             without("Private_Clean:      4100 kB\n"),
             without("Private_Dirty:     10512 kB\n"),
             without("Anonymous:          6600 kB\n"),
             without("Private_Dirty:     10512 kB\n", "Private_Dirty:     10512 pages\n"),
             without("Rss:               33612 kB\n", "Rss:               kB\n"),
         })
        EXPECT_FALSE(parseSmapsRollup(text)) << text;
}

#ifdef __linux__
TEST(ProcessMemory, TheRunningProcessGrowsByWhatItWrites) {
    const auto before = currentProcessMemory();
    ASSERT_TRUE(before);
    // Private and anonymous pages are both part of the resident ones, so neither figure can exceed
    // the total.
    EXPECT_GE(before->residentKb, before->privateKb());
    EXPECT_GE(before->residentKb, before->anonymousKb);
    EXPECT_GT(before->privateDirtyKb, 0u);
    // 16 MiB written is 16 MiB more of this process's own pages.
    std::vector<char> block(16u << 20);
    // One write in every 4096 bytes reaches each page, even where pages are of the smallest usual
    // size.
    for (std::size_t i = 0; i < block.size(); i += 4096)
        block[i] = static_cast<char>(i);
    const auto after = currentProcessMemory();
    ASSERT_TRUE(after);
    // 16 MiB are 16384 kB; asking for 15360 leaves 1 MiB for pages that the process gives back or
    // loses between the two readings.
    EXPECT_GE(after->privateDirtyKb, before->privateDirtyKb + 15u * 1024) << block[4096];
    EXPECT_GE(after->anonymousKb, before->anonymousKb + 15u * 1024);
}
#endif

} // namespace
} // namespace gw
