// The program's icon: every size that is installed for the desktop is in the program too, and
// each is a real picture of its size (a transparent rounded corner, an opaque middle).

#include "ui/app_icon.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace gw::uitest {
namespace {

TEST(AppIcon, EachSizeIsAPictureOfThatSize) {
    const QIcon icon = gw::ui::applicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QSize size(side, side);
        EXPECT_TRUE(sizes.contains(size));
        const QImage picture = icon.pixmap(size).toImage();
        ASSERT_EQ(picture.size(), size);
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the corner is rounded off";
        EXPECT_EQ(qAlpha(picture.pixel(side / 2, side / 2)), 255);
    }
}

} // namespace
} // namespace gw::uitest
