# Cross build for 64-bit Windows with mingw-w64 (Debian g++-mingw-w64-x86-64-posix), so the
# Windows platform code, gridwerk-cli, the stand-in tools and the core tests run under Wine.
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GRIDWERK_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix thread model: std::thread and std::mutex need it.
set(CMAKE_C_COMPILER ${GRIDWERK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GRIDWERK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GRIDWERK_MINGW_TRIPLE}-windres)

# Libraries and headers come from the target's root only: the host's /usr/include must not leak
# into the Windows build. Header-only packages are offered by mingw-w64-deps.cmake instead.
set(CMAKE_FIND_ROOT_PATH /usr/${GRIDWERK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime is chosen per program (cmake/windows-runtime.cmake): static where no Qt is
# linked, so those .exe files run under Wine or on Windows without any DLL beside them.

# GCC 12 warns of a bogus overlapping memcpy inside libstdc++ for "text" + std::string at -O2
# (GCC bug 105329); the warning says nothing about this project's code.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")
# -O2 as in the native build: GCC 12's -O3 adds more such false alarms from libstdc++
# (-Wstringop-overread in std::set<std::vector<std::byte>>).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the Release build")

# GoogleTest built from source for the target, the header-only packages, and Wine as the
# emulator that runs the tests.
set(CMAKE_PROJECT_Gridwerk_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-deps.cmake)
