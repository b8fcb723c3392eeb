#!/usr/bin/env python3
"""compare_calls.py must tell a landing that went the same way from one that did
not. One "ok"/"not ok" line per case."""

import contextlib
import io
import os
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare_calls  # noqa: E402

NATIVES = (
    "VOLMIRA_NATIVE(TASK_VEHICLE_PARK, 0x0F3E34E968EA374E, void, "
    "Ped, Vehicle, float, float, float, float, int, float, BOOL)\n"
)


def slot(bits):
    return f"0x{bits:016X}"


def park(x=-1361.35, kind=2, frame=4189, name="TASK_VEHICLE_PARK"):
    floats = [x, -2259.38, 14.25, 328.9]
    arguments = [slot(1003), slot(1002)] + [slot(struct.unpack("<I", struct.pack("<f", f))[0]) for f in floats]
    arguments += [slot(kind), slot(0), slot(1)]
    return "\t".join([str(frame), "0x0F3E34E968EA374E", name] + arguments) + "\n"


OTHER = "4188\t0x23703CD154E83B88\tTASK_PLANE_MISSION\t0x00000000000003EB\n"

# case, the Windows trace, whether it must pass; the Linux trace is park().
CASES = [
    ("identical", park(), True),
    ("a float 0.005 off", park(x=-1361.355), True),
    ("a frame later", park(frame=4190), True),
    ("another native in between", OTHER + park(), True),
    ("a float 0.5 off", park(x=-1361.85), False),
    ("an int argument off", park(kind=3), False),
    ("the park missing", OTHER, False),
    ("parked twice", park() + park(), False),
]


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        files = {}
        for name, text in (("natives.def", NATIVES), ("linux", park()), ("windows", "")):
            files[name] = os.path.join(folder, name)
            with open(files[name], "w", encoding="ascii") as out:
                out.write(text)
        for case, windows, passes in CASES:
            with open(files["windows"], "w", encoding="ascii") as out:
                out.write(windows)
            said = io.StringIO()
            with contextlib.redirect_stdout(said):
                status = compare_calls.main(
                    files["natives.def"], files["linux"], files["windows"], "0.01", "TASK_VEHICLE_PARK"
                )
            if (status == 0) == passes:
                print(f"ok - compare_calls: {case}")
            else:
                failures += 1
                print(f"not ok - compare_calls: {case}: exit {status}, {said.getvalue().strip()}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
