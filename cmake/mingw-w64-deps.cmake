# Included at the end of project(Gridwerk) in the Windows cross build (see mingw-w64.cmake):
# offers the packages that the native build takes from the host, in a form fit for the target.

get_filename_component(_gw_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# Every .exe that CTest or test discovery runs goes through Wine, in a prefix of this build;
# each is a GoogleTest program, which always prints before it can fail.
set(GRIDWERK_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "Wine prefix of the Windows tests")
set(CMAKE_CROSSCOMPILING_EMULATOR "${_gw_root}/tests/windows/wine-run;--prefix=${GRIDWERK_WINEPREFIX};--again-if-silent")

# GoogleTest from the Debian source package, compiled for the target. Its own CMake files make
# the GTest::gtest, GTest::gtest_main and GTest::gmock targets; find_package(GTest) then only
# has to say so.
set(GRIDWERK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT EXISTS "${GRIDWERK_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest sources not found in ${GRIDWERK_GOOGLETEST_SOURCE} "
                        "(Debian package googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory("${GRIDWERK_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)

# Header-only CLI11 and nlohmann/json: only their own folders of /usr/include are linked into an
# include folder of this build, so no other host header can be picked up.
set(_gw_cross_include "${CMAKE_BINARY_DIR}/cross-include")
file(MAKE_DIRECTORY "${_gw_cross_include}")
foreach(_dir CLI nlohmann)
    if(EXISTS "/usr/include/${_dir}" AND NOT EXISTS "${_gw_cross_include}/${_dir}")
        file(CREATE_LINK "/usr/include/${_dir}" "${_gw_cross_include}/${_dir}" SYMBOLIC)
    endif()
endforeach()

# Package files that point find_package() at the targets and folders above.
set(_gw_pkgs "${CMAKE_BINARY_DIR}/cross-packages")
file(WRITE "${_gw_pkgs}/GTest/GTestConfig.cmake"
     "# GoogleTest is part of this build (mingw-w64-deps.cmake).\nset(GTest_FOUND TRUE)\n")
file(WRITE "${_gw_pkgs}/CLI11/CLI11Config.cmake"
     "if(NOT TARGET CLI11::CLI11)\n"
     "  add_library(CLI11::CLI11 INTERFACE IMPORTED)\n"
     "  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${_gw_cross_include}\")\n"
     "endif()\nset(CLI11_FOUND TRUE)\n")
file(WRITE "${_gw_pkgs}/nlohmann_json/nlohmann_jsonConfig.cmake"
     "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
     "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${_gw_cross_include}\")\n"
     "endif()\nset(nlohmann_json_FOUND TRUE)\n")
set(GTest_DIR "${_gw_pkgs}/GTest" CACHE PATH "" FORCE)
set(CLI11_DIR "${_gw_pkgs}/CLI11" CACHE PATH "" FORCE)
set(nlohmann_json_DIR "${_gw_pkgs}/nlohmann_json" CACHE PATH "" FORCE)

# Code that includes the headers without naming the packages finds them too.
include_directories(SYSTEM "${_gw_cross_include}")

# The prefix must exist before CTest lists the tests (listing runs each .exe under Wine with a
# short time limit), so it is made by a target of its own: cmake --build ... --target wineprefix.
add_custom_target(wineprefix
    COMMAND "${_gw_root}/tests/windows/make-prefix" "${GRIDWERK_WINEPREFIX}"
    COMMENT "Wine prefix for the Windows tests"
    VERBATIM)

# Qt for Windows (scripts/windows-qt) and the picture libraries (scripts/windows-picture-libs),
# both built from Debian's sources into the cache that scripts/windows-build names here. Their
# folders join the target's root; Qt's host tools (moc, rcc, uic) are the machine's own of the
# same version, whose CMake files are the only host folder let in.
set(GRIDWERK_WINDOWS_QT "" CACHE PATH "Qt for Windows (scripts/windows-qt)")
set(GRIDWERK_WINDOWS_PICTURE_LIBS "" CACHE PATH "Picture libraries for Windows (scripts/windows-picture-libs)")
if(GRIDWERK_WINDOWS_PICTURE_LIBS)
    list(APPEND CMAKE_FIND_ROOT_PATH "${GRIDWERK_WINDOWS_PICTURE_LIBS}")
    list(APPEND CMAKE_PREFIX_PATH "${GRIDWERK_WINDOWS_PICTURE_LIBS}")
endif()
if(GRIDWERK_WINDOWS_QT)
    set(QT_HOST_PATH /usr CACHE PATH "Where the Qt host tools are")
    execute_process(COMMAND env -u CC -u CXX dpkg-architecture -qDEB_BUILD_MULTIARCH
                    OUTPUT_VARIABLE _gw_multiarch ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${_gw_multiarch}/cmake CACHE PATH "" FORCE)
    list(APPEND CMAKE_FIND_ROOT_PATH "${GRIDWERK_WINDOWS_QT}" "${QT_HOST_PATH_CMAKE_DIR}")
    list(APPEND CMAKE_PREFIX_PATH "${GRIDWERK_WINDOWS_QT}")
    set(Qt6_DIR "${GRIDWERK_WINDOWS_QT}/lib/cmake/Qt6" CACHE PATH "" FORCE)
endif()
