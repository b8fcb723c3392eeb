#!/usr/bin/env python3
"""Holds one natives.trace against another where the two C runtimes may round
trigonometry differently: the named natives must be called in the same order with
the same arguments, float arguments within a tolerance. Frames may differ, since
a last-bit difference can move a distance check across its threshold a frame
earlier or later.

usage: compare_calls.py NATIVES_DEF EXPECTED_TRACE ACTUAL_TRACE TOLERANCE NAME...
"""

import re
import struct
import sys
from itertools import zip_longest

ROW = re.compile(r"^VOLMIRA_NATIVE(?:_BY_HASH)?\((\w+), (0x[0-9A-F]+), [^,)]+(.*)\)$")


def float_slots(natives_def):
    """Argument positions declared float, by hash."""
    slots = {}
    with open(natives_def, encoding="utf-8") as rows:
        for row in rows:
            match = ROW.match(row.strip())
            if match:
                arguments = [kind.strip() for kind in match.group(3).split(",")[1:]]
                slots[int(match.group(2), 16)] = {
                    i for i, kind in enumerate(arguments) if kind == "float"
                }
    return slots


def calls(trace, names):
    with open(trace, encoding="ascii") as lines:
        for line in lines:
            _frame, hash_text, name, *arguments = line.rstrip("\r\n").split("\t")
            if name in names:
                yield int(hash_text, 16), name, arguments


def as_float(slot):
    value = int(slot, 16)
    if value >> 32:
        return None
    return struct.unpack("<f", struct.pack("<I", value))[0]


def difference(floats, expected, actual, tolerance):
    """What differs between two calls, or None."""
    hash_, name, expected_arguments = expected
    if actual[0] != hash_ or len(actual[2]) != len(expected_arguments):
        return f"{name} with {len(expected_arguments)} arguments, got {actual[1]} with {len(actual[2])}"
    for i, (want, got) in enumerate(zip(expected_arguments, actual[2])):
        if want == got:
            continue
        want_value, got_value = as_float(want), as_float(got)
        if (
            i not in floats.get(hash_, ())
            or want_value is None
            or got_value is None
            or abs(want_value - got_value) > tolerance
        ):
            return f"{name} argument {i}: {want} ({want_value}), got {got} ({got_value})"
    return None


def main(natives_def, expected_trace, actual_trace, tolerance, *names):
    floats = float_slots(natives_def)
    expected = list(calls(expected_trace, names))
    actual = list(calls(actual_trace, names))
    if not expected:
        print(f"{expected_trace} calls none of {', '.join(names)}")
        return 1
    for index, (want, got) in enumerate(zip_longest(expected, actual)):
        if want is None or got is None:
            print(f"{len(expected)} calls expected, {len(actual)} made")
            return 1
        problem = difference(floats, want, got, float(tolerance))
        if problem is not None:
            print(f"call {index + 1} of {len(expected)}: expected {problem}")
            return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 6:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
