# cmake -DSIM=volmira-sim -DSCENARIO=file.json -DOUT=dir -P record_and_replay.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SIM} run ${SCENARIO} --out ${OUT}/run --record ${OUT}/run.vrec
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "run --record ended with ${status}")
endif()
execute_process(COMMAND ${SIM} replay ${OUT}/run.vrec --out ${OUT}/replay RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "replay ended with ${status}")
endif()
foreach(output Volmira.log natives.trace screen.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/run/${output}
        ${OUT}/replay/${output} RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${output} of the replay differs from the run's")
    endif()
endforeach()
