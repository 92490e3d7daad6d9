// How the conversion panel shows its pictures: a tall slot picture whole, scaled to fit its
// view, with 1:1 on demand; the transparent parts in the transparent colour as the game shows
// them, the checkerboard only when asked for, and the colour named.

#include "pictures/game_bitmap.h"
#include "tests/support/test_support.h"
#include "ui/control_names.h"
#include "ui/conversion_preview.h"
#include "ui/picture_box.h"
#include "ui/window_driver.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace gw::uitest {
namespace {

namespace ch = gw::ui::names::chooser;

// A picture whose top half is clear and bottom half a solid colour.
void writeHalfClear(const fs::path& file, int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(0, h / 2, w, h - h / 2, QColor(30, 140, 60));
    p.end();
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
}

class PreviewShowingTest : public ::testing::Test {
  protected:
    PreviewShowingTest() {
        panel.useSettings(&settings);
        panel.show();
    }
    QImage shown(gw::ui::ControlName name) const {
        return driver.picture(name).pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QCheckBox& box(gw::ui::ControlName name) const { return driver.get<QCheckBox>(name); }
    QString text(gw::ui::ControlName name) const { return driver.label(name).text(); }

    gw::test::TempDir dir{"gw-showing"};
    QSettings settings{QString::fromStdString((dir / "settings.ini").string()),
                       QSettings::IniFormat};
    gw::ui::ConversionPreview panel{nullptr};
    gw::ui::WindowDriver driver{panel};
};

TEST_F(PreviewShowingTest, ASkySlotShowsWholeScaledToFitAndAtItsOwnSizeOnDemand) {
    const gw::SlotFormat sky{64, 1024, 8};
    const fs::path png = dir / "sky.png";
    writeHalfClear(png, 64, 1024);
    panel.setTarget(sky, {{255, 0, 255}, 8});
    panel.preview(gw::hostFile(png));
    panel.waitForPreview();

    for (gw::ui::ControlName name : {ch::kConvertedPicture, ch::kOriginalPicture}) {
        SCOPED_TRACE(std::string(name.objectName));
        const QImage whole = shown(name);
        // The whole strip, its aspect ratio kept, inside the view: no scrolling needed.
        ASSERT_FALSE(whole.isNull());
        QWidget* view = driver.picture(name).parentWidget();
        EXPECT_LE(whole.height(), view->height());
        EXPECT_GE(whole.height(), view->height() * 8 / 10);
        EXPECT_NEAR(double(whole.height()) / whole.width(), 16.0, 1.5);
        // Its top (clear) and its bottom (the colour) are both on show.
        EXPECT_EQ(whole.pixelColor(whole.width() / 2, 2), QColor(255, 0, 255));
        EXPECT_EQ(whole.pixelColor(whole.width() / 2, whole.height() - 3), QColor(30, 140, 60));
    }
    box(ch::kActualSizeBox).click();
    EXPECT_EQ(shown(ch::kConvertedPicture).size(), QSize(64, 1024));
    EXPECT_EQ(shown(ch::kOriginalPicture).size(), QSize(64, 1024));
    box(ch::kActualSizeBox).click();
    EXPECT_LE(shown(ch::kConvertedPicture).height(), 1024 / 3);
}

TEST_F(PreviewShowingTest, TheTransparentColourShowsAsInTheGameAndIsNamed) {
    const fs::path png = dir / "livery.png";
    writeHalfClear(png, 256, 256);
    struct Case {
        gw::Rgb8 colour;
        const char* named;
    };
    for (const Case& c : {Case{{255, 0, 255}, "transparent colour 255,0,255"},
                          Case{{0, 255, 0}, "transparent colour 0,255,0"}}) {
        SCOPED_TRACE(c.named);
        if (box(ch::kCheckerBox).isChecked()) {
            box(ch::kCheckerBox).click();
        }
        panel.setTarget(gw::carSlotFormat(), {c.colour, 6});
        panel.preview(gw::hostFile(png));
        panel.waitForPreview();
        const QColor colour(c.colour.r, c.colour.g, c.colour.b);
        EXPECT_EQ(shown(ch::kConvertedPicture).pixelColor(100, 20), colour);
        EXPECT_EQ(shown(ch::kOriginalPicture).pixelColor(100, 20), colour);
        EXPECT_EQ(shown(ch::kConvertedPicture).pixelColor(100, 200), QColor(30, 140, 60));
        EXPECT_TRUE(text(ch::kTransparentFacts).contains(c.named))
            << text(ch::kTransparentFacts).toStdString();
        EXPECT_EQ(driver.accessibleName(ch::kTransparentFacts), text(ch::kTransparentFacts));

        // The checkerboard on demand: two greys where it is clear, the colour still named.
        box(ch::kCheckerBox).click();
        const QImage checker = shown(ch::kConvertedPicture);
        EXPECT_EQ(checker.pixelColor(2, 2), QColor(0xcc, 0xcc, 0xcc));
        EXPECT_EQ(checker.pixelColor(10, 2), QColor(0x99, 0x99, 0x99));
        EXPECT_EQ(checker.pixelColor(100, 200), QColor(30, 140, 60));
        EXPECT_TRUE(text(ch::kTransparentFacts).contains("checkerboard"));
        EXPECT_TRUE(text(ch::kTransparentFacts).contains(c.named));
    }
}

} // namespace
} // namespace gw::uitest
