#!/usr/bin/python3
"""Measures captured test tones and prints them side by side, one row per player.

    analyse.py --freq HZ --source-rate HZ [--capture-rate 48000] [--keep DIR]
               NAME=FILE[:CPU_ON[:CPU_OFF]] ...

Each FILE is a raw mono float32 little-endian capture of a sound server's monitor; CPU_ON and
CPU_OFF are the player's CPU load (percent of one core) while playing and while switched off,
measured by the caller ("-" when not measured).

Per capture:
  - leading and trailing silence is cut off, and 10 ms more at each end;
  - runs of exact zeros inside are the server's dropouts: they are counted, and only the
    longest stretch between them is measured (a dropout shifts the phase of what follows);
  - pitch: a least-squares sine fit (amplitude, phase, DC and frequency, Gauss-Newton) over
    that whole stretch; its standard error comes from the fit's covariance;
  - level: the fitted sine's peak in dBFS (a full-scale sine is 0 dBFS);
  - THD+N: everything left after removing the fitted sine and DC, relative to the sine;
  - spurs: from a 4-term Blackman-Harris spectrum of the whole stretch, the largest line within
    200 Hz of the tone, the tone's own main lobe excluded, and the largest line anywhere that is
    not a harmonic (k * f folded at the source rate or at the capture rate, k = 2..HARMONICS);
  - image: the line at source rate - f, which only the playback's interpolation lets through
    (none to see when the source rate is the capture rate).
"""

import argparse
import sys

import numpy as np

# Harmonic orders that count as harmonics in the search for other partials. An 8-bit sine of
# amplitude A steps has strong harmonics up to order 2*pi*A and beyond (about 400 at half
# scale), folded all over the band, so they are all let off; what is left is what the playback
# path adds: images, loop seams, modulation.
HARMONICS = 1000
NEAR_HZ = 200.0         # half-width of the close-in spur window
LOBE_BINS = 5           # a Blackman-Harris main lobe is +-4 bins; keep a little more
LOWEST_HZ = 10.0        # ignore the DC lobe when searching for partials


def blackman_harris(n):
    k = np.arange(n) * (2 * np.pi / (n - 1))
    return 0.35875 - 0.48829 * np.cos(k) + 0.14128 * np.cos(2 * k) - 0.01168 * np.cos(3 * k)


def trim(x, rate):
    """Cuts silence (below a quarter of an 8-bit step) and 10 ms off both ends."""
    loud = np.flatnonzero(np.abs(x) > 1.0 / 512)
    if loud.size == 0:
        return x[:0], 0
    margin = rate // 100
    start, stop = loud[0] + margin, loud[-1] + 1 - margin
    return x[start:stop], start


def zero_runs(x, shortest):
    """(start, length) of each run of exact zeros at least `shortest` long."""
    z = np.concatenate(([0], (x == 0).astype(np.int8), [0]))
    edges = np.flatnonzero(np.diff(z))
    starts, stops = edges[0::2], edges[1::2]
    keep = stops - starts >= shortest
    return list(zip(starts[keep], (stops - starts)[keep]))


def longest_clean(x, runs, rate):
    """The longest stretch between dropouts, 5 ms clear of each."""
    guard = rate // 200
    bounds, at = [], 0
    for start, length in runs:
        bounds.append((at, start - guard))
        at = start + length + guard
    bounds.append((at, len(x)))
    a, b = max(bounds, key=lambda s: s[1] - s[0])
    return x[max(a, 0):max(b, 0)]


def coarse_frequency(x, rate):
    """The strongest line, interpolated on a Blackman-Harris spectrum (a fraction of a bin)."""
    n = min(len(x), 1 << 18)
    spectrum = np.abs(np.fft.rfft(x[:n] * blackman_harris(n)))
    spectrum[: int(LOWEST_HZ * n / rate) + 1] = 0
    k = int(np.argmax(spectrum))
    a, b, c = np.log(spectrum[k - 1 : k + 2] + 1e-30)
    return (k + 0.5 * (a - c) / (a - 2 * b + c)) * rate / n


def fit_sine(x, rate, f0):
    """Least-squares fit of c + p cos(wt) + q sin(wt); returns (freq, freq_stderr, amp, model)."""
    n = len(x)
    t = (np.arange(n) - (n - 1) / 2) / rate   # centred time keeps the normal equations tame
    w = 2 * np.pi * f0
    for _ in range(12):
        cos, sin = np.cos(w * t), np.sin(w * t)
        basis = np.column_stack((np.ones(n), cos, sin))
        (c, p, q), *_ = np.linalg.lstsq(basis, x, rcond=None)
        # The derivative of the model with respect to w, for one Gauss-Newton step.
        dw = t * (q * cos - p * sin)
        jac = np.column_stack((basis, dw))
        resid = x - basis @ (c, p, q)
        step, *_ = np.linalg.lstsq(jac, resid, rcond=None)
        w += step[3]
        if abs(step[3]) < 1e-13 * w:
            break
    cos, sin = np.cos(w * t), np.sin(w * t)
    basis = np.column_stack((np.ones(n), cos, sin))
    (c, p, q), *_ = np.linalg.lstsq(basis, x, rcond=None)
    jac = np.column_stack((basis, t * (q * cos - p * sin)))
    resid = x - basis @ (c, p, q)
    sigma2 = resid @ resid / (n - 4)
    cov = sigma2 * np.linalg.inv(jac.T @ jac)
    return w / (2 * np.pi), np.sqrt(cov[3, 3]) / (2 * np.pi), np.hypot(p, q), p * cos + q * sin, c


