// The decision for a user's file and a slot (copy, convert or refuse) and its write: what is
// planned is what is written, a slot of unknown form takes only Windows bitmaps as they are,
// and a file no reader takes is refused naming it.

#include "picture_fixtures.h"
#include "pictures/slot_picture_plan.h"
#include "platform/failure.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// The default layout gives an uncompressed 24-bit bitmap with a 40-byte header and no palette,
// which makes it a valid Windows bitmap that is not in any slot's palette form.
std::vector<std::byte> bmp24(int w, int h) {
    return bmpDirect(patternPicture(w, h, false), BmpLayout{});
}

// Puts a good palette picture, a bitmap without palette, plain text and missing files behind the
// slots, to show when the file on disk matters: for a car it does not, for a track or sky it is
// the only source of the form.
TEST(SlotFormatFor, ACarAlwaysTakesItsFormATrackOrSkyThatOfItsPictureNow) {
    TempDir dir;
    writeBytes(dir / "track01.bmp", encodeGameBitmap(indexedPicture(256, 2048, 8)));
    writeBytes(dir / "skylin01.bmp", encodeGameBitmap(indexedPicture(64, 1024, 4)));
    writeBytes(dir / "track02.bmp", bmp24(8, 8));
    // Text in place of a picture: the car's 256 x 256 at 8 bits must come back although this file
    // could not supply it.
    writeText(dir / "car00.bmp", "no picture at all");
    struct Case {
        ImageSlot slot;
        const char* file;
        std::optional<SlotFormat> expected;
    };
    const Case cases[] = {
        {ImageSlot::Car, "car00.bmp", SlotFormat{256, 256, 8}},
        {ImageSlot::Car, "missing.bmp", SlotFormat{256, 256, 8}},
        {ImageSlot::Track, "track01.bmp", SlotFormat{256, 2048, 8}},
        {ImageSlot::Sky, "skylin01.bmp", SlotFormat{64, 1024, 4}},
        {ImageSlot::Track, "track02.bmp", std::nullopt}, // no palette: its form tells nothing
        {ImageSlot::Track, "track03.bmp", std::nullopt}, // not extracted
        {ImageSlot::None, "track01.bmp", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<SlotFormat> f = slotFormatFor(c.slot, hostFile(dir / c.file));
        // An assertion, not an expectation: it ends the test on a mismatch, so c.expected is never
        // read while empty below.
        ASSERT_EQ(f.has_value(), c.expected.has_value());
        if (f) {
            EXPECT_EQ(f->width, c.expected->width);
            EXPECT_EQ(f->height, c.expected->height);
            EXPECT_EQ(f->bits, c.expected->bits);
        }
    }
}

// Runs one file per row through the planner and checks the fields that every plan fills, then
// those that depend on the action. The same car bitmap appears twice, copied into a car and
// converted for a sky, so the slot decides and not the file alone.
TEST(SlotPicturePlan, CopiesWhatTheSlotTakesAsItIsAndConvertsEveryOtherPicture) {
    const std::vector<std::byte> carForm = encodeGameBitmap(indexedPicture(256, 256, 8));
    const std::vector<std::byte> skyForm = encodeGameBitmap(indexedPicture(64, 1024, 4));
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        SlotFormat slot;
        SlotAction action;
    };
    const Case cases[] = {
        {"car form into a car", carForm, carSlotFormat(), SlotAction::CopyAsIs},
        {"sky form into its sky", skyForm, {64, 1024, 4}, SlotAction::CopyAsIs},
        {"car form into a sky", carForm, {64, 1024, 4}, SlotAction::Convert},
        {"png into a car", pngFile(patternPicture(300, 200, true), true), carSlotFormat(),
         SlotAction::Convert},
        {"jpeg into a track",
         jpegFile(patternPicture(300, 200, false)),
         {256, 2048, 8},
         SlotAction::Convert},
        {"24 bits into a car", bmp24(256, 256), carSlotFormat(), SlotAction::Convert},
    };
    ConversionOptions options;
    options.transparent = {0, 255, 0};
    // Depth 4 limits the colours to 16 but does not change the form of the file: a car converted
    // with it still has to come out at 8 bits, as the slot demands.
    options.depth = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SlotPicturePlan plan = planSlotPicture(c.bytes, "mine", c.slot, options);
        EXPECT_EQ(plan.action, c.action);
        ASSERT_TRUE(plan.slot.has_value());
        // These checks hold for copies too: converted also describes a picture that is copied as
        // it is, so it can be shown or counted without looking at the action.
        EXPECT_EQ(plan.converted.width, c.slot.width);
        EXPECT_EQ(plan.converted.height, c.slot.height);
        EXPECT_EQ(plan.converted.bits, c.slot.bits);
        EXPECT_EQ(plan.coloursUsed, plan.converted.coloursUsed());
        EXPECT_GT(plan.original.width, 0);
        // A copy carries the user's file byte for byte. The checks after this do not apply to it,
        // since its palette was not built from the options.
        if (c.action == SlotAction::CopyAsIs) {
            EXPECT_EQ(plan.bytes, c.bytes);
            continue;
        }
        // A conversion leaves bytes empty; its result is in converted and is encoded when the plan
        // is written.
        EXPECT_TRUE(plan.bytes.empty());
        EXPECT_EQ(plan.converted.palette[0], options.transparent);
        EXPECT_LE(plan.coloursUsed, 16);
    }
}

