"""The scale figures: the steps under bench/scale/ run in the end-to-end harness, in the real web
view through the real bridge, each in a fresh process."""

import json
import os
import statistics
import subprocess
from pathlib import Path

SCALE_DIR = Path(__file__).resolve().parent / "scale"
# Each step loads the large mod afresh, so that every process stays well inside the harness's
# time limit even where the table is slow.
SCALE_STEPS = ("sort", "filter", "undo", "history", "files", "save_gap", "recovery")
SCALE_KEYS = ("load_10k_ms", "sort_10k_ms", "filter_10k_ms", "delete_10k_ms", "undo_10k_ms", "undo_edit_10k_ms",
              "redo_edit_10k_ms", "memory_load_mb", "memory_200_steps_mb", "save_10k_ms",
              "preview_1k_ms", "save_10mb_ms", "save_main_loop_gap_ms", "recovery_write_10k_ms",
              "recovery_page_10k_ms", "recovery_main_loop_gap_ms")


def scale_scenario(step, out_dir):
    """Writes the scenario of one step: the page to open, the shared part, then the step."""
    scenario = out_dir / f"scale_{step}.js"
    scenario.write_text("// path: /\n" + (SCALE_DIR / "large_mod.js").read_text()
                        + (SCALE_DIR / f"{step}.js").read_text())
    return scenario


def scale(build, runs, out_dir):
    """The scale steps in the end-to-end harness, each in a fresh process; medians over runs
    (the load over every step of every run)."""
    samples = {key: [] for key in SCALE_KEYS}
    figures = {"scale_runs": runs}
    for run in range(1, runs + 1):
        for step in SCALE_STEPS:
            completed = subprocess.run(
                [str(build / "e2e_harness"), str(scale_scenario(step, out_dir)), str(out_dir)],
                capture_output=True, text=True, timeout=300,
                env={**os.environ, "GSETTINGS_BACKEND": "memory"})
            lines = [line for line in completed.stdout.splitlines() if line.startswith("result: ")]
            if completed.returncode != 0 or not lines:
                raise RuntimeError(f"the scale step {step} failed:\n{completed.stdout}"
                                   f"{completed.stderr}")
            result = json.loads(lines[0].removeprefix("result: "))
            for key in SCALE_KEYS:
                if key in result:
                    samples[key].append(result[key])
            if "file_bytes" in result:
                figures["scale_file_bytes"] = result["file_bytes"]
            print(f"  scale run {run}/{runs}, {step}: " + ", ".join(
                f"{key.removesuffix('_ms')} {result[key]:.0f} ms" if key.endswith("_ms")
                else f"{key.removesuffix('_mb')} {result[key]:.1f} MB"
                for key in SCALE_KEYS if key in result), flush=True)
    figures.update({key: statistics.median(samples[key]) for key in SCALE_KEYS})
    figures["memory_200_steps_ratio"] = figures["memory_200_steps_mb"] / figures["memory_load_mb"]
    return figures
