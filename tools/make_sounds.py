#!/usr/bin/env python3
"""Writes the example sounds of the audio container: a short beep and a short tune.

Usage: tools/make_sounds.py [output folder]   (default assets/Resources/Sounds)
The output is deterministic, so running it again gives the same bytes.
"""
import math
import pathlib
import struct
import sys
import wave

RATE = 16000


def tone(freq, seconds, volume=0.4):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * 0.01))
    samples = []
    for i in range(count):
        # Short fades at both ends keep the clip free of clicks.
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        samples.append(volume * envelope * math.sin(2.0 * math.pi * freq * i / RATE))
    return samples


def write(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "assets" / "Resources" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "ExampleSound.wav", tone(880.0, 0.25))
    melody = [523.25, 659.25, 783.99, 1046.5, 783.99, 659.25]
    music = []
    for freq in melody:
        music += tone(freq, 0.25, 0.3)
    write(folder / "ExampleMusic.wav", music)


if __name__ == "__main__":
    main()
