#!/usr/bin/env python3
"""Packs PNG pictures into one Windows icon file (.ico with PNG entries, read by Windows Vista
and later and by Wine): the program's icon in Explorer, the Start menu and the installer.
    make-ico.py OUT.ico IN.png...
"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    pictures = []
    for name in sys.argv[2:]:
        with open(name, "rb") as f:
            data = f.read()
        w, h = png_size(data)
        if w > 256 or h > 256:
            continue
        pictures.append((w, h, data))
    out = bytearray(struct.pack("<HHH", 0, 1, len(pictures)))
    offset = 6 + 16 * len(pictures)
    for w, h, data in pictures:
        # 256 is written as 0 in the one-byte sizes.
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, _, data in pictures:
        out += data
    with open(sys.argv[1], "wb") as f:
        f.write(out)


main()