// Only one row may set forGameConverter: 24 bits and exactly the slot's size. A different size, 32
// bits or a PNG still leads to a conversion, and the car's own palette form is copied without the
// flag, so CopyAsIs alone does not tell the two kinds of copy apart.
TEST(SlotPicturePlan, WithTheGameConverterA24BitBitmapOfTheSlotsSizeIsLeftAsItIs) {
    BmpLayout bits32;
    bits32.bits = 32;
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        SlotAction action;
        bool forGameConverter;
        int width; ///< of the original as read
    };
    const Case cases[] = {
        {"24 bits, the car's size", bmp24(256, 256), SlotAction::CopyAsIs, true, 256},
        {"24 bits, another size", bmp24(300, 200), SlotAction::Convert, false, 300},
        {"32 bits, the car's size", bmpDirect(patternPicture(256, 256, false), bits32),
         SlotAction::Convert, false, 256},
        {"png, the car's size", pngFile(patternPicture(256, 256, false), false),
         SlotAction::Convert, false, 256},
        {"the car's own form", encodeGameBitmap(indexedPicture(256, 256, 8)), SlotAction::CopyAsIs,
         false, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SlotPicturePlan plan =
            planSlotPicture(c.bytes, "mine", carSlotFormat(), ConversionOptions{},
                            TrueColour::LeaveToGameConverter);
        EXPECT_EQ(plan.action, c.action);
        EXPECT_EQ(plan.forGameConverter, c.forGameConverter);
        EXPECT_EQ(plan.original.width, c.width);
        // A copy must keep the file's bytes. A conversion must, once encoded, be something the car
        // slot would itself take without converting.
        if (c.action == SlotAction::CopyAsIs)
            EXPECT_EQ(plan.bytes, c.bytes);
        else
            EXPECT_TRUE(slotTakesAsIs(encodeGameBitmap(plan.converted), carSlotFormat()));
    }
    // Without it, the editor converts that same bitmap.
    EXPECT_EQ(planSlotPicture(bmp24(256, 256), "mine", carSlotFormat(), ConversionOptions{}).action,
              SlotAction::Convert);
    // A damaged bitmap is refused either way, naming the file.
    std::vector<std::byte> cut = bmp24(256, 256);
    // 200 bytes keep both headers (14 + 40) and 146 bytes of pixels. The bitmap still claims 24
    // bits and 256 x 256, so only the missing pixel data shows that it cannot be left as it is.
    cut.resize(200);
    try {
        (void)planSlotPicture(cut, "cut.bmp", carSlotFormat(), ConversionOptions{},
                              TrueColour::LeaveToGameConverter);
        ADD_FAILURE() << "a cut-short bitmap was taken";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::InvalidPicture);
        EXPECT_NE(f.description().find("cut.bmp"), std::string::npos) << f.description();
    }
}

// Follows one plan to disk and compares the file with the encoded plan, then does the same through
// the one-step call and with a plain copy.
TEST(SlotPicturePlan, WhatIsPlannedIsWhatIsWritten) {
    TempDir dir;
    const std::vector<std::byte> png = pngFile(patternPicture(300, 200, true), true);
    writeBytes(dir / "mine.png", png);
    // Both targets start as valid car bitmaps, so a write that did nothing would still pass the
    // form check; the comparison with plan.converted is what shows that the content was replaced.
    writeBytes(dir / "car03.bmp", encodeGameBitmap(indexedPicture(256, 256, 8)));
    writeBytes(dir / "car04.bmp", encodeGameBitmap(indexedPicture(256, 256, 8)));
    ConversionOptions options;
    options.dither = false;

    const SlotPicturePlan plan =
        planSlotPicture(hostFile(dir / "mine.png"), carSlotFormat(), options);
    writeSlotPicture(plan, hostFile(dir / "car03.bmp"));
    const std::vector<std::byte> written = readBytes(dir / "car03.bmp");
    EXPECT_EQ(written, encodeGameBitmap(plan.converted));
    EXPECT_TRUE(slotTakesAsIs(written, carSlotFormat()));
    // The library's one-step put writes the same bytes.
    (void)putPictureIntoSlot(hostFile(dir / "mine.png"), carSlotFormat(), options,
                             hostFile(dir / "car04.bmp"));
    // Equal bytes from a second, separate conversion also require that the same picture and
    // options give the same result each time.
    EXPECT_EQ(readBytes(dir / "car04.bmp"), written);

    // car03.bmp holds the converted PNG by now, so finding these bytes there afterwards shows that
    // the copy overwrote it.
    const std::vector<std::byte> asIs = encodeGameBitmap(indexedPicture(256, 256, 8));
    const SlotPicturePlan copy = planSlotPicture(asIs, "as is", carSlotFormat(), options);
    writeSlotPicture(copy, hostFile(dir / "car03.bmp"));
    EXPECT_EQ(readBytes(dir / "car03.bmp"), asIs);
}

