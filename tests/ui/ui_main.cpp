// The main() of the UI tests: a QApplication on the offscreen platform, then GoogleTest.

#include "ui/design_font.h"
#include "ui/focus_ring.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Under Wine the host's QT_ variables arrive under these names (tests/windows/wine-run).
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith("GRIDWERK_HOST_QT_")) {
            qputenv(name.mid(14).toLocal8Bit().constData(), environment.value(name).toLocal8Bit());
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // A private runtime folder keeps Qt from warning on every test.
        const QString dir = QDir::tempPath() + "/gridwerk-uitest-runtime";
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toUtf8());
    }
    QApplication app(argc, argv);
    // The keyboard's place as the editor shows it.
    gw::ui::installFocusRing();
    // As the editor's main() does.
    QApplication::setFont(gw::ui::designDefaultFont(QApplication::font()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
