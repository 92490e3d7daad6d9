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
