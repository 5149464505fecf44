#!/usr/bin/python3
"""Measures what the changes made by tools/soundcheck/changes sound like in its capture.

    changes.py change [--moves | --settles-at HZ] --events FILE CAPTURE
    changes.py close --events FILE CAPTURE

CAPTURE is the sound server's monitor, raw mono float32 little-endian at 48000 Hz. FILE holds
one line per click, "WHAT BEFORE AFTER" (the wall-clock seconds just before and after it):
"on", "change", "off" for a change run; "on", "close", "gone" (the program has ended) per
round of a close run.

Each cycle runs between two rising zero crossings (interpolated); its pitch is the inverse of
its length, its peak the largest sample in it, its click peak the largest second difference
in it (a high pass that a step or a corner stands out of). Runs of exact zeros of 32 frames
or more are the server's dropouts, not the program's sound: cycles within 2 ms of one are
left out and counted.

change: the clicks are put on the capture's clock by the OFF click (the end of the tone), so
each change is looked at from 200 ms before its click to 350 ms after it (the clicks' own
delays vary by some 100 ms on a busy machine). A change counts as measured when no dropout
falls in that stretch; with --moves every change moves the pitch, and one that does not in
its stretch is not counted either. Its old and new tone are the 20 cycles before and after
the stretch (their medians are shown); a cycle in it more than 1 cent outside the range of
those 40 is counted (an 8-bit tone whose cycle is no whole number of samples reads a little
differently from cycle to cycle: at 1100 Hz by about a cent either way), and the stretch's
click peak is taken against the largest of theirs. The dip is a cycle's peak against the
steady peak (the median over the whole run, leaving out 30 ms after ON and before OFF). With --settles-at (a sweep) a change is the sweep's own end: the first of 20 cycles
in a row within 0.5 Hz of that frequency, from 0.5 s after its Start Sweep click; it is
looked at from 50 ms before to 150 ms after.

close: each tone heard (stretches of sound at least 0.3 s apart) is one round. From its last
0.5 s: the steady peak, the peaks of the last cycles against it (the last one is the part
after the last crossing), the fade's length (from the last sample at 95% of the steady peak
to the last at 1%), and the time from the close click to the program's end. A round with a
dropout in or near those last cycles is not measurable: a cut there may be the server's.
"""

import argparse
import sys

import numpy as np

from motion import dropout_mask

RATE = 48000
SOUND = 1e-3        # a sample above this is sound
GUARD = RATE // 500  # 2 ms around a dropout


def read_events(path):
    """(what, seconds before, seconds after) per line."""
    events = []
    with open(path) as f:
        for line in f:
            what, before, after = line.split()
            events.append((what, float(before), float(after)))
    return events


def near_dropouts(x):
    """True on every frame of a dropout and within GUARD of one."""
    lost = dropout_mask(x)
    return np.convolve(lost, np.ones(2 * GUARD + 1), mode="same") > 0


def cycle_table(x):
    """Per cycle between rising zero crossings: start and end (seconds), pitch, peak, click
    peak, and whether it comes near a dropout."""
    below, above = x[:-1] < 0, x[1:] >= 0
    i = np.flatnonzero(below & above)
    c = i + x[i] / (x[i] - x[i + 1])
    first = np.ceil(c).astype(int)
    bounds = np.append(first, len(x))
    hp = np.zeros_like(x)
    hp[1:-1] = np.abs(x[2:] - 2 * x[1:-1] + x[:-2])
    peak = np.maximum.reduceat(np.abs(x), bounds[:-1])[:-1]
    click = np.maximum.reduceat(hp, bounds[:-1])[:-1]
    near = near_dropouts(x)
    touched = np.cumsum(near)
    bad = (touched[first[1:] - 1] != touched[first[:-1]]) | near[first[:-1]]
    return {
        "t0": c[:-1] / RATE,
        "t1": c[1:] / RATE,
        "pitch": RATE / np.diff(c),
        "peak": peak,
        "click": click,
        "bad": bad,
    }


def db(ratio):
    return 20 * np.log10(np.maximum(ratio, 1e-12))


def tone_beside(cyc, clean, window, before):
    """Up to 20 clean cycles just before (or after) the window, by index."""
    if before:
        return np.flatnonzero(clean & (cyc["t1"] <= window[0]))[-20:]
    return np.flatnonzero(clean & (cyc["t0"] >= window[1]))[:20]


