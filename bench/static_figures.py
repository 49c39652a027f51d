"""Figures that need no window: the embedded table, the executable, the model's Vitest
benchmarks, and the machine they all came from."""

import json
import os
import platform
import shutil
import subprocess
import tempfile
from pathlib import Path


def assets(build):
    """The embedded table's figures and the executable's size, as built and stripped."""
    completed = subprocess.run([str(build / "bench_asset_table")], capture_output=True,
                               text=True, check=True)
    figures = json.loads(completed.stdout)
    figures["assets_ratio"] = figures["assets_compressed_bytes"] / figures["assets_raw_bytes"]
    executable = build / "fk-mod-tool"
    figures["executable_bytes"] = executable.stat().st_size
    if shutil.which("strip"):
        with tempfile.TemporaryDirectory() as scratch:
            stripped = Path(scratch) / "fk-mod-tool"
            subprocess.run(["strip", "-o", str(stripped), str(executable)], check=True)
            figures["executable_stripped_bytes"] = stripped.stat().st_size
    return figures


def model(out_dir):
    """Median times of the model's Vitest benchmarks (10,000 packages), when they ran."""
    report = out_dir / "model.json"
    if not report.exists():
        return {}
    names = {"writeModFile": "model_write_10k_ms", "readModFile": "model_read_10k_ms",
             "checkMod": "check_10k_ms"}
    figures = {}
    for file in json.loads(report.read_text())["files"]:
        for group in file["groups"]:
            for benchmark in group["benchmarks"]:
                if benchmark["name"] in names:
                    figures[names[benchmark["name"]]] = benchmark["median"]
    return figures


def conditions():
    """The machine and its load, so that figures from different runs can be compared."""
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                if line.startswith("model name")), platform.processor())
    memory_kb = next(int(line.split()[1]) for line in open("/proc/meminfo")
                     if line.startswith("MemTotal"))
    webkit = next(filter(None, (subprocess.run(["pkg-config", "--modversion", module],
                                               capture_output=True, text=True).stdout.strip()
                                for module in ("webkit2gtk-4.0", "webkit2gtk-4.1"))), "")
    return {"cpu": cpu, "cores": os.cpu_count(), "memory_gb": round(memory_kb / 1024 ** 2, 1),
            "kernel": platform.release(), "webkitgtk": webkit,
            "display": "Xvfb 1600x1000x24", "load_average": os.getloadavg()[0]}
