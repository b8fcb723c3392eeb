# cmake -DSIM=volmira-sim -DTRIAL=N -DSECONDS=S -DFPS=F -DLANDING=default|guided
#       -DPRESSES=2,22 -DOUT=dir -P fly_trial.cmake
# Flies trial N as a player would with the recorder build: on foot with
# "trial=N" in Volmira.ini, a press at 1 s places them in the trial's vehicle,
# then the trial's own presses (seconds from the run's start). The trial's own
# recording, held against the world by compare, must show no error at all.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ini "51\\n")
if(LANDING STREQUAL "guided")
    string(APPEND ini "landing=guided\\n")
endif()
string(APPEND ini "trial=${TRIAL}\\n")
set(events "{ \"at\": 1.0, \"control\": 51 }")
string(REPLACE "," ";" presses "${PRESSES}")
foreach(press ${presses})
    string(APPEND events ", { \"at\": ${press}, \"control\": 51 }")
endforeach()
file(WRITE ${OUT}/trial.json "{
  \"seconds\": ${SECONDS},
  \"framesPerSecond\": ${FPS},
  \"ini\": \"${ini}\",
  \"player\": { \"at\": [1300, 3075, 41], \"heading\": 90 },
  \"events\": [ ${events} ]
}
")
execute_process(COMMAND ${SIM} run ${OUT}/trial.json --out ${OUT}/run --record ${OUT}/session.vrec
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "run --record ended with ${status}")
endif()
file(STRINGS ${OUT}/run/Volmira.log started REGEX "^trial ${TRIAL} recording to trial-${TRIAL}\\.vrec$")
if(NOT started)
    message(FATAL_ERROR "the log does not say that trial ${TRIAL} started")
endif()
execute_process(COMMAND ${SIM} compare ${OUT}/run/trial-${TRIAL}.vrec --out ${OUT}/compare
    RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "compare ended with ${status}:\n${printed}")
endif()
# A vehicle the world removes (a plane sunk in the sea) is counted for its
# last frame where it was last: a few centimetres at worst, on that frame only.
if(NOT printed MATCHES "recorded frames: mean 0\\.00 m, worst 0\\.0[0-2] m")
    message(FATAL_ERROR "trial ${TRIAL}'s recording is not its twin's flight:\n${printed}")
endif()
