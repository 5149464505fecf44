#!/usr/bin/python3
"""Measures captured tones that move: a linear sweep, or amplitude modulation of a steady tone.

    motion.py sweep --start HZ --end HZ --seconds S [--capture-rate 48000] NAME=FILE[:CPU] ...
    motion.py modulation --bar N [--capture-rate 48000] NAME=FILE[:CPU] ...

Each FILE is a raw mono float32 little-endian capture of a sound server's monitor; CPU is the
player's CPU load meanwhile (percent of one core, "-" when not measured). Runs of exact zeros
are the server's dropouts: silence it filled in while the player was late, after which the
player's sound goes on where it stood. They are cut out, so that time is the player's own, and
no cycle across a cut is measured.

sweep: each cycle between two rising zero crossings gives the pitch at its middle. The straight
line from start to end over the duration is laid over them where they fit best (its slope is
the one asked for); the table gives the largest and the 99th-percentile distance from it, in
cents, leaving out the first and last 10 ms, the duration that the best free line gives, and
the longest near-silent stretch (below 0.02, dropouts aside) around the start.

modulation: the tone's amplitude per millisecond; the envelope's turns through silence come
every half period, so a line through their times gives the period, and its spread the
wobble of the envelope's timing. The period the bar asks for is 20 ms x (101 - bar).
"""

import argparse
import sys

import numpy as np


def dropout_mask(x, shortest=32):
    """True on every frame of a run of exact zeros at least `shortest` long."""
    z = np.concatenate(([0], (x == 0).astype(np.int8), [0]))
    edges = np.flatnonzero(np.diff(z))
    mask = np.zeros(len(x), dtype=bool)
    for start, stop in zip(edges[0::2], edges[1::2]):
        if stop - start >= shortest:
            mask[start:stop] = True
    return mask


def cycles(x, rate, cut):
    """(start, end) seconds of each cycle between rising zero crossings, none within 2 ms of a
    cut (True where a dropout was cut out)."""
    below, above = x[:-1] < 0, x[1:] >= 0
    i = np.flatnonzero(below & above)
    t = (i + x[i] / (x[i] - x[i + 1])) / rate
    guard = rate // 500
    lost = np.cumsum(np.convolve(cut, np.ones(2 * guard + 1), mode="same") > 0)
    clean = lost[i[1:]] == lost[i[:-1]]
    return t[:-1][clean], t[1:][clean]


def cents(heard, meant):
    return 1200 * np.log2(heard / meant)


def without_dropouts(x):
    """The capture with its dropouts cut out, where each was, and how many there were."""
    mask = dropout_mask(x)
    cuts = np.flatnonzero(np.diff(mask.astype(np.int8)) == 1)
    kept = np.cumsum(~mask)
    cut = np.zeros(int(kept[-1]) if len(x) else 0, dtype=bool)
    cut[np.clip(kept[cuts] - 1, 0, max(len(cut) - 1, 0))] = True
    return x[~mask], cut, int(cuts.size)


def sweep(x, rate, start, end, seconds):
    x, cut, dropouts = without_dropouts(x)
    a, b = cycles(x, rate, cut)
    if len(a) < 10:
        return {"error": "no cycles"}
    f, mid = 1 / (b - a), (a + b) / 2
    slope = (end - start) / seconds
    inside = (f > min(start, end) * 1.005) & (f < max(start, end) / 1.005)
    if inside.sum() < 10:
        return {"error": "no sweep found"}
    # The asked-for line, moved in time to where it fits the cycles best.
    begins = np.median(mid[inside] - (f[inside] - start) / slope)
    # Whole cycles from 10 ms after the start to 10 ms before the end: a slow cycle at the start
    # would reach back into the tone before it.
    on_line = (a > begins + 0.01) & (b < begins + seconds - 0.01)
    off = np.abs(cents(f[on_line], start + slope * (mid[on_line] - begins)))
    free_slope, _ = np.polyfit(mid[on_line], f[on_line], 1)
    # Around the start (from 100 ms before it, or from the first sound): the longest stretch
    # near silence that is not a dropout.
    onset = np.flatnonzero(np.abs(x) > 1.0 / 512)
    first = max(int((begins - 0.1) * rate), onset[0] if onset.size else 0, 0)
    near = slice(first, first + int(0.4 * rate))
    quiet = np.abs(x[near]) < 0.02
    runs = np.diff(np.flatnonzero(np.diff(np.concatenate(([0], quiet.astype(np.int8), [0])))))
    longest = runs[0::2].max() if runs.size else 0
    return {
        "worst": off.max(),
        "p99": np.percentile(off, 99),
        "duration": (end - start) / free_slope,
        "hole_ms": 1000 * longest / rate,
        "cycles": int(on_line.sum()),
        "dropouts": dropouts,
    }