def outside(pitch, low, high):
    """How many pitches lie more than 1 cent outside low..high."""
    cent = 2 ** (1 / 1200)
    return int(np.count_nonzero((pitch < low / cent) | (pitch > high * cent)))


def settled_after(cyc, since, settle):
    """Start of the first of 20 clean cycles in a row within 0.5 Hz of settle after since."""
    ok = (np.abs(cyc["pitch"] - settle) < 0.5) & ~cyc["bad"] & (cyc["t0"] > since)
    run = np.convolve(ok, np.ones(20), mode="valid") == 20
    hits = np.flatnonzero(run)
    return cyc["t0"][hits[0]] if hits.size else None


def change(x, events, settle, moves):
    loud = np.flatnonzero(np.abs(x) > SOUND)
    if loud.size == 0:
        print("the capture is silent")
        return 1
    if len(x) - loud[-1] < RATE // 10:
        print("the capture ends before the tone does")
        return 1
    # The clicks' times on the capture's clock, from the OFF click (a change of the running
    # stream, as every other is) to the end of the tone; the ON click gives a check.
    times = {what: after for what, _, after in events}
    offset = loud[-1] / RATE - times["off"]
    print(f"the ON click's sound agrees with the OFF click's to "
          f"{(loud[0] / RATE - times['on'] - offset) * 1000:+.0f} ms")
    spans = [(before + offset, after + offset)
             for what, before, after in events if what == "change"]
    clicks = [after for _, after in spans]
    cyc = cycle_table(x)
    body = (cyc["t0"] > loud[0] / RATE + 0.03) & (cyc["t1"] < loud[-1] / RATE - 0.03)
    clean = body & ~cyc["bad"]
    steady = np.median(cyc["peak"][clean])
    if settle is None:
        windows = [(before - 0.2, after + 0.35) for before, after in spans]
    else:
        ends = [settled_after(cyc, t + 0.5, settle) for t in clicks]
        windows = [(e - 0.05, e + 0.15) if e is not None else None for e in ends]
        clicks = [e if e is not None else t for e, t in zip(ends, clicks)]
    sounding = dropout_mask(x[loud[0]:loud[-1] + 1]).astype(np.int8)
    dropouts = int(np.count_nonzero(np.diff(sounding) == 1))

    print(f"steady peak {steady:.4f}; {dropouts} dropouts, "
          f"{int(np.count_nonzero(body & cyc['bad']))} of {int(body.sum())} cycles near them "
          "left out")
    print(f"{'change':>6} {'at s':>7} {'from Hz':>8} {'to Hz':>8} {'dip dB':>7} {'pitch Hz':>19} "
          f"{'out':>4} {'click dB':>8}  cycles")
    measured = []
    for n, w in enumerate(windows, 1):
        if w is None:
            print(f"{n:6d}  the sweep's end was not found")
            continue
        inside = body & (cyc["t1"] > w[0]) & (cyc["t0"] < w[1])
        if not inside.any() or cyc["bad"][inside].any():
            print(f"{n:6d} {clicks[n - 1]:7.3f}  not measured: a dropout")
            continue
        p, pk, ck = cyc["pitch"][inside], cyc["peak"][inside], cyc["click"][inside]
        beside = [tone_beside(cyc, clean, w, before) for before in (True, False)]
        was, now = cyc["pitch"][beside[0]], cyc["pitch"][beside[1]]
        if was.size == 0 or now.size == 0:
            print(f"{n:6d} {clicks[n - 1]:7.3f}  not measured: no steady tone beside it")
            continue
        if moves and abs(1200 * np.log2(np.median(now) / np.median(was))) < 10:
            print(f"{n:6d} {clicks[n - 1]:7.3f}  not measured: the tone did not move in its "
                  "stretch (the click was taken in at another time)")
            continue
        steady_tones = np.concatenate((was, now))
        reference = cyc["click"][np.concatenate(beside)].max()
        row = (db(pk.min() / steady), p.min(), p.max(),
               outside(p, steady_tones.min(), steady_tones.max()), db(ck.max() / reference))
        measured.append(row)
        print(f"{n:6d} {clicks[n - 1]:7.3f} {np.median(was):8.2f} {np.median(now):8.2f} "
              f"{row[0]:7.2f} {row[1]:9.2f}..{row[2]:<8.2f} {row[3]:4d} {row[4]:+8.2f}  "
              f"{int(inside.sum())}")
    p = cyc["pitch"][clean]
    print(f"whole run: {int(clean.sum())} cycles, deepest dip "
          f"{db(cyc['peak'][clean].min() / steady):.2f} dB, pitch {p.min():.2f}..{p.max():.2f} Hz")
    if measured:
        m = np.array(measured)
        print(f"changes: {len(measured)} of {len(windows)} measured; deepest dip "
              f"{m[:, 0].min():.2f} dB, pitch {m[:, 1].min():.2f}..{m[:, 2].max():.2f} Hz, "
              f"{int(m[:, 3].sum())} cycles outside their change's old..new tone, "
              f"highest click peak {m[:, 4].max():+.2f} dB")
    return 0


