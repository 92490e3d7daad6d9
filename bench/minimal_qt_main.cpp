// The yardstick of the start-up and memory figures: the least Qt Widgets program with a
// five-tab window, printing when the window stands painted and the memory it holds then, and
// ending, as gridwerk --quit-after-start does.

#include "platform/process_memory.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTabWidget window;
    for (const char* caption : {"  CARS  ", "  TRACKS  ", "  SOUND ", " HELP ", "INFO"})
        window.addTab(new QWidget, caption);
    window.setCurrentIndex(4);
    window.resize(605, 391);
    window.show();
    QCoreApplication::processEvents(); // the window's first paint
    const auto shown = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("shown %lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()));
    if (const auto m = gw::currentProcessMemory())
        std::printf("memory %llu %llu %llu %llu\n", static_cast<unsigned long long>(m->anonymousKb),
                    static_cast<unsigned long long>(m->privateKb()),
                    static_cast<unsigned long long>(m->proportionalKb),
                    static_cast<unsigned long long>(m->residentKb));
    return 0;
}
