# The packages of `make package` (CPack): on Linux a .deb of the editor, gridwerk-cli and what
# a desktop needs; in the Windows cross build a zip of gridwerk-cli.exe with the README and the
# licence.
set(CPACK_PACKAGE_NAME gridwerk)
set(CPACK_PACKAGE_VENDOR "The Gridwerk developers")
set(CPACK_PACKAGE_CONTACT "The Gridwerk developers <gridwerk@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the cars, tracks and sounds of F1RS")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${CMAKE_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
# The same sources give the same package: every file carries the sources' time
# (SOURCE_DATE_EPOCH, see version.cmake), set in the staging folder before packing, where the
# programs also lose their compilers' version notes.
set(CPACK_GRIDWERK_SOURCE_DATE_EPOCH ${GRIDWERK_SOURCE_DATE_EPOCH})
if(NOT WIN32)
    set(CPACK_GRIDWERK_OBJCOPY ${CMAKE_OBJCOPY})
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_staging.cmake)

if(WIN32)
    # The zip of what a Windows player downloads (scripts/windows-package also makes the
    # installer of the same files): the editor with the Qt files it needs
    # (cmake/windows-deploy.cmake), gridwerk-cli.exe, the players' README, the licence and the
    # notice of the libraries shipped and their sources.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME gridwerk-${PROJECT_VERSION}-windows-x86_64)
    set(CPACK_RESOURCE_FILE_README ${CMAKE_SOURCE_DIR}/dist/windows/README-Windows.txt)
    configure_file(${CMAKE_SOURCE_DIR}/dist/windows/README-Windows.txt
                   ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt
                   COPYONLY)
    set(GRIDWERK_QT_SOURCES "qt6-base")
    set(GRIDWERK_PICTURE_SOURCES "the picture libraries")
    if(EXISTS "${GRIDWERK_WINDOWS_QT}/.gridwerk-sources")
        file(STRINGS "${GRIDWERK_WINDOWS_QT}/.gridwerk-sources" GRIDWERK_QT_SOURCES LIMIT_COUNT 1)
    endif()
    if(EXISTS "${GRIDWERK_WINDOWS_PICTURE_LIBS}/.gridwerk-sources")
        file(STRINGS "${GRIDWERK_WINDOWS_PICTURE_LIBS}/.gridwerk-sources" GRIDWERK_PICTURE_SOURCES
             LIMIT_COUNT 1)
    endif()
    configure_file(${CMAKE_SOURCE_DIR}/dist/windows/NOTICE.txt.in ${CMAKE_BINARY_DIR}/NOTICE.txt
                   @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt
                  ${CMAKE_BINARY_DIR}/NOTICE.txt DESTINATION .)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # xz, as Debian's own packages: its stream carries no time stamp (gzip's header does).
    set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
    # The libraries of the programs and of the player module, as dpkg-shlibdeps finds them:
    # Qt Widgets for the editor, Qt Multimedia (with its sound output) for PLAY's module.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # The game's own texture tools are Windows programs; on Linux wine runs them.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine")
    # The summary is the synopsis line; this is the long description below it.
    set(CPACK_PACKAGE_DESCRIPTION
        "Gridwerk works directly on an installation of the racing game F1RS, on
Windows or under Wine: it replaces and inserts the car paint textures
(converting 24-bit pictures to the game's palette), packs them into car
set files, extracts and inserts the track and sky textures of the sixteen
circuits, edits the records of the game's sound bank, replaces sounds with
checked waves and plays them, and changes the game's sound options.

Every write is careful: a failure never leaves a game file half written.
The package holds the editor, gridwerk, and gridwerk-cli, which does the
same work on the command line.")
endif()

include(CPack)
