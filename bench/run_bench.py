#!/usr/bin/python3
"""Runs the benchmarks, prints the figures with their goals and writes them as JSON.

    run_bench.py <build folder> [--pairs N] [--scale-runs N]

Needs a display (make bench runs it under xvfb-run), the programs of the build's
bench_programs target and, when present, <build>/bench/model.json from the model's Vitest
benchmarks. Writes <build>/bench/results.json. Figures are never pass or fail.
"""

import argparse
import json
import os
from pathlib import Path

from scale_steps import scale
from startup_memory import startup_and_memory
from static_figures import assets, conditions, model


# (label, key, unit, goal text, goal test over the figures)
ROWS = [
    ("start-up to painted menu", "startup_ms", "ms", None, None),
    ("  baseline", "startup_baseline_ms", "ms", None, None),
    ("  ratio", "startup_ratio", "x", "<= 1.05", lambda f: f["startup_ratio"] <= 1.05),
    ("  baseline, WebKit defaults", "startup_webkit_defaults_ms", "ms", None, None),
    ("  ratio to it", "startup_ratio_webkit_defaults", "x", None, None),
    ("memory (PSS) 5 s after", "pss_mb", "MB", None, None),
    ("  baseline", "pss_baseline_mb", "MB", None, None),
    ("  ratio", "pss_ratio", "x", "<= 1.10", lambda f: f["pss_ratio"] <= 1.10),
    ("  baseline, WebKit defaults", "pss_webkit_defaults_mb", "MB", None, None),
    ("  ratio to it", "pss_ratio_webkit_defaults", "x", None, None),
    ("private memory (USS)", "uss_mb", "MB", None, None),
    ("  baseline", "uss_baseline_mb", "MB", None, None),
    ("load 10k to painted table", "load_10k_ms", "ms", "<= 200", lambda f: f["load_10k_ms"] <= 200),
    ("sort 10k by cost", "sort_10k_ms", "ms", "<= 150", lambda f: f["sort_10k_ms"] <= 150),
    ("filter 10k by a typed character", "filter_10k_ms", "ms", "< 50", lambda f: f["filter_10k_ms"] < 50),
    ("delete 1 of 10k", "delete_10k_ms", "ms", None, None),
    ("undo into 10k", "undo_10k_ms", "ms", None, None),
    ("undo an edit at 10k", "undo_edit_10k_ms", "ms", "<= 100", lambda f: f["undo_edit_10k_ms"] <= 100),
    ("redo an edit at 10k", "redo_edit_10k_ms", "ms", "<= 100", lambda f: f["redo_edit_10k_ms"] <= 100),
    ("memory after the 10k load", "memory_load_mb", "MB", None, None),
    ("  after 200 more steps", "memory_200_steps_mb", "MB", None, None),
    ("  ratio", "memory_200_steps_ratio", "x", "<= 1.10", lambda f: f["memory_200_steps_ratio"] <= 1.10),
    ("save 10k to answered write", "save_10k_ms", "ms", "<= 250", lambda f: f["save_10k_ms"] <= 250),
    ("save 10 MB to answered write", "save_10mb_ms", "ms", None, None),
    ("  longest main-loop gap", "save_main_loop_gap_ms", "ms", "<= 50",
     lambda f: f["save_main_loop_gap_ms"] <= 50),
    ("preview 1k mod boxes", "preview_1k_ms", "ms", "<= 300", lambda f: f["preview_1k_ms"] <= 300),
    ("recovery copy of 10k", "recovery_write_10k_ms", "ms", None, None),
    ("  in the page", "recovery_page_10k_ms", "ms", None, None),
    ("  longest main-loop gap", "recovery_main_loop_gap_ms", "ms", "<= 50",
     lambda f: f["recovery_main_loop_gap_ms"] <= 50),
    ("assets raw", "assets_raw_bytes", "B", None, None),
    ("assets compressed", "assets_compressed_bytes", "B", None, None),
    ("  ratio", "assets_ratio", "", "<= 0.40", lambda f: f["assets_ratio"] <= 0.40),
    ("decompress every entry", "assets_decompress_all_ms", "ms", None, None),
    ("executable", "executable_bytes", "B", None, None),
    ("  stripped", "executable_stripped_bytes", "B", "< 3 MB", lambda f: f["executable_stripped_bytes"] < 3_000_000),
    ("model write 10k (Node)", "model_write_10k_ms", "ms", None, None),
    ("model read 10k (Node)", "model_read_10k_ms", "ms", None, None),
    ("check 10k (Node)", "check_10k_ms", "ms", "<= 30", lambda f: f["check_10k_ms"] <= 30),
]


def table(figures):
    lines = [f"{'figure':28} {'value':>14}  {'goal':>8}  met"]
    for label, key, unit, goal, test in ROWS:
        if key not in figures:
            continue
        value = figures[key]
        shown = f"{value:.2f}" if unit in ("x", "") or value < 10 else f"{value:,.0f}"
        met = ("yes" if test(figures) else "NO") if test else ""
        lines.append(f"{label:28} {shown:>11} {unit:2}  {goal or '':>8}  {met}")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--pairs", type=int, default=10)
    parser.add_argument("--scale-runs", type=int, default=3)
    args = parser.parse_args()
    build = args.build.resolve()
    out_dir = build / "bench"
    out_dir.mkdir(parents=True, exist_ok=True)

    figures = {"conditions": conditions()}
    print("assets", flush=True)
    figures.update(assets(build))
    print("start-up and memory", flush=True)
    figures.update(startup_and_memory(build, args.pairs))
    print("scale", flush=True)
    figures.update(scale(build, args.scale_runs, out_dir))
    figures.update(model(out_dir))
    figures["conditions"]["load_average_end"] = os.getloadavg()[0]

    (out_dir / "results.json").write_text(json.dumps(figures, indent=2) + "\n")
    print()
    print(table(figures))
    c = figures["conditions"]
    print(f"\n{c['cpu']}, {c['cores']} cores, {c['memory_gb']} GB, WebKitGTK {c['webkitgtk']}, "
          f"{c['display']}; load average {c['load_average']:.1f} before, "
          f"{c['load_average_end']:.1f} after")
    print(f"written to {out_dir / 'results.json'}")


if __name__ == "__main__":
    main()