def bursts(x):
    """(first, last) frame of each stretch of sound, the stretches at least 0.3 s apart."""
    loud = np.flatnonzero(np.abs(x) > SOUND)
    if loud.size == 0:
        return []
    gaps = np.flatnonzero(np.diff(loud) > int(0.3 * RATE))
    firsts = np.concatenate(([loud[0]], loud[gaps + 1]))
    lasts = np.concatenate((loud[gaps], [loud[-1]]))
    return list(zip(firsts, lasts))


def close(x, events):
    cyc = cycle_table(x)
    closes = [after for what, _, after in events if what == "close"]
    gones = [after for what, _, after in events if what == "gone"]
    found = bursts(x)
    if found and len(x) - found[-1][1] < RATE // 10:
        print("the capture ends before the last tone does")
        return 1
    print(f"{len(found)} tones heard for {len(closes)} rounds")
    print(f"{'round':>5} {'steady':>7}  last cycles' peaks, of the steady one (last first)"
          f"{'':>8} {'fade ms':>7} {'exit ms':>7}")
    measurable = 0
    for n, ((begin, last_loud), shut, gone) in enumerate(zip(found, closes, gones), 1):
        # The fade's faint tail, below what counts as sound, belongs to it too.
        tail = x[last_loud:last_loud + RATE // 50]
        end = last_loud + np.flatnonzero(np.abs(tail) > 1e-4)[-1]
        recent = (cyc["t0"] > end / RATE - 0.5) & (cyc["t1"] < end / RATE - 0.02) & ~cyc["bad"]
        steady = np.median(cyc["peak"][recent]) if recent.any() else np.nan
        last = np.flatnonzero((cyc["t1"] * RATE <= end + 1) & (cyc["t0"] * RATE >= begin))[-5:]
        after = int(np.ceil(cyc["t1"][last[-1]] * RATE)) if last.size else end
        peaks = list(cyc["peak"][last]) + [np.abs(x[after:end + 1]).max(initial=0.0)]
        share = [p / steady for p in peaks][::-1]
        full = np.flatnonzero(np.abs(x[begin:end + 1]) >= 0.95 * steady)
        faint = np.flatnonzero(np.abs(x[begin:end + 1]) >= 0.01 * steady)
        fade_ms = (faint[-1] - full[-1]) * 1000 / RATE if full.size and faint.size else np.nan
        # The trailing silence is no dropout: only the stretch up to the last sound counts.
        first = int(cyc["t0"][last[0]] * RATE) - GUARD if last.size else end - GUARD
        cut_by_server = dropout_mask(x[max(first, begin):end + 1]).any()
        text = " ".join(f"{s:.3f}" for s in share)
        note = "  not measurable: a dropout in the last cycles" if cut_by_server else ""
        if not cut_by_server:
            measurable += 1
        print(f"{n:5d} {steady:7.4f}  {text:<46} {fade_ms:7.2f} {(gone - shut) * 1000:7.0f}{note}")
    print(f"{measurable} of {len(closes)} closes measurable; exit: from the close click to the "
          "program's end (as polled every 50 ms)")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = ap.add_subparsers(dest="what", required=True)
    c = sub.add_parser("change")
    c.add_argument("--settles-at", type=float)
    c.add_argument("--moves", action="store_true")
    s = sub.add_parser("close")
    for p in (c, s):
        p.add_argument("--events", required=True)
        p.add_argument("capture")
    args = ap.parse_args()
    x = np.fromfile(args.capture, dtype="<f4").astype(np.float64)
    events = read_events(args.events)
    if args.what == "change":
        return change(x, events, args.settles_at, args.moves)
    return close(x, events)


if __name__ == "__main__":
    sys.exit(main())