def fold(f, rate):
    """Where a line at f lands after sampling at `rate` (0 .. rate/2)."""
    f = np.mod(f, rate)
    return np.minimum(f, rate - f)


def measure(x, rate, source_rate):
    x, offset = trim(x, rate)
    if len(x) < rate // 2:
        return {"error": "less than half a second of sound"}
    f_guess = coarse_frequency(x, rate)
    # A sine of this level and pitch passes zero in steps far shorter than this: a longer run of
    # exact zeros is silence the server filled in.
    slope = 2 * np.pi * f_guess * np.sqrt(2) * np.std(x) / rate
    shortest = max(32, int(4 / max(slope * 128, 1e-9)))
    runs = zero_runs(x, shortest)
    seg = longest_clean(x, runs, rate)
    if len(seg) < rate // 2:
        return {"error": "no half second without dropouts"}
    freq, freq_err, amp, sine, dc = fit_sine(seg, rate, coarse_frequency(seg, rate))
    resid = seg - sine - dc
    out = {
        "used_s": len(seg) / rate,
        "dropouts": len(runs),
        "dropout_ms": 1000.0 * sum(length for _, length in runs) / rate,
        "freq": freq,
        "freq_err": freq_err,
        "level_dbfs": 20 * np.log10(amp),
        "thdn_db": 10 * np.log10((resid @ resid) / (sine @ sine)),
    }
    # Line amplitudes relative to the tone: a line of amplitude a shows a*sum(w)/2 in the
    # windowed spectrum.
    n = len(seg)
    win = blackman_harris(n)
    spectrum = np.abs(np.fft.rfft(seg * win)) * 2 / win.sum()
    db = 20 * np.log10(spectrum / amp + 1e-20)
    bins = np.fft.rfftfreq(n, 1 / rate)
    lobe = LOBE_BINS * rate / n
    outside = np.abs(bins - freq) > lobe
    near = outside & (np.abs(bins - freq) <= NEAR_HZ)
    k = np.flatnonzero(near)[np.argmax(db[near])]
    out["near_dbc"], out["near_hz"] = db[k], bins[k] - freq
    harmonic = np.zeros(len(bins), bool)
    orders = np.arange(2, HARMONICS + 1)
    width = int(np.ceil(lobe * n / rate))
    for r in (source_rate, rate):
        centre = np.rint(fold(orders * freq, r) * n / rate).astype(int)
        spread = (centre[:, None] + np.arange(-width, width + 1)).ravel()
        harmonic[np.clip(spread, 0, len(bins) - 1)] = True
    other = outside & ~harmonic & (bins >= LOWEST_HZ)
    k = np.flatnonzero(other)[np.argmax(db[other])]
    out["other_dbc"], out["other_hz"] = db[k], bins[k]
    image = source_rate - freq
    at_image = np.abs(bins - image) <= lobe
    out["image_dbc"] = db[at_image].max() if image < rate / 2 and at_image.any() else None
    return out


def cpu_text(value):
    return "-" if value in (None, "", "-") else f"{float(value):5.2f}%"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--freq", type=float, required=True, help="the pitch asked for, Hz")
    ap.add_argument("--source-rate", type=int, required=True, help="the players' sample rate")
    ap.add_argument("--capture-rate", type=int, default=48000)
    ap.add_argument("captures", nargs="+", metavar="NAME=FILE[:CPU_ON[:CPU_OFF]]")
    args = ap.parse_args()

    head = (f"{'player':<10} {'pitch Hz':>14} {'err ppm':>9} {'+-ppm':>7} {'level':>8} "
            f"{'THD+N':>8} {'near spur':>20} {'non-harm partial':>22} {'image':>9} {'CPU on':>7} "
            f"{'CPU off':>7}  capture")
    print(head)
    print("-" * len(head))
    failed = False
    for item in args.captures:
        name, _, rest = item.partition("=")
        path, *cpu = rest.split(":")
        cpu += ["-"] * (2 - len(cpu))
        x = np.fromfile(path, dtype="<f4").astype(np.float64)
        m = measure(x, args.capture_rate, args.source_rate)
        if "error" in m:
            print(f"{name:<10} {m['error']} ({path})")
            failed = True
            continue
        ppm = (m["freq"] / args.freq - 1) * 1e6
        print(f"{name:<10} {m['freq']:14.6f} {ppm:+9.3f} {m['freq_err'] / args.freq * 1e6:7.4f} "
              f"{m['level_dbfs']:+6.2f}dB {m['thdn_db']:+6.2f}dB "
              f"{m['near_dbc']:+7.1f}dBc@{m['near_hz']:+7.1f}Hz "
              f"{m['other_dbc']:+7.1f}dBc@{m['other_hz']:8.1f}Hz "
              f"{'-' if m['image_dbc'] is None else format(m['image_dbc'], '+6.1f') + 'dBc':>9} "
              f"{cpu_text(cpu[0]):>7} {cpu_text(cpu[1]):>7}  "
              f"{m['used_s']:.2f}s, {m['dropouts']} dropouts ({m['dropout_ms']:.1f} ms)")
        if abs(ppm) > 1000:
            print(f"{name:<10} WARNING: plays {m['freq']:.1f} Hz, not {args.freq} Hz")
            failed = True
    print("level: sine peak re full scale; THD+N, spurs, image: re the tone; near spur: within "
          f"{NEAR_HZ:.0f} Hz, offset from the tone; CPU: percent of one core")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
