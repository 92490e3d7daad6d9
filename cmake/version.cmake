# The header gridwerk_version.h: the project's version, the month the splash window names and
# the application id, for the programs that show them (target gridwerk_version).
if(NOT GRIDWERK_RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
    message(FATAL_ERROR "GRIDWERK_RELEASE_DATE must be YYYY-MM-DD, not ${GRIDWERK_RELEASE_DATE}")
endif()
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-[0-9][0-9]$" _gw_date "${GRIDWERK_SPLASH_DATE}")
if(NOT _gw_date)
    message(FATAL_ERROR "GRIDWERK_SPLASH_DATE must be YYYY-MM-DD, not ${GRIDWERK_SPLASH_DATE}")
endif()
set(_gw_months January February March April May June July August September October November December)
math(EXPR _gw_month_index "${CMAKE_MATCH_2} - 1")
list(GET _gw_months ${_gw_month_index} _gw_month)
set(GRIDWERK_RELEASE_MONTH "${_gw_month}, ${CMAKE_MATCH_1}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/gridwerk_version.h.in
               ${CMAKE_BINARY_DIR}/generated/gridwerk_version.h @ONLY)
add_library(gridwerk_version INTERFACE)
target_include_directories(gridwerk_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

# The time the build writes into what it makes (the package's changelog, the manual pages): the
# environment's SOURCE_DATE_EPOCH, else the last commit's time, so that two builds of one commit
# give the same files. CMake's own time stamps follow the environment variable, so it is set
# for the rest of the configuration.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(GRIDWERK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/source-date
                    OUTPUT_VARIABLE GRIDWERK_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE _gw_rc)
    if(NOT _gw_rc EQUAL 0)
        message(FATAL_ERROR "scripts/source-date could not tell the sources' time")
    endif()
endif()
if(NOT GRIDWERK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970, not ${GRIDWERK_SOURCE_DATE_EPOCH}")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${GRIDWERK_SOURCE_DATE_EPOCH})
