"""Start-up and memory of the application against its bare WebKitGTK baseline: the programs
report, through the same probe, the first animation frame after the menu's buttons exist. The
baseline runs twice per round: set up as the application's view is (the yardstick), and with
WebKit's defaults (the yardstick of earlier figures, shown beside it)."""

import select
import statistics
import subprocess
import time
from pathlib import Path

MEMORY_DELAY_S = 5.0
PAINT_TIMEOUT_S = 60.0


def process_tree(root):
    """The process and all its descendants: the host with its web and network processes."""
    children = {}
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            # The parent's id follows the command name, which may hold spaces and parentheses.
            fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry.name))
    tree, pending = [], [root]
    while pending:
        pid = pending.pop()
        tree.append(pid)
        pending.extend(children.get(pid, []))
    return tree


def memory_kb(pid):
    """Proportional and private (unique) set size of one process, in kB."""
    figures = {}
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        name, _, value = line.partition(":")
        if value.strip().endswith("kB"):
            figures[name] = int(value.split()[0])
    return figures.get("Pss", 0), figures.get("Private_Clean", 0) + figures.get("Private_Dirty", 0)


def start_once(command):
    """Starts a probed program; returns its start-up time and its memory 5 s after the paint."""
    started_us = time.monotonic_ns() // 1000
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        ready, _, _ = select.select([process.stdout], [], [], PAINT_TIMEOUT_S)
        line = process.stdout.readline() if ready else ""
        if not line.startswith("painted "):
            raise RuntimeError(f"{' '.join(command)} reported no painted menu: {line!r}")
        painted_us = int(line.split()[1])
        time.sleep(max(0.0, painted_us / 1e6 + MEMORY_DELAY_S - time.monotonic()))
        pss = uss = 0
        tree = process_tree(process.pid)
        for pid in tree:
            try:
                process_pss, process_uss = memory_kb(pid)
            except OSError:
                continue  # a helper that ended meanwhile
            pss += process_pss
            uss += process_uss
        return {"startup_ms": (painted_us - started_us) / 1000, "pss_mb": pss / 1024,
                "uss_mb": uss / 1024, "processes": len(tree)}
    finally:
        process.stdin.close()  # the program closes its window when its input ends
        try:
            process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_twice_at_most(command):
    """One start; a start that fails is tried once more, so that one hiccup of a busy machine
    does not end a long run."""
    try:
        return start_once(command)
    except RuntimeError as failure:
        print(f"  {failure}; trying once more", flush=True)
        return start_once(command)


def startup_and_memory(build, pairs):
    """Takes the application and the baselines in turns, after one warm-up round; the order
    inside a round turns too, so that none always runs on a machine another just warmed."""
    programs = {
        "startup": [str(build / "bench_startup_app")],
        "startup_baseline": [str(build / "bench_startup_baseline")],
        "startup_webkit_defaults": [str(build / "bench_startup_baseline"), "--webkit-defaults"],
    }
    names = list(programs)
    runs = {name: [] for name in names}
    for pair in range(pairs + 1):
        order = names[pair % len(names):] + names[:pair % len(names)]
        done = {name: start_twice_at_most(programs[name]) for name in order}
        if pair > 0:
            for name, run in done.items():
                runs[name].append(run)
        label = "warm-up" if pair == 0 else f"round {pair}/{pairs}"
        print(f"  start-up {label}: " + ", ".join(
            f"{name} {run['startup_ms']:.0f} ms {run['pss_mb']:.1f} MB"
            for name, run in done.items()), flush=True)

    def median(name, key):
        return statistics.median(run[key] for run in runs[name])

    figures = {"startup_pairs": pairs,
               "processes": max(run["processes"] for run in runs["startup"])}
    for name, memory in (("startup", ""), ("startup_baseline", "_baseline"),
                         ("startup_webkit_defaults", "_webkit_defaults")):
        figures[f"{name}_ms"] = median(name, "startup_ms")
        figures[f"{name}_min_ms"] = min(run["startup_ms"] for run in runs[name])
        figures[f"{name}_max_ms"] = max(run["startup_ms"] for run in runs[name])
        figures[f"pss{memory}_mb"] = median(name, "pss_mb")
        figures[f"uss{memory}_mb"] = median(name, "uss_mb")
    figures["startup_ratio"] = figures["startup_ms"] / figures["startup_baseline_ms"]
    figures["startup_ratio_webkit_defaults"] = figures["startup_ms"] / figures["startup_webkit_defaults_ms"]
    figures["pss_ratio"] = figures["pss_mb"] / figures["pss_baseline_mb"]
    figures["pss_ratio_webkit_defaults"] = figures["pss_mb"] / figures["pss_webkit_defaults_mb"]
    return figures
