#!/usr/bin/env bash
# Writes encrypted.slot, a slot file made without any of the game's code: the BSON document is laid out
# byte by byte here, zero-padded, and encrypted by the openssl command-line tool. The test reads it with
# the security text and initialisation vector below.
set -euo pipefail
cd "$(dirname "$0")"
security_text="6c1f0e2a-93d4-4b57-8e1a-f25c7d0b9e43"
iv="0f1e2d3c4b5a69788796a5b4c3d2e1f0"
key=$(printf '%s' "$security_text" | iconv -f UTF-8 -t UTF-16LE | openssl md5 -r | cut -c1-32)
python3 - <<'PY' > document.bin
import struct, sys
def cstring(s): return s.encode() + b"\0"
def element(kind, name, payload): return bytes([kind]) + cstring(name) + payload
def text(s):
    b = s.encode() + b"\0"
    return struct.pack("<i", len(b)) + b
body = b"".join([
    element(0x12, "#", struct.pack("<q", 3)),                              # int64 version
    element(0x02, "startVersion", text("1.4.0")),
    element(0x09, "sessionEnd", struct.pack("<q", 1772368245250)),          # 2026-03-01T12:30:45.250Z
    element(0x10, "visits", struct.pack("<i", -7)),
    element(0x02, "retiredMember", text("kept by an older build")),
])
doc = struct.pack("<i", 4 + len(body) + 1) + body + b"\0"
pad = (-len(doc)) % 16
sys.stdout.buffer.write(doc + b"\0" * pad)
PY
{ printf '\x5d'; openssl enc -aes-128-cbc -nopad -K "$key" -iv "$iv" -in document.bin; } > encrypted.slot
rm document.bin
