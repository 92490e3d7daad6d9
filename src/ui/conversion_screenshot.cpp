/*
 * Paints a sample livery, saves it in a temporary folder and drives the real windows to photograph
 * the chooser previewing it. The steps that work the chooser are queued before the click that
 * opens it and report back through a shared flag. Cancelling ends the chooser, and the temporary
 * folder goes when the function returns.
 */
#include "ui/conversion_screenshot.h"

#include "ui/chooser_lists.h"
#include "ui/control_names.h"
#include "ui/conversion_preview.h"
#include "ui/file_chooser.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace gw::ui {

namespace {

namespace mw = names::main_window;
namespace ch = names::chooser;

// A livery as a painter exports it from an image editor: 512 x 384 with soft colours,
// stripes, a number roundel and transparent corners.
QImage painting() {
    QImage image(512, 384, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(16, 16, 480, 352), 60, 60);
    // Everything painted from here on stays inside the rounded body, which leaves the corners
    // transparent.
    p.setClipPath(body);
    QLinearGradient base(0, 0, 512, 384);
    base.setColorAt(0, QColor(12, 40, 120));
    base.setColorAt(0.55, QColor(30, 110, 200));
    base.setColorAt(1, QColor(200, 230, 255));
    p.fillRect(image.rect(), base);
    for (int i = 0; i < 3; ++i) {
        QPainterPath stripe;
        // Each stripe is 40 wide and lies 70 right of the last: for i = 1 it runs from 30..70 at
        // the bottom to 250..290 at the top.
        stripe.moveTo(-40 + i * 70, 384);
        stripe.lineTo(180 + i * 70, 0);
        stripe.lineTo(220 + i * 70, 0);
        stripe.lineTo(0 + i * 70, 384);
        p.fillPath(stripe, i == 1 ? QColor(250, 200, 20) : QColor(220, 30, 40));
    }
    p.setPen(QPen(Qt::black, 6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(360, 190), 84, 84);
    QFont big = p.font();
    big.setPixelSize(110);
    big.setBold(true);
    p.setFont(big);
    // This square is centred on (276 + 84, 106 + 84) = (360, 190), the roundel's centre.
    p.drawText(QRectF(276, 106, 168, 168), Qt::AlignCenter, "7");
    return image;
}

} // namespace

bool saveConversionPicture(MainWindow& window, const QString& file) {
    QTemporaryDir folder;
    const QString name = "my livery.png";
    if (!folder.isValid() || !painting().save(QDir(folder.path()).filePath(name), "PNG")) {
        return false;
    }
    const WindowDriver main(window);
    main.tabs(mw::kTabs).setCurrentIndex(0);
    bool saved = false;
    // Queued first, because the click on NEW CAR stays in the chooser until it closes. The lambda
    // uses this function's locals by reference.
    QTimer::singleShot(0, [&] {
        FileChooser* chooser = window.existingChooser();
        if (chooser == nullptr) {
            return;
        }
        const WindowDriver c(*chooser);
        c.get<DirListBox>(ch::kFolderList).setPath(ss(folder.path()));
        auto& files = c.get<FileListBox>(ch::kFileList);
        const int row = files.findRow(name);
        if (row >= 0) {
            files.setCurrentRow(row); // highlighted as a click does: the preview is made
            c.get<ConversionPreview>(ch::kConvertFrame).waitForPreview();
            // Lets pending layout and paint events run before the window is grabbed.
            QCoreApplication::processEvents();
            saved = chooser->grab().save(file);
        }
        // Reached even when the row was not found, so the chooser still closes and false is
        // returned.
        c.click(ch::kCancelButton);
    });
    main.click(mw::kNewCarButton);
    return saved;
}

} // namespace gw::ui
