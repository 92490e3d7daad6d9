# Run by CPack after it has installed the files into its staging folder and before it packs
# them (CPACK_PRE_BUILD_SCRIPTS), for packages of every kind (.deb, zip, installer):
# - the compilers' notes of their versions (.comment) are taken out of the ELF programs and
#   libraries, as Debian's own packages have them;
# - every file and folder gets the time of the sources, SOURCE_DATE_EPOCH, instead of the time
#   it happened to be built or copied at, so that the package's bytes depend on the sources
#   alone.
set(_gw_epoch "${CPACK_GRIDWERK_SOURCE_DATE_EPOCH}")
if(NOT _gw_epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "package_staging.cmake: no SOURCE_DATE_EPOCH was configured")
endif()
set(_gw_staging "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT IS_DIRECTORY "${_gw_staging}")
    message(FATAL_ERROR "package_staging.cmake: no staging folder (${_gw_staging})")
endif()

if(CPACK_GRIDWERK_OBJCOPY)
    file(GLOB_RECURSE _gw_files LIST_DIRECTORIES false "${_gw_staging}/*")
    foreach(_gw_file IN LISTS _gw_files)
        if(IS_SYMLINK "${_gw_file}")
            continue()
        endif()
        file(READ "${_gw_file}" _gw_magic LIMIT 4 HEX)
        if(_gw_magic STREQUAL "7f454c46")
            execute_process(COMMAND "${CPACK_GRIDWERK_OBJCOPY}" --remove-section=.comment "${_gw_file}"
                            RESULT_VARIABLE _gw_rc)
            if(NOT _gw_rc EQUAL 0)
                message(FATAL_ERROR "package_staging.cmake: objcopy failed on ${_gw_file}")
            endif()
        endif()
    endforeach()
endif()

execute_process(COMMAND find "${_gw_staging}" -exec touch -h -d "@${_gw_epoch}" {} +
                RESULT_VARIABLE _gw_rc)
if(NOT _gw_rc EQUAL 0)
    message(FATAL_ERROR "package_staging.cmake: could not set the times in ${_gw_staging}")
endif()
