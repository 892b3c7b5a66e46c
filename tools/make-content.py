#!/usr/bin/env python3
"""Writes the small generated assets that are committed with the game: the interface sounds under
content/sounds/ and the sprites of the UI test screen under tests/fixtures/ui/sprites/. Run it again only to
change them; the output is deterministic."""
import math
import os
import struct
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write_wav(path, seconds, tone, rate=22050, volume=0.35):
    frames = bytearray()
    count = int(seconds * rate)
    for i in range(count):
        t = i / rate
        fade = min(1.0, (count - i) / (0.01 * rate), i / (0.002 * rate) if i else 0.0)
        frames += struct.pack("<h", int(32767 * volume * fade * tone(t)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def write_png(path, width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def sounds():
    out = os.path.join(ROOT, "content", "sounds")
    os.makedirs(out, exist_ok=True)
    write_wav(os.path.join(out, "click.wav"), 0.06, lambda t: math.sin(2 * math.pi * 1200 * t))
    write_wav(os.path.join(out, "pop.wav"), 0.12, lambda t: math.sin(2 * math.pi * (500 + 2500 * t) * t))
    write_wav(os.path.join(out, "coin.wav"), 0.25,
              lambda t: math.sin(2 * math.pi * (988 if t < 0.08 else 1319) * t))
    chord = (220.0, 277.18, 329.63)
    write_wav(os.path.join(out, "ambience_loop.wav"), 2.0,
              lambda t: sum(math.sin(2 * math.pi * f * t) for f in chord) / 3, volume=0.2)
    # The clinics' music: a slow arpeggio of eight notes a loop, each note fading out before the next.
    def arpeggio(notes, step=0.5):
        def tone(t):
            i = int(t / step) % len(notes)
            local = t - int(t / step) * step
            return math.sin(2 * math.pi * notes[i] * t) * math.exp(-3 * local)
        return tone
    write_wav(os.path.join(out, "clinic_music_loop.wav"), 4.0,
              arpeggio((261.63, 329.63, 392.0, 523.25, 392.0, 329.63, 293.66, 349.23)), volume=0.18)
    write_wav(os.path.join(out, "sanatorium_music_loop.wav"), 4.0,
              arpeggio((220.0, 261.63, 329.63, 440.0, 329.63, 261.63, 246.94, 293.66)), volume=0.18)


def sprites():
    out = os.path.join(ROOT, "tests", "fixtures", "ui", "sprites")
    os.makedirs(out, exist_ok=True)
    def coin(x, y):
        d = math.hypot(x - 7.5, y - 7.5)
        if d > 7.5:
            return (0, 0, 0, 0)
        return (250, 200, 40, 255) if d < 5.5 else (190, 130, 20, 255)
    write_png(os.path.join(out, "coin.png"), 16, 16, coin)
    def heart(x, y):
        u, v = (x - 7.5) / 7, (7.5 - y) / 7
        inside = (u * u + v * v - 0.6) ** 3 - u * u * v ** 3 < 0
        return (255, 255, 255, 255) if inside else (0, 0, 0, 0)
    write_png(os.path.join(out, "heart.png"), 16, 16, heart)
    write_png(os.path.join(out, "panel.png"), 8, 8,
              lambda x, y: (255, 255, 255, 255) if 0 < x < 7 and 0 < y < 7 else (120, 120, 140, 255))


if __name__ == "__main__":
    sounds()
    sprites()
