#include "ui/painting_screenshot.h"

#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/painting_kit.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"
#include "ui/window_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// A car painted over a template: panels in two colours, a stripe and a number.
QImage painting() {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(20, 60, 150));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 96, 256, 64), QColor(240, 240, 240));
    p.fillRect(QRect(0, 118, 256, 20), QColor(220, 30, 40));
    p.setBrush(QColor(250, 200, 20));
    p.setPen(QPen(Qt::black, 4));
    p.drawEllipse(QPoint(200, 48), 36, 36);
    QFont big = p.font();
    big.setPixelSize(44);
    big.setBold(true);
    p.setFont(big);
    p.drawText(QRect(164, 12, 72, 72), Qt::AlignCenter, "3");
    return image;
}

} // namespace

bool savePaintingPicture(MainWindow& window, const QString& file) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("williams livery.png");
    if (!folder.isValid() || !painting().save(path, "PNG"))
        return false;
    const WindowDriver main(window);
    main.tabs(mw::kTabs).setCurrentIndex(0);
    main.list(mw::kTeamList).setCurrentRow(3);
    auto* kit = main.widget(mw::kCarsTab).findChild<PaintingKit*>();
    if (kit == nullptr)
        return false;
    // The first look at a file is never taken: the painting is shown once it has settled.
    QEventLoop shown;
    QObject::connect(kit, &PaintingKit::refreshed, &shown, &QEventLoop::quit);
    QTimer::singleShot(10000, &shown, &QEventLoop::quit); // never waits for ever
    kit->startWatching(gw::ImageSlot::Car, gw::hostFile(fsPath(path)));
    if (kit->refreshes() == 0)
        shown.exec();
    PictureBox& car = main.picture(mw::kCarPicture);
    // The menu as the keyboard opens it: the picture's focus frame under it (grabbed first, as
    // the open menu holds the focus).
    window.activateWindow();
    car.setFocus();
    QCoreApplication::processEvents();
    QPixmap picture = window.grab();
    kit->openMenu(gw::ImageSlot::Car, car.mapToGlobal(QPoint(car.width() / 2, car.height() / 3)));
    QCoreApplication::processEvents();
    bool saved = false;
    if (QMenu* menu = kit->lastMenu()) {
        QPainter p(&picture);
        p.drawPixmap(window.mapFromGlobal(menu->pos()), menu->grab());
        p.end();
        menu->close();
        saved = kit->refreshes() > 0 && picture.save(file);
    }
    kit->stopWatching();
    return saved;
}

} // namespace gw::ui
