// The chooser's conversion panel on its own: the highlighted file beside what its slot gets,
// at the slot's size with the colours used; what OPEN will write and whether it was shown;
// the remembered fit and dither choices; refusals; only the latest file shown.

#include "pictures/game_bitmap.h"
#include "platform/failure.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "ui/control_names.h"
#include "ui/conversion_preview.h"
#include "ui/picture_box.h"
#include "ui/window_driver.h"

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSettings>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace gw::uitest {
namespace {

namespace ch = gw::ui::names::chooser;

// A picture as a painter exports it: gradients, shapes, and (with alpha) a clear corner.
void writePainting(const fs::path& file, int w, int h, bool clearCorner, QColor spot = Qt::red) {
    // The format has an alpha channel and starts out clear, so that a cleared corner reaches the
    // PNG as transparency and not as a colour.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(20, 60, 200));
    g.setColorAt(1, QColor(250, 220, 40));
    p.fillRect(0, 0, w, h, g);
    p.setBrush(spot);
    // For 300 x 200 the centre is (200, 133) and the radii are 50 and 33, which keeps the spot out
    // of the upper left quarter that may be cleared.
    p.drawEllipse(QPoint(w * 2 / 3, h * 2 / 3), w / 6, h / 6);
    if (clearCorner) {
        // In this mode the fill erases the pixels. In the painter's usual mode, filling with a
        // transparent colour would leave the gradient as it is.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(0, 0, w / 2, h / 2, Qt::transparent);
    }
    // The painter has to finish before the image is saved. The assertion after it leaves only this
    // helper, so a test would go on without its file.
    p.end();
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
}

// An empty box gives QSize(), which is -1 x -1 and so equals no real picture's size.
QSize shownSize(const gw::ui::PictureBox& box) {
    return box.pixmap().isNull() ? QSize() : box.pixmap().size();
}

// Runs the panel without a chooser around it. A test sets the target slot, names a file with
// preview(), waits for the result and then reads the labels and pictures, or asks planForOpen()
// what OPEN would write.
class ConversionPreviewTest : public ::testing::Test {
  protected:
    ConversionPreviewTest() { panel.useSettings(&settings); }

    // The order of these members matters. The folder must exist before the settings file is placed
    // in it, and the panel, which is given a pointer to the settings, is destroyed before them.
    gw::test::TempDir dir{"gw-preview"};
    QSettings settings{QString::fromStdString((dir / "settings.ini").string()),
                       QSettings::IniFormat};
    gw::ui::ConversionPreview panel{nullptr};
    gw::ui::WindowDriver driver{panel};

    QString text(gw::ui::ControlName name) const { return driver.label(name).text(); }
    gw::ui::PictureBox& picture(gw::ui::ControlName name) const { return driver.picture(name); }
};

TEST_F(ConversionPreviewTest, APngForACarShowsConvertedAtTheGamesSizeBesideTheOriginal) {
    const fs::path png = dir / "livery.png";
    writePainting(png, 300, 200, true);
    // The colour is the one that stands for transparent, and it turns up below as palette entry 0.
    // The 6 goes with the limit of 64 colours, 2 to the power 6.
    panel.setTarget(gw::carSlotFormat(), {{255, 0, 255}, 6});
    // Only starts the work: the status must already name the file here, before waitForPreview()
    // has let it finish.
    panel.preview(gw::hostFile(png));
    EXPECT_TRUE(text(ch::kConvertStatus).startsWith("Converting livery.png"));
    panel.waitForPreview();

    // The converted picture has the full size of the slot. The original beside it keeps its shape:
    // 300 x 200 scaled to a width of 256 is 200 * 256 / 300 = 170.7, so 171 high.
    EXPECT_EQ(shownSize(picture(ch::kConvertedPicture)), QSize(256, 256));
    // The original at the size it takes in the slot with its aspect ratio kept.
    EXPECT_EQ(shownSize(picture(ch::kOriginalPicture)), QSize(256, 171));
    EXPECT_EQ(text(ch::kOriginalFacts), "PNG, 300 x 200");
    const gw::ui::ConversionPreview::ForOpen open =
        panel.planForOpen(gw::hostFile(png), gw::carSlotFormat());
    EXPECT_TRUE(open.shownBefore);
    // Fatal because the palette and the colour count read below mean something only for a
    // converted picture.
    ASSERT_EQ(open.plan.action, gw::SlotAction::Convert);
    const int used = open.plan.coloursUsed;
    EXPECT_GT(used, 8);
    EXPECT_LE(used, 64);
    EXPECT_EQ(open.plan.converted.palette[0], (gw::Rgb8{255, 0, 255}));
    EXPECT_EQ(text(ch::kConvertedFacts),
              QString("256 x 256, 8 bits, %1 colours used (at most 64)").arg(used));
    EXPECT_EQ(text(ch::kConvertStatus), "OPEN puts this converted picture into the game's file.");
    // What a screen reader hears of the pictures.
    EXPECT_EQ(driver.accessibleName(ch::kConvertedPicture), "Picture as the game gets it");
    EXPECT_EQ(picture(ch::kConvertedPicture).accessibleDescription(), text(ch::kConvertedFacts));
    EXPECT_EQ(driver.accessibleName(ch::kConvertStatus), text(ch::kConvertStatus));
}

TEST_F(ConversionPreviewTest, WhatOpenWritesIsTheShownPreviewUntilTheFileChanges) {
    const fs::path png = dir / "livery.png";
    writePainting(png, 300, 200, false);
    panel.setTarget(gw::carSlotFormat(), {{0, 0, 0}, 8});
    panel.preview(gw::hostFile(png));
    panel.waitForPreview();
    // Asked twice without a change to the file: the plan must not be used up by the first call,
    // and both must hold the same pixels.
    const gw::ui::ConversionPreview::ForOpen first =
        panel.planForOpen(gw::hostFile(png), gw::carSlotFormat());
    EXPECT_TRUE(first.shownBefore);
    const gw::ui::ConversionPreview::ForOpen again =
        panel.planForOpen(gw::hostFile(png), gw::carSlotFormat());
    EXPECT_TRUE(again.shownBefore);
    EXPECT_EQ(again.plan.converted.indices, first.plan.converted.indices);

    // Saved again by the painter (another size, so the change is plain): read afresh.
    writePainting(png, 120, 240, false, Qt::green);
    // preview() is not called after the file is rewritten, so planForOpen() has to notice the
    // change by itself, make the plan anew and show it. The false in shownBefore says that this
    // result had not been on the screen before.
    const gw::ui::ConversionPreview::ForOpen changed =
        panel.planForOpen(gw::hostFile(png), gw::carSlotFormat());
    EXPECT_FALSE(changed.shownBefore);
    EXPECT_EQ(text(ch::kOriginalFacts), "PNG, 120 x 240"); // and shown now
    EXPECT_NE(changed.plan.converted.indices, first.plan.converted.indices);

    // A name typed in place of the highlighted one is made now, not taken from the preview.
    const fs::path other = dir / "other.png";
    writePainting(other, 64, 64, true);
    const gw::ui::ConversionPreview::ForOpen typed =
        panel.planForOpen(gw::hostFile(other), gw::carSlotFormat());
    EXPECT_FALSE(typed.shownBefore);
    EXPECT_EQ(text(ch::kOriginalFacts), "PNG, 64 x 64");
}

TEST_F(ConversionPreviewTest, AFileInTheSlotsFormIsCopiedAsItIs) {
    const fs::path car = dir / "car.bmp";
    // 256 x 256 at 8 bits is what the car slot takes, so there is nothing to convert.
    gw::test::writeBytes(car, bitmapBytes(256, 256, 8, 5));
    panel.setTarget(gw::carSlotFormat(), {});
    panel.preview(gw::hostFile(car));
    panel.waitForPreview();
    EXPECT_EQ(text(ch::kConvertStatus),
              "Already in the form the game takes: OPEN copies it as it is.");
    EXPECT_EQ(text(ch::kOriginalFacts), "Windows bitmap, 256 x 256");
    const gw::ui::ConversionPreview::ForOpen open =
        panel.planForOpen(gw::hostFile(car), gw::carSlotFormat());
    EXPECT_EQ(open.plan.action, gw::SlotAction::CopyAsIs);
    // For a copy the plan carries the file's own bytes, and they must be the same to the last one,
    // header and palette included.
    EXPECT_EQ(open.plan.bytes, gw::test::readBytes(car));
    EXPECT_EQ(shownSize(picture(ch::kConvertedPicture)), QSize(256, 256));
}

TEST_F(ConversionPreviewTest, AFileNoReaderTakesIsRefusedNamingItAndNothingIsShown) {
    // Only the name says PNG; the contents are plain text, so the refusal has to come from reading
    // the file.
    const fs::path fake = dir / "fake.png";
    gw::test::writeText(fake, "no picture in here");
    panel.setTarget(gw::carSlotFormat(), {});
    panel.preview(gw::hostFile(fake));
    panel.waitForPreview();
    EXPECT_TRUE(text(ch::kConvertStatus).startsWith("Cannot be used: "));
    EXPECT_TRUE(text(ch::kConvertStatus).contains("fake.png"));
    EXPECT_FALSE(picture(ch::kConvertedPicture).hasPicture());
    EXPECT_FALSE(picture(ch::kOriginalPicture).hasPicture());
    // Written out as a try block because the number of the failure is checked as well as its type.
    // The line after the call is reached only when nothing was thrown.
    try {
        (void)panel.planForOpen(gw::hostFile(fake), gw::carSlotFormat());
        ADD_FAILURE() << "a plan for a file that is no picture";
    } catch (const gw::Failure& f) {
        EXPECT_EQ(f.number(), gw::err::InvalidPicture);
    }
}

TEST_F(ConversionPreviewTest, ASlotOfUnknownFormShowsABitmapAsItGoesInAndRefusesAPng) {
    const fs::path bmp = dir / "track.bmp";
    gw::test::writeBytes(bmp, bitmapBytes(40, 300, 24, 3));
    const fs::path png = dir / "track.png";
    writePainting(png, 40, 300, false);
    // No format means there is nothing to convert to: a bitmap can only go in unchanged, and a PNG
    // has to be refused.
    panel.setTarget(std::nullopt, {});
    panel.preview(gw::hostFile(bmp));
    panel.waitForPreview();
    EXPECT_TRUE(text(ch::kConvertStatus).contains("OPEN copies this bitmap as it is"));
    // Whole in its view, and at its own size on demand.
    const QSize fitted = shownSize(picture(ch::kConvertedPicture));
    // The view is lower than 300, so the picture is scaled down. Its shape should stay at 300 / 40
    // = 7.5, with 0.5 allowed because a narrow picture's width is rounded to whole pixels.
    EXPECT_LT(fitted.height(), 300);
    EXPECT_NEAR(double(fitted.height()) / fitted.width(), 300.0 / 40, 0.5);
    driver.get<QCheckBox>(ch::kActualSizeBox).click();
    EXPECT_EQ(shownSize(picture(ch::kConvertedPicture)), QSize(40, 300));
    panel.preview(gw::hostFile(png));
    panel.waitForPreview();
    EXPECT_TRUE(text(ch::kConvertStatus).contains("only a Windows bitmap"));
}

TEST_F(ConversionPreviewTest, FitAndDitherChangeThePreviewAndAreRemembered) {
    const fs::path png = dir / "wide.png";
    writePainting(png, 300, 100, false);
    panel.setTarget(gw::carSlotFormat(), {});
    panel.preview(gw::hostFile(png));
    panel.waitForPreview();
    // Counts the pixels with index 0, the transparent entry. It asks for a new plan on each call,
    // so it follows the options in force at that moment.
    auto transparentPixels = [&] {
        const gw::SlotPicturePlan plan =
            panel.planForOpen(gw::hostFile(png), gw::carSlotFormat()).plan;
        return std::count(plan.converted.indices.begin(), plan.converted.indices.end(), 0);
    };
    // Kept in shape, 300 x 100 becomes 256 x 85 in the slot. That leaves 171 rows of 256, or 43776
    // transparent pixels, well over the 25600 asked for.
    EXPECT_GT(transparentPixels(), 256 * 100); // kept in shape: bands above and below

    driver.get<QRadioButton>(ch::kStretchOption).click();
    EXPECT_TRUE(panel.previewPending()); // made again for the new choice
    panel.waitForPreview();
    // Stretched, the picture covers the whole slot and has no clear parts of its own, so no
    // transparent pixel is left.
    EXPECT_EQ(transparentPixels(), 0);
    EXPECT_EQ(panel.options().fit, gw::Fit::Stretch);
    driver.checkBox(ch::kDitherBox).click();
    EXPECT_FALSE(panel.options().dither);

    // Qt lets QSettings objects on the same file within one process see each other's changes at
    // once, so no sync() is needed before reading.
    const QSettings kept(settings.fileName(), QSettings::IniFormat);
    EXPECT_EQ(kept.value("pictures/fit").toString(), "stretch");
    EXPECT_EQ(kept.value("pictures/dither").toString(), "off");
    gw::ui::ConversionPreview next(nullptr);
    // A second panel with the same settings must take over both choices here, in its buttons and
    // in options().
    next.useSettings(&settings);
    const gw::ui::WindowDriver nextDriver(next);
    EXPECT_TRUE(nextDriver.get<QRadioButton>(ch::kStretchOption).isChecked());
    EXPECT_FALSE(nextDriver.checkBox(ch::kDitherBox).isChecked());
    EXPECT_EQ(next.options().fit, gw::Fit::Stretch);
}

TEST_F(ConversionPreviewTest, OnlyTheLatestHighlightedFileIsShown) {
    panel.setTarget(gw::carSlotFormat(), {});
    // The six pictures are 100 to 105 wide, so the width in the facts tells which one is shown.
    // There is no wait between them: each request comes while earlier ones may still be running,
    // and only the last, 105 x 80, may appear.
    for (int i = 0; i < 6; ++i) {
        const fs::path f = dir / ("p" + std::to_string(i) + ".png");
        writePainting(f, 100 + i, 80, false);
        panel.preview(gw::hostFile(f));
    }
    panel.waitForPreview();
    EXPECT_EQ(text(ch::kOriginalFacts), "PNG, 105 x 80");
    EXPECT_FALSE(panel.previewPending());
    panel.clear();
    EXPECT_FALSE(picture(ch::kConvertedPicture).hasPicture());
    EXPECT_EQ(text(ch::kConvertStatus), "Highlight a picture to see it as the game will get it");
}

TEST_F(ConversionPreviewTest, SaysHowManyOfThePicturesOwnPixelsWillBeTransparent) {
    const fs::path png = dir / "keyed.png";
    // This format has no alpha, so a pixel can become transparent only by having the transparent
    // colour.
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QPainter p(&image);
    // Half of the picture: 128 x 256 = 32768 pixels, the number the status must give. The picture
    // already has the slot's size, so scaling does not alter the count.
    p.fillRect(0, 0, 128, 256, QColor(255, 0, 255)); // exactly the transparent colour
    p.end();
    ASSERT_TRUE(image.save(QString::fromStdString(png.string()), "PNG"));
    panel.setTarget(gw::carSlotFormat(), {{255, 0, 255}, 6});
    panel.preview(gw::hostFile(png));
    panel.waitForPreview();
    const QString status = text(ch::kConvertStatus);
    EXPECT_TRUE(status.contains(
        "32768 pixels of the picture have the transparent colour and will be transparent."))
        << status.toStdString();
    EXPECT_EQ(driver.accessibleName(ch::kConvertStatus), status);

    // Another transparent colour: none of the picture's own pixels have it.
    panel.setTarget(gw::carSlotFormat(), {{0, 255, 0}, 6});
    panel.preview(gw::hostFile(png));
    panel.waitForPreview();
    EXPECT_FALSE(text(ch::kConvertStatus).contains("transparent colour"))
        << text(ch::kConvertStatus).toStdString();
}

} // namespace
} // namespace gw::uitest
