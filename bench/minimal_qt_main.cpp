// The yardstick of the start-up and memory figures: the least Qt Widgets program with a
// five-tab window, ending once the window is shown, as gridwerk --quit-after-start does.

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTabWidget window;
    for (const char* caption : {"  CARS  ", "  TRACKS  ", "  SOUND ", " HELP ", "INFO"})
        window.addTab(new QWidget, caption);
    window.setCurrentIndex(4);
    window.resize(605, 391);
    window.show();
    QCoreApplication::processEvents(); // the window's first paint
    return 0;
}
