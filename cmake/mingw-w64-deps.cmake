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
