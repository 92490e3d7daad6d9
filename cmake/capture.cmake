# Runs PROGRAM with the arguments in ARGS (a ;-list) and writes its standard output to OUTPUT;
# fails the build when the program fails.
#   cmake -DPROGRAM=... -DARGS=... -DOUTPUT=... -P capture.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "${PROGRAM} ${ARGS} failed: ${_rc}")
endif()
