# The configuration of Qt for Windows (qt6-base), given to CMake with -C by scripts/windows-qt.
# Shared libraries: the platform and picture plugins are DLLs, so the program, Qt and the
# plugins share the one C++ runtime DLL (libstdc++-6.dll) shipped beside them.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS ON CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
# The host tools (moc, rcc, uic) of the machine's own qt6-base-dev, of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
set(QT_QMAKE_TARGET_MKSPEC win32-g++ CACHE STRING "")
# What the editor does not use.
foreach(_feature sql dbus opengl vulkan printsupport xml zstd brotli openssl icu pkg_config)
    set(FEATURE_${_feature} OFF CACHE BOOL "")
endforeach()
set(INPUT_opengl no CACHE STRING "")
# The third-party libraries bundled with Qt: none of the target's system is used.
foreach(_lib zlib png jpeg freetype harfbuzz pcre2 doubleconversion)
    set(FEATURE_system_${_lib} OFF CACHE BOOL "")
endforeach()
