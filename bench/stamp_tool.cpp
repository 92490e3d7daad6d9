// A stand-in tool for the latency figure: sleeps the given milliseconds, writes the
// CLOCK_MONOTONIC nanoseconds at which it ends to the given file, and exits.
// Usage: gridwerk-bench-stamp-tool STAMP_FILE [MILLISECONDS]

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s STAMP_FILE [MILLISECONDS]\n", argv[0]);
        return 2;
    }
    const long ms = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
    timespec pause{ms / 1000, (ms % 1000) * 1'000'000};
    nanosleep(&pause, nullptr);
    std::FILE* f = std::fopen(argv[1], "w");
    if (!f)
        return 1;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(f, "%lld\n", static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec);
    std::fclose(f);
    return 0; // the clock of the figure stops when ToolRunner sees this process gone
}
