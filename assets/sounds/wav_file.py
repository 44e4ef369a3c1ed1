"""Writes samples (floats from -1 to 1) as a mono 16-bit WAV file; shared
by the scripts that make the shipped sounds."""
import struct
import wave


def write_mono(path, rate, samples, peak):
    frames = bytearray()
    for value in samples:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, value)) * peak)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))
