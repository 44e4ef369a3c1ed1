#!/usr/bin/env python3
"""Writes click.wav, the flat buttons' click: a short, dry tick of a small
wooden key, 40 ms, 22050 Hz mono 16-bit.

    python3 make_click.py [output.wav]
"""
import math
import random
import sys

from wav_file import write_mono

RATE = 22050
LENGTH = 0.040
PARTIALS = [(1900.0, 0.55, 180.0), (3150.0, 0.30, 260.0), (5200.0, 0.12, 400.0)]  # Hz, weight, decay/s
NOISE = 0.25  # the first strike, a burst of noise that dies in 3 ms


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "click.wav"
    noise = random.Random(8)  # the same file at every run

    def sample(t):
        value = sum(w * math.exp(-t * d) * math.sin(2 * math.pi * f * t) for f, w, d in PARTIALS)
        value += NOISE * math.exp(-t / 0.003) * (noise.random() * 2 - 1)
        value *= min(1.0, t / 0.0005)  # no step at the start
        return value * min(1.0, (LENGTH - t) / 0.005)  # nor at the end

    write_mono(path, RATE, (sample(n / RATE) for n in range(int(RATE * LENGTH))), 22000)

if __name__ == "__main__":
    main()
