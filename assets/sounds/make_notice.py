#!/usr/bin/env python3
"""Writes notice.wav, the default notice sound: two soft bell notes, a
fifth apart (A5 then E6), 0.9 s, 22050 Hz mono 16-bit.

    python3 make_notice.py [output.wav]
"""
import math
import sys

from wav_file import write_mono

RATE = 22050
LENGTH = 0.9
NOTES = [  # (start s, frequency Hz, loudness)
    (0.00, 880.00, 0.55),
    (0.16, 1318.51, 0.45),
]
PARTIALS = [(1.0, 1.0), (2.0, 0.18), (3.0, 0.06)]  # (multiple, weight)


def sample(t):
    value = 0.0
    for start, frequency, loudness in NOTES:
        age = t - start
        if age < 0:
            continue
        attack = min(1.0, age / 0.004)
        for multiple, weight in PARTIALS:
            # Higher partials die away sooner, as on a struck bar.
            decay = math.exp(-age * 4.5 * multiple)
            value += loudness * weight * attack * decay * math.sin(
                2 * math.pi * frequency * multiple * age)
    fade = min(1.0, (LENGTH - t) / 0.05)  # no click at the end
    return value * fade


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "notice.wav"
    write_mono(path, RATE, (sample(n / RATE) for n in range(int(RATE * LENGTH))), 26000)

if __name__ == "__main__":
    main()