TEST(SlotPicturePlan, ASlotOfUnknownFormTakesWindowsBitmapsAsTheyAreAndRefusesOthers) {
    const ConversionOptions options;
    // One bitmap with a palette and one without, in sizes that none of the slots here have: with
    // no known form there is nothing to compare them with.
    for (const std::vector<std::byte>& bitmap :
         {encodeGameBitmap(indexedPicture(100, 30, 8)), bmp24(33, 17)}) {
        const SlotPicturePlan plan = planSlotPicture(bitmap, "mine.bmp", std::nullopt, options);
        EXPECT_EQ(plan.action, SlotAction::CopyAsIs);
        EXPECT_EQ(plan.bytes, bitmap);
        EXPECT_FALSE(plan.slot.has_value());
        EXPECT_GT(plan.original.width, 0);
        // Zero even for the bitmap with a palette: with an unknown form, colours are not counted.
        EXPECT_EQ(plan.coloursUsed, 0);
    }
    // The PNG is valid and would be converted for a known slot. Here there is no target form to
    // convert to, so the message has to say what kind of picture it is.
    try {
        (void)planSlotPicture(pngFile(patternPicture(30, 20, false), false), "mine.png",
                              std::nullopt, options);
        ADD_FAILURE() << "a PNG went into a slot of unknown form";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::InvalidPicture);
        EXPECT_NE(f.description().find("mine.png is a PNG picture"), std::string::npos)
            << f.description();
    }
}

TEST(SlotPicturePlan, AFileNoReaderTakesIsRefusedNamingIt) {
    std::vector<std::byte> cutShort = bmp24(64, 64);
    // Half the file keeps the headers intact and loses pixel data, so the length has to be checked
    // against the size claimed.
    cutShort.resize(cutShort.size() / 2);
    const std::pair<const char*, std::vector<std::byte>> refused[] = {
        {"text", bytesOf("this is no picture")},
        {"bitmap cut short", cutShort},
        {"empty", {}},
    };
    for (const auto& [name, bytes] : refused) {
        // Each file is tried with a known and an unknown form. The second matters because bitmaps
        // are then copied unconverted, and a broken one must not pass that way.
        for (const std::optional<SlotFormat>& slot :
             {std::optional<SlotFormat>(carSlotFormat()), std::optional<SlotFormat>()}) {
            SCOPED_TRACE(std::string(name) + (slot ? " into a car" : " into an unknown slot"));
            try {
                (void)planSlotPicture(bytes, "their file.bmp", slot, ConversionOptions{});
                ADD_FAILURE() << "planned";
            } catch (const Failure& f) {
                EXPECT_EQ(f.number(), err::InvalidPicture);
                EXPECT_NE(f.description().find("their file.bmp"), std::string::npos)
                    << f.description();
            }
        }
    }
}

// Tells two errors apart by number: a source file that is not there gives FileNotFound, a target
// folder that is not there gives PathNotFound.
TEST(SlotPicturePlan, AMissingFileIsReportedAndAFailedWriteLeavesTheTargetAsItWas) {
    TempDir dir;
    try {
        (void)planSlotPicture(hostFile(dir / "gone.png"), carSlotFormat(), ConversionOptions{});
        ADD_FAILURE() << "planned a missing file";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileNotFound);
    }
    // Planned from bytes in memory, so the plan is complete before any target is named and only
    // the write can fail below.
    const SlotPicturePlan plan = planSlotPicture(pngFile(patternPicture(30, 20, false), false),
                                                 "mine.png", carSlotFormat(), ConversionOptions{});
    try {
        writeSlotPicture(plan, hostFile(dir / "no folder" / "car00.bmp"));
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PathNotFound);
    }
    // The write must not create the missing folder on its way to failing.
    EXPECT_FALSE(std::filesystem::exists(dir / "no folder"));
}

} // namespace
} // namespace gw::test
