#!/usr/bin/env python3
"""Where a recording of the sound output holds the theme, and from where.

  sound_segments.py WAV RECORDING RATE EXPECTED...

RECORDING is raw signed 16-bit little-endian mono at RATE. It is cut into
runs of sound between silences of half a second or more; each run is found
in the WAV by the loudness envelope (10 ms steps), which resampling and
buffering leave as it was. EXPECTED says, run by run, where in the theme it
must begin: "start" for the beginning, "continue" for where the run before
it ended. Exit status 0 when every run is where it must be.
"""

import array
import math
import sys
import wave

STEP_S = 0.01
QUIET = 50           # RMS below this is silence; the theme never is, for 200 ms
GAP_STEPS = 50       # a silence this long ends a run
COMPARED_STEPS = 300
MIN_CORRELATION = 0.9
START_TOLERANCE = 5  # steps
CONTINUE_TOLERANCE = 10


def envelope(samples, rate):
    """RMS per STEP_S, on boundaries placed at exact times whatever the rate."""
    levels, k = [], 0
    while True:
        a, b = round(k * rate * STEP_S), round((k + 1) * rate * STEP_S)
        if b > len(samples):
            return levels
        levels.append(math.sqrt(sum(x * x for x in samples[a:b]) / (b - a)))
        k += 1


def read_wav(path):
    with wave.open(path) as w:
        if w.getsampwidth() != 2:
            sys.exit(f"{path}: not 16-bit")
        frames = array.array("h", w.readframes(w.getnframes()))
        channels = w.getnchannels()
        mono = frames[::channels] if channels > 1 else frames
        return envelope(mono, w.getframerate())


def runs_of_sound(env):
    runs, start, quiet = [], None, 0
    for i, level in enumerate(env):
        if level >= QUIET:
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet >= GAP_STEPS:
                runs.append((start, i - quiet + 1))
                start, quiet = None, 0
    if start is not None:
        runs.append((start, len(env) - quiet))
    return runs


def correlation(a, b):
    n = len(a)
    ma, mb = sum(a) / n, sum(b) / n
    da = [x - ma for x in a]
    db = [y - mb for y in b]
    num = sum(x * y for x, y in zip(da, db))
    den = math.sqrt(sum(x * x for x in da) * sum(y * y for y in db))
    return num / den if den else 0.0


def best_offset(piece, theme):
    best = (-2.0, 0)
    for k in range(0, len(theme) - len(piece) + 1):
        best = max(best, (correlation(piece, theme[k:k + len(piece)]), k))
    return best


def main():
    wav, recording, rate, expected = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    theme = read_wav(wav)
    with open(recording, "rb") as f:
        recorded = array.array("h")
        data = f.read()
        recorded.frombytes(data[:len(data) - len(data) % 2])
    if sys.byteorder != "little":
        recorded.byteswap()
    env = envelope(recorded, rate)
    runs = runs_of_sound(env)
    print(f"recording: {len(env) * STEP_S:.2f} s, runs of sound: "
          + ", ".join(f"{a * STEP_S:.2f}-{b * STEP_S:.2f} s" for a, b in runs))
    if len(runs) != len(expected):
        sys.exit(f"{len(runs)} runs of sound, not {len(expected)}")

    ok, played = True, 0
    for (a, b), want in zip(runs, expected):
        length = b - a
        # The run's envelope again from its first sample that is not silence,
        # so that a run from the theme's start lines up with its steps.
        first = round(max(0, a - 1) * rate * STEP_S)
        while first < len(recorded) and abs(recorded[first]) <= 8:
            first += 1
        piece = envelope(recorded[first:first + round(min(COMPARED_STEPS, length) * rate * STEP_S)], rate)
        if len(piece) < 50:
            sys.exit(f"the run at {a * STEP_S:.2f} s is too short to compare: {length * STEP_S:.2f} s")
        score, at = best_offset(piece, theme)
        target = 0 if want == "start" else played
        tolerance = START_TOLERANCE if want == "start" else CONTINUE_TOLERANCE
        good = score >= MIN_CORRELATION and abs(at - target) <= tolerance
        print(f"run at {a * STEP_S:.2f} s, {length * STEP_S:.2f} s long: theme from {at * STEP_S:.2f} s "
              f"(correlation {score:.3f}); {want}: expected from {target * STEP_S:.2f} s: "
              + ("yes" if good else "NO"))
        ok = ok and good
        played = (0 if want == "start" else played) + length
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
