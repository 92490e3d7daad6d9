// A second program holding an installation's lock while a window test runs: it takes the lock
// file named by its argument as gridwerk-cli does, says "held" on its standard output, and
// lets the lock go when its standard input ends.
#include "backup/file_lock.h"
#include "platform/failure.h"
#include "platform/file_io.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lock_holder LOCKFILE\n");
        return 2;
    }
    try {
        const gw::FileLock lock(gw::hostFile(argv[1]));
        std::cout << "held" << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    } catch (const gw::Failure& f) {
        std::fprintf(stderr, "lock_holder: %s\n", f.description().c_str());
        return 1;
    }
    return 0;
}
