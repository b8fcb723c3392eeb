#!/usr/bin/env python3
"""Measures the plugin and the simulator and writes bench/results.md.

Usage: report.py BUILD_BIN_DIR SOURCE_DIR
(the Windows module is read from SOURCE_DIR/build/windows, as ./dev bench builds it)
"""

import collections
import csv
import datetime
import json
import pathlib
import re
import resource
import statistics
import subprocess
import sys
import tempfile
import time

REPETITIONS = 9
DEMO_RUNS = 5
SWEEP_RUNS = 3
SENSITIVITY_GOAL_SECONDS = 60
RATIO_GOAL = 1.5
RECORD_RATIO_GOAL = 1.1
RECORDER_CALL_GOAL_NS = 50
SIM_SPEED_GOAL = 2000
# Simulated seconds per wall second of each sweep on the bench's cores: the
# default landing's and the guided one's, which flies on to its rest.
SWEEP_SPEED_GOALS = {"default": 10000, "guided": 6000}
MODULE_SIZE_LIMIT = 160 * 1024

# What each section of Volmira.asi holds.
SECTIONS = {
    ".text": "code",
    ".data": "initialised module-level data (the airstrip records among it)",
    ".rdata": "constants",
    ".pdata": "unwind table: one entry per function",
    ".xdata": "unwind codes",
    ".bss": "zeroed data; no bytes in the file",
    ".edata": "the export directory, empty",
    ".idata": "imports: KERNEL32, msvcrt and the hook",
    ".CRT": "the C runtime's initializer and TLS callback tables",
    ".tls": "the C runtime's thread-local storage directory",
    ".reloc": "base relocations",
    ".rsrc": "the version resource: product, version and description",
    ".gnu_debuglink": "the name and checksum of Volmira.asi.debug, which holds the symbols",
}

# Where the bytes of the module's sections come from, by input file in the link map.
ORIGINS = [
    ("libvolmira_plugin.a", "the plugin's own code and data"),
    ("dllmain.cpp", "the plugin's own code and data"),
    ("libmingwex.a", "MinGW's C library additions: printf with its float formatting, the float maths"),
    ("libmingw32.a", "MinGW's DLL start-up and runtime support"),
    ("dllcrt2.o", "MinGW's DLL start-up and runtime support"),
    ("crtbegin.o", "MinGW's DLL start-up and runtime support"),
    ("crtend.o", "MinGW's DLL start-up and runtime support"),
    ("libgcc.a", "MinGW's DLL start-up and runtime support"),
    ("libstdc++.a", "C++ language support: the type information of the Airstrip class"),
    ("libmsvcrt.a", "glue to the system C runtime"),
]

# Each frame, and the log records its tick writes.
FRAMES = [
    ("on_foot", "On foot, key not polled", 0),
    ("on_foot_polled", "On foot, key polled (up)", 0),
    ("approach", "Landing in steady `Approach`", 1),
    ("approach_too_high", "Landing in steady `Approach`, too high (pushed down)", 2),
    ("guided", "Guided landing, flying toward the centre line", 0),
]


def run_benchmarks(binary, scratch):
    out = scratch / "bench.json"
    subprocess.run(
        [
            str(binary),
            f"--benchmark_repetitions={REPETITIONS}",
            "--benchmark_enable_random_interleaving=true",
            "--benchmark_out_format=json",
            f"--benchmark_out={out}",
        ],
        check=True,
        stdout=subprocess.DEVNULL,
    )
    data = json.loads(out.read_text())
    runs = {}
    for entry in data["benchmarks"]:
        if entry["run_type"] != "iteration":
            continue
        if entry.get("error_occurred"):
            sys.exit(f"{entry['run_name']}: {entry.get('error_message')}")
        runs.setdefault(entry["run_name"], []).append(entry)
    return data["context"], runs


def median_ns(runs, name):
    return statistics.median(run["cpu_time"] for run in runs[name])


def wall_seconds(command, accepted=(0,)):
    start = time.perf_counter()
    status = subprocess.run(command, stdout=subprocess.DEVNULL).returncode
    if status not in accepted:
        sys.exit(f"{' '.join(command)}: exit status {status}")
    return time.perf_counter() - start


def demo_speed(sim, source, scratch):
    scenario = source / "scenarios" / "land-at-closest.json"
    walls = []
    simulated = 0.0
    for run in range(DEMO_RUNS):
        out = scratch / f"demo-{run}"
        walls.append(wall_seconds([str(sim), "run", str(scenario), "--out", str(out)]))
        simulated = json.loads((out / "summary.json").read_text())["seconds"]
    wall = statistics.median(walls)
    return simulated, wall


