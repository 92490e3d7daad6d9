// The game's bitmap: the car form is 66614 bytes, a slot takes a file as it is only in
// exactly its form, and the slot's form is read from the picture it holds.

#include "picture_fixtures.h"
#include "pictures/game_bitmap.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_info.h"
#include "platform/failure.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

TEST(GameBitmap, TheCarFormIs66614BytesAndReadsBackAsWritten) {
    const IndexedPicture car = indexedPicture(256, 256, 8);
    const std::vector<std::byte> bytes = encodeGameBitmap(car);
    // The length is 14 + 40 bytes of headers, 256 * 4 of palette and 256 * 256 of pixels: 54 +
    // 1024 + 65536 = 66614.
    EXPECT_EQ(bytes.size(), 66614u);
    EXPECT_EQ(gameBitmapLength(carSlotFormat()), 66614u);
    EXPECT_TRUE(slotTakesAsIs(bytes, carSlotFormat()));
    const IndexedPicture back = decodeGameBitmap(bytes, "car.bmp");
    EXPECT_EQ(back.palette, car.palette);
    EXPECT_EQ(back.indices, car.indices);
}

TEST(GameBitmap, FourBitsWithOddWidthsReadBackAsWritten) {
    // Two pixels share a byte, so a row of 37 takes 19 bytes and is padded to 20. The spare half
    // byte and the padding must not come back as pixels.
    const IndexedPicture p = indexedPicture(37, 11, 4);
    const std::vector<std::byte> bytes = encodeGameBitmap(p);
    EXPECT_TRUE(slotTakesAsIs(bytes, {37, 11, 4}));
    EXPECT_EQ(decodeGameBitmap(bytes, "t.bmp").indices, p.indices);
}

TEST(GameBitmap, ASlotTakesOnlyExactlyItsForm) {
    const std::vector<std::byte> car = encodeGameBitmap(indexedPicture(256, 256, 8));
    BmpLayout topDown;
    topDown.bits = 8;
    topDown.topDown = true;
    Indexed in = indexedPattern(256, 256, 256);
    std::vector<std::byte> longer = car;
    longer.push_back(std::byte{0});
    // The first entry has the car's size, depth and file length and differs in its row order, so
    // comparing lengths alone would take it. The longer one has a perfect header and palette, so
    // checking those alone would take it too.
    const std::pair<const char*, std::vector<std::byte>> notTaken[] = {
        {"top row first", bmpIndexed(in, topDown)},
        {"other size", encodeGameBitmap(indexedPicture(128, 256, 8))},
        {"other depth", encodeGameBitmap(indexedPicture(256, 256, 4))},
        {"a byte longer", longer},
        {"24 bits", bmpDirect(pictureOf(in), BmpLayout{})},
    };
    for (const auto& [name, bytes] : notTaken)
        EXPECT_FALSE(slotTakesAsIs(bytes, carSlotFormat())) << name;
}

TEST(SlotFormat, ATrackSlotTakesTheSizeAndDepthOfItsPicture) {
    TempDir dir;
    writeBytes(dir / "track01.bmp", encodeGameBitmap(indexedPicture(256, 2048, 8)));
    writeBytes(dir / "skylin01.bmp", encodeGameBitmap(indexedPicture(64, 1024, 4)));
    // bmpDirect writes no palette, so this picture cannot give an indexed slot form and is refused
    // below.
    writeBytes(dir / "track02.bmp", bmpDirect(patternPicture(8, 8, false), BmpLayout{}));
    const SlotFormat track = slotFormatOf(hostFile(dir / "track01.bmp"));
    EXPECT_EQ(track.width, 256);
    EXPECT_EQ(track.height, 2048);
    EXPECT_EQ(track.bits, 8);
    const SlotFormat sky = slotFormatOf(hostFile(dir / "skylin01.bmp"));
    EXPECT_EQ(sky.width, 64);
    EXPECT_EQ(sky.bits, 4);
    try {
        (void)slotFormatOf(hostFile(dir / "track03.bmp"));
        ADD_FAILURE() << "a missing slot picture gave a format";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileNotFound);
    }
    EXPECT_THROW((void)slotFormatOf(hostFile(dir / "track02.bmp")), Failure);
}

} // namespace
} // namespace gw::test
