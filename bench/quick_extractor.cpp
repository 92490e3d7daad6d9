// A car extractor for the start-up figures, put in place of f1rstex.exe once the pictures
// have been extracted for real: it takes the same command line and "extracts" by marking
// the twelve pictures as written now, so a start pays for a tool run but not for the
// stand-in's decoding and flushing of twelve pictures.
// Usage: gridwerk-bench-quick-extractor CARDIR all

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[2]) != "all") {
        std::fprintf(stderr, "usage: %s CARDIR all\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    const timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    for (int i = 0; i < 12; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "car%02d.bmp", i);
        if (utimensat(AT_FDCWD, (dir + name).c_str(), now, 0) != 0) {
            std::perror((dir + name).c_str());
            return 1;
        }
    }
    return 0;
}
