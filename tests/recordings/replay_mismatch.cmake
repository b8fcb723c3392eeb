# cmake -DSIM=volmira-sim -DRECORDING=file.vrec -DPLUGIN=altered.so -DOUT=dir -P replay_mismatch.cmake
# The altered plugin flies the approach leg at 90 where the recorded one flew at
# 100: the calls part at frame 64, where the landing starts, in the sixth slot.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SIM} replay ${RECORDING} --out ${OUT} --plugin ${PLUGIN}
    RESULT_VARIABLE status OUTPUT_VARIABLE said)
message("${said}")
if(NOT status EQUAL 1)
    message(FATAL_ERROR "replay ended with ${status}, not 1")
endif()
# Float slots show their value beside their bits.
set(start "TASK_VEHICLE_DRIVE_TO_COORD\\(0x000003EB, 0x000003EA, 0xC506047C \\(-2144.2[0-9]*\\), 0xC560E356 \\(-3598.2[0-9]*\\), 0x42C80000 \\(100\\)")
foreach(expected
        "frame 64: today's plugin would have done something else here"
        "recorded: ${start}, 0x42C80000 \\(100\\), 0x41A00000 \\(20\\)"
        "now: +${start}, 0x42B40000 \\(90\\), 0x41A00000 \\(20\\)"
        "the plugin's last log lines:\n  before landing and change seat\n  control 51\n  seat -1 swap 0")
    if(NOT said MATCHES "${expected}")
        message(FATAL_ERROR "the replay did not say: ${expected}")
    endif()
endforeach()
