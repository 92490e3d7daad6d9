# What gridwerk.exe needs beside it on Windows, and nothing more: the Qt DLLs it and its
# player module link, the C++ runtime DLLs they all share, and the plugins Qt loads (the
# Windows platform, the offscreen platform of the window tests, the Windows style). The same
# files are copied into the build tree's bin/ and tests/ (so the programs and the window
# tests run there under Wine as they run from the zip) and installed into the zip.
set(_gw_qt "${GRIDWERK_WINDOWS_QT}")
set(GRIDWERK_WINDOWS_QT_DLLS Qt6Core Qt6Gui Qt6Widgets)
set(_gw_runtime_dlls)
foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                    OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(_path "${_path}" ABSOLUTE)
    if(NOT EXISTS "${_path}")
        message(FATAL_ERROR "${_dll} of the compiler not found (${_path})")
    endif()
    list(APPEND _gw_runtime_dlls "${_path}")
endforeach()
set(_gw_dlls ${_gw_runtime_dlls})
foreach(_dll IN LISTS GRIDWERK_WINDOWS_QT_DLLS)
    list(APPEND _gw_dlls "${_gw_qt}/bin/${_dll}.dll")
endforeach()
set(_gw_plugins platforms/qwindows.dll styles/qwindowsvistastyle.dll)
# The window tests run on the offscreen platform and write their JPEG pictures with Qt; the zip
# has no use for either (the editor reads JPEG with its own library).
set(_gw_test_plugins platforms/qoffscreen.dll imageformats/qjpeg.dll)
foreach(_f IN LISTS _gw_dlls)
    if(NOT EXISTS "${_f}")
        message(FATAL_ERROR "${_f} is missing from Qt for Windows in ${_gw_qt}")
    endif()
endforeach()

set(_gw_stamp "${CMAKE_BINARY_DIR}/windows-runtime.stamp")
set(_gw_copy)
foreach(_dir bin tests)
    # The folder may not be there yet: a build without tests makes no tests/, and bin/ is made
    # by whichever program is linked first.
    list(APPEND _gw_copy COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/${_dir}")
    foreach(_f IN LISTS _gw_dlls)
        list(APPEND _gw_copy COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_f}"
             "${CMAKE_BINARY_DIR}/${_dir}/")
    endforeach()
    list(APPEND _gw_copy COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_gw_qt}/bin/Qt6Test.dll"
         "${CMAKE_BINARY_DIR}/${_dir}/")
    foreach(_p IN LISTS _gw_plugins _gw_test_plugins)
        get_filename_component(_sub "${_p}" DIRECTORY)
        list(APPEND _gw_copy COMMAND ${CMAKE_COMMAND} -E make_directory
             "${CMAKE_BINARY_DIR}/${_dir}/${_sub}"
             COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_gw_qt}/plugins/${_p}"
             "${CMAKE_BINARY_DIR}/${_dir}/${_sub}/")
    endforeach()
endforeach()
add_custom_command(OUTPUT "${_gw_stamp}" ${_gw_copy}
    COMMAND ${CMAKE_COMMAND} -E touch "${_gw_stamp}"
    COMMENT "The Qt and C++ runtime DLLs beside the Windows programs")
add_custom_target(gridwerk_windows_runtime ALL DEPENDS "${_gw_stamp}")

install(FILES ${_gw_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(_p IN LISTS _gw_plugins)
    get_filename_component(_sub "${_p}" DIRECTORY)
    install(FILES "${_gw_qt}/plugins/${_p}" DESTINATION ${CMAKE_INSTALL_BINDIR}/${_sub})
endforeach()