def modulation(x, rate, bar):
    x, cut, dropouts = without_dropouts(x)
    ms = rate // 1000
    n = len(x) // ms
    frames = x[: n * ms].reshape(n, ms)
    lost = cut[: n * ms].reshape(n, ms).any(axis=1)
    amplitude = np.sqrt(2 * np.mean(frames ** 2, axis=1))
    loud = np.flatnonzero(amplitude > 0.05)
    if loud.size == 0:
        return {"error": "silent"}
    amplitude, lost = amplitude[loud[0]:loud[-1]], lost[loud[0]:loud[-1]]
    peak = np.percentile(amplitude[~lost], 99)
    # Each turn through silence: the quietest millisecond of each run below a tenth of the peak.
    low = (amplitude < 0.1 * peak) & ~lost
    edges = np.flatnonzero(np.diff(np.concatenate(([0], low.astype(np.int8), [0]))))
    turns = np.array([s + np.argmin(amplitude[s:e]) for s, e in zip(edges[0::2], edges[1::2])])
    if turns.size < 3:
        return {"error": "fewer than three turns through silence"}
    # Half periods between turns, counted even across a turn lost in a dropout.
    half = np.median(np.diff(turns))
    index = np.round((turns - turns[0]) / half)
    fit = np.polyfit(index, turns, 1)
    residual = turns - np.polyval(fit, index)
    return {
        "period": 2 * fit[0],
        "meant": 20.0 * (101 - bar),
        "spread": residual.max() - residual.min(),
        "turns": int(turns.size),
        "dropouts": dropouts,
    }


def cpu_text(value):
    return "-" if value in (None, "", "-") else f"{float(value):5.2f}%"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = ap.add_subparsers(dest="what", required=True)
    s = sub.add_parser("sweep")
    s.add_argument("--start", type=float, required=True)
    s.add_argument("--end", type=float, required=True)
    s.add_argument("--seconds", type=float, required=True)
    m = sub.add_parser("modulation")
    m.add_argument("--bar", type=int, required=True)
    for p in (s, m):
        p.add_argument("--capture-rate", type=int, default=48000)
        p.add_argument("captures", nargs="+", metavar="NAME=FILE[:CPU]")
    args = ap.parse_args()

    if args.what == "sweep":
        print(f"{'player':<10} {'worst c':>8} {'p99 c':>7} {'duration s':>11} {'start hole':>11} "
              f"{'CPU':>7}  cycles")
    else:
        print(f"{'player':<10} {'period ms':>10} {'asked ms':>9} {'off %':>7} {'spread ms':>10} "
              f"{'CPU':>7}  turns")
    failed = False
    for item in args.captures:
        name, _, rest = item.partition("=")
        path, *cpu = rest.split(":")
        cpu += ["-"]
        x = np.fromfile(path, dtype="<f4").astype(np.float64)
        if args.what == "sweep":
            r = sweep(x, args.capture_rate, args.start, args.end, args.seconds)
        else:
            r = modulation(x, args.capture_rate, args.bar)
        if "error" in r:
            print(f"{name:<10} {r['error']} ({path})")
            failed = True
        elif args.what == "sweep":
            print(f"{name:<10} {r['worst']:8.2f} {r['p99']:7.2f} {r['duration']:11.3f} "
                  f"{r['hole_ms']:8.1f} ms {cpu_text(cpu[0]):>7}  {r['cycles']}, "
                  f"{r['dropouts']} dropouts")
        else:
            off = (r["period"] / r["meant"] - 1) * 100
            print(f"{name:<10} {r['period']:10.1f} {r['meant']:9.0f} {off:+7.2f} "
                  f"{r['spread']:10.1f} {cpu_text(cpu[0]):>7}  {r['turns']}, "
                  f"{r['dropouts']} dropouts")
    if args.what == "sweep":
        print("worst, p99: distance of a cycle's pitch from the straight glide, in cents; "
              "start hole: longest stretch below 0.02 around the start, dropouts aside")
    else:
        print("period: from the times of the envelope's turns through silence; spread: how far "
              "they stray from a regular grid")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