def sweep_time(sim, scratch, landing):
    """The median wall time and processor time (user and system, over all its
    processes, which a busy machine does not inflate) of SWEEP_RUNS sweeps."""
    walls = []
    processors = []
    for run in range(SWEEP_RUNS):
        out = scratch / f"sweep-{landing}-{run}"
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        # Exit status 1 only says that not every run landed.
        walls.append(
            wall_seconds(
                [str(sim), "sweep", "--out", str(out), "--landing", landing], accepted=(0, 1)
            )
        )
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        processors.append(
            (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        )
    with open(scratch / f"sweep-{landing}-0" / "sweep.csv", newline="") as table:
        rows = list(csv.DictReader(table))
    simulated = sum(float(row["seconds"]) for row in rows)
    return landing, len(rows), simulated, statistics.median(walls), statistics.median(processors)


def sensitivity_time(sim, scratch):
    """One study (it takes as long as some 30 sweeps): its wall time, and the
    processor time of all its processes, which a busy machine does not inflate."""
    out = scratch / "sensitivity"
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    wall = wall_seconds([str(sim), "sensitivity", "--out", str(out)])
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    processor = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    with open(out / "sensitivity.csv", newline="") as table:
        rows = list(csv.DictReader(table))
    return len(rows), sum(int(row["runs"]) for row in rows), wall, processor


def module_sections(module):
    headers = subprocess.run(
        ["x86_64-w64-mingw32-objdump", "-h", str(module)],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    return [
        (name, int(size, 16))
        for name, size in re.findall(r"^\s*\d+\s+(\S+)\s+([0-9a-f]+)\s", headers, re.M)
    ]


def module_origins(link_map):
    """Bytes of code, data and unwind tables by where they come from."""
    text = link_map.read_text()
    text = text[text.index("Linker script and memory map") :]
    totals = collections.Counter()
    pattern = r"^ (\.[^\s]+)\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S+)"
    for section, size, source in re.findall(pattern, text, re.M):
        if re.match(r"\.(debug|bss|idata|edata|reloc)", section):
            continue
        origin = next((what for name, what in ORIGINS if name in source), "import stubs")
        totals[origin] += int(size, 16)
    return totals.most_common()


def cpu_model():
    for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            return line.split(":", 1)[1].strip()
    return "unknown CPU"


def verdict(met):
    return "met" if met else "**not met**"


def size_lines(module):
    size = module.stat().st_size
    lines = [
        "## Volmira.asi",
        "",
        "The MinGW release build as `./dev bench` makes it (`cmake --build --preset windows "
        f"--target volmira_module`): **{size:,} bytes** ({size / 1024:.1f} KiB), against a bound "
        f"of 160 KiB: {verdict(size <= MODULE_SIZE_LIMIT)}. Its sections "
        "(`x86_64-w64-mingw32-objdump -h build/windows/Volmira.asi`), in memory; the file "
        "rounds each up to 512 bytes and adds 1 KiB of headers:",
        "",
        "| Section | Bytes | Holds |",
        "|---|---:|---|",
    ]
    for name, bytes_ in module_sections(module):
        lines.append(f"| `{name}` | {bytes_:,} | {SECTIONS.get(name, '')} |")
    lines += [
        "",
        "Code, data and unwind tables by origin, from the link map the build writes "
        "(`build/windows/Volmira.map`):",
        "",
        "| From | Bytes |",
        "|---|---:|",
    ]
    for origin, bytes_ in module_origins(module.with_suffix(".map")):
        lines.append(f"| {origin} | {bytes_:,} |")
    lines.append("")
    return lines


def recording_size(sim, source, scratch):
    """Bytes of Volmira.vrec per simulated minute of the recorded landing."""
    scenario = source / "tests" / "recordings" / "landing.json"
    out = scratch / "recorded-landing"
    recording = scratch / "landing.vrec"
    subprocess.run(
        [str(sim), "run", str(scenario), "--out", str(out), "--record", str(recording)],
        check=True,
        stdout=subprocess.DEVNULL,
    )
    seconds = json.loads((out / "summary.json").read_text())["seconds"]
    return recording.stat().st_size, seconds


def recorder_lines(runs, size):
    lines = [
        "",
        "## The recorder",
        "",
        "The same frames, each with its `scriptWait`, in the recorder build "
        "(`build-bench/bin/volmira-bench-recorder --benchmark_repetitions="
        f"{REPETITIONS} --benchmark_enable_random_interleaving=true`): once recording into "
        "`/dev/null` (so the disk is not measured; the block is still handed to the system "
        "when full), once with the recording off. What recording adds per native call is the "
        "difference divided by the tick's native calls, so it includes the clock reads and "
        "the wait recorded besides.",
        "",
        "| Frame | Recording | Off | Added per frame | Calls | Added per call | "
        f"Goal <= {RECORDER_CALL_GOAL_NS} ns | Heap allocations per frame |",
        "|---|---:|---:|---:|---:|---:|---|---:|",
    ]
    for key, title, _ in FRAMES:
        recording = median_ns(runs, f"recorderTick/{key}_recording")
        off = median_ns(runs, f"recorderTick/{key}_off")
        run = runs[f"recorderTick/{key}_recording"][0]
        per_call = (recording - off) / run["natives"]
        lines.append(
            f"| {title} | {recording:.1f} ns | {off:.1f} ns | {recording - off:.1f} ns | "
            f"{run['natives']:.0f} | {per_call:.1f} ns | "
            f"{verdict(per_call <= RECORDER_CALL_GOAL_NS)} | {run['allocations']:g} |"
        )
    size_bytes, seconds = size
    per_minute = size_bytes / (seconds / 60)
    lines += [
        "",
        "Size: `volmira-sim run tests/recordings/landing.json --out DIR --record landing.vrec` "
        f"records {seconds:.1f} simulated seconds of the demo landing, from the key press to "
        f"the plane parked, in {size_bytes:,} bytes: **{per_minute / 1e6:.2f} MB per minute**, "
        f"so the 256 MiB bound holds some {256 * 2**20 / per_minute / 60:.1f} hours of landing.",
    ]
    return lines


def write_report(path, context, runs, demo, sweeps, study, recorder, module):
    lines = [
        "# Benchmark results",
        "",
        f"Measured by `./dev bench` on {datetime.date.today().isoformat()}: {cpu_model()}, "
        f"{context['num_cpus']} cores, load average {context['load_avg'][0]:.1f} at the start. "
        "Google Benchmark (Debian's `libbenchmark-dev`), the plugin built for Linux with the `bench` preset "
        f"(Release); CPU time per tick, median of {REPETITIONS} interleaved repetitions. "
        "Every time here was measured on this Linux build, the plugin run against our own "
        "stand-in hook or simulator, not in the game.",
        "",
        "## Cost per frame against the floor",
        "",
        "Each tick runs `commandTick` against a null hook (`bench/null_hook.cpp`) whose natives "
        "answer at once from a table. The floor replays the same native calls, with the same "
        "arguments, bare through the same hook. Command: "
        "`build-bench/bin/volmira-bench --benchmark_repetitions="
        f"{REPETITIONS} --benchmark_enable_random_interleaving=true`.",
        "",
        "| Frame | Plugin tick | Bare natives | Ratio | Goal < 1.5 | Log records | "
        "Ratio without them |",
        "|---|---:|---:|---:|---|---:|---:|",
    ]
    not_open = median_ns(runs, "logRecordNotOpen")
    for key, title, records in FRAMES:
        plugin = median_ns(runs, f"pluginTick/{key}")
        bare = median_ns(runs, f"bareNatives/{key}")
        ratio = plugin / bare
        lines.append(
            f"| {title} | {plugin:.1f} ns | {bare:.1f} ns | {ratio:.2f} | "
            f"{verdict(ratio < RATIO_GOAL)} | {records} | "
            f"{(plugin - records * not_open) / bare:.2f} |"
        )
    record = median_ns(runs, "logRecordToFile")
    bare_write = median_ns(runs, "bareWriteToFile")
    record_ratio = record / bare_write
    lines += [
        "",
        "Every landing tick writes a log record (two when the aircraft is pushed down). The "
        "ticks above run with `Volmira.log` never opened, where a record costs "
        f"{not_open:.1f} ns (`logRecordNotOpen`: the log finds no file and drops the text); "
        "the last column takes that out.",
        "",
        "## A log record against a bare write",
        "",
        "In the game the log is open and each record is flushed to the system at once. Side by "
        "side, in the same runs: a record written through the log (`logRecordToFile`), and the "
        "same 20 bytes written bare to the same file (`Volmira.log` in a scratch directory in "
        "`/tmp`), opened the same way, one `fwrite` and one `fflush` each (`bareWriteToFile`).",
        "",
        "| Log record | Bare write and flush | Ratio | Goal at most 1.1 |",
        "|---:|---:|---:|---|",
        f"| {record:.0f} ns | {bare_write:.0f} ns | {record_ratio:.2f} | "
        f"{verdict(record_ratio <= RECORD_RATIO_GOAL)} |",
        "",
        "## Native calls per frame",
        "",
        "Counted from the null hook's trace of one steady tick; heap allocations counted over "
        "1,000 ticks by the bench's replaced `malloc`/`calloc`/`realloc` (which `operator new` "
        "goes through); the bench stops with an error if an idle tick allocates.",
        "",
        "| Frame | Calls | Natives, in order | Heap allocations per tick |",
        "|---|---:|---|---:|",
    ]
    for key, title, _ in FRAMES:
        run = runs[f"pluginTick/{key}"][0]
        natives = ", ".join(f"`{name}`" for name in run["label"].split())
        lines.append(
            f"| {title} | {run['natives']:.0f} | {natives} | {run['allocations']:g} |"
        )
    simulated, wall = demo
    speed = simulated / wall
    lines += [
        "",
        "## The simulated world",
        "",
        "Wall time of `build-bench/bin/volmira-sim` as a user runs it (trace, track and "
        f"picture written); median of {DEMO_RUNS} runs of the demo landing and of "
        f"{SWEEP_RUNS} sweeps.",
        "",
        "| Run | Command | Simulated | Wall | Processor | Simulated s per wall s | Goal |",
        "|---|---|---:|---:|---:|---:|---|",
        f"| Demo landing | `volmira-sim run scenarios/land-at-closest.json --out DIR` | "
        f"{simulated:.0f} s | {wall:.3f} s | | {speed:,.0f} | at least 2,000: "
        f"{verdict(speed >= SIM_SPEED_GOAL)} |",
    ]
    for landing, landings, sweep_simulated, sweep_wall, sweep_processor in sweeps:
        sweep_speed = sweep_simulated / sweep_wall
        goal = SWEEP_SPEED_GOALS[landing]
        lines.append(
            f"| Sweep, {landing} landing, {landings} landings on {context['num_cpus']} cores | "
            f"`volmira-sim sweep --out DIR --landing {landing}` | {sweep_simulated:,.0f} s | "
            f"{sweep_wall:.2f} s | {sweep_processor:.2f} s | {sweep_speed:,.0f} | "
            f"at least {goal:,}: {verdict(sweep_speed >= goal)} |"
        )
    settings, landings, study_wall, study_processor = study
    lines += [
        "",
        f"The sensitivity study, run once: {settings} settings of the default sweep, "
        f"{landings:,} landings on {context['num_cpus']} cores, "
        f"`volmira-sim sensitivity --out DIR`: **{study_wall:.1f} s** of wall time "
        f"(goal: at most {SENSITIVITY_GOAL_SECONDS} s: "
        f"{verdict(study_wall <= SENSITIVITY_GOAL_SECONDS)}); {study_processor:.1f} s of "
        f"processor time over all its processes, {study_processor / context['num_cpus']:.1f} s "
        "a core.",
    ]
    lines += recorder_lines(*recorder)
    lines.append("")
    lines += size_lines(module)
    path.write_text("\n".join(lines))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binaries = pathlib.Path(sys.argv[1])
    source = pathlib.Path(sys.argv[2])
    with tempfile.TemporaryDirectory(prefix="volmira-bench-") as directory:
        scratch = pathlib.Path(directory)
        context, runs = run_benchmarks(binaries / "volmira-bench", scratch)
        demo = demo_speed(binaries / "volmira-sim", source, scratch)
        sweeps = [
            sweep_time(binaries / "volmira-sim", scratch, landing) for landing in SWEEP_SPEED_GOALS
        ]
        for landing, landings, simulated, wall, processor in sweeps:
            print(
                f"sweep, {landing} landing: {landings} landings, {simulated:,.0f} simulated s "
                f"in {wall:.2f} s of wall time and {processor:.2f} s of processor time"
            )
        study = sensitivity_time(binaries / "volmira-sim", scratch)
        _, recorder_runs = run_benchmarks(binaries / "volmira-bench-recorder", scratch)
        size = recording_size(binaries / "volmira-sim", source, scratch)
    results = source / "bench" / "results.md"
    module = source / "build" / "windows" / "Volmira.asi"
    write_report(results, context, runs, demo, sweeps, study, (recorder_runs, size), module)
    print(results.read_text())


if __name__ == "__main__":
    main()
