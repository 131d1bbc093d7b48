"""Checks pixels of PNG pictures: reads lines "file x y rrggbb" from standard input and
compares each with the picture DIR/file (8-bit RGB, as the snapshots are written). An "x"
in the expected colour matches any digit there (a shaded surface of a known hue)."""
import struct
import sys
import zlib


def read_png(path, last_row):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 2, "not 8-bit RGB"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
    for y in range(min(height, last_row + 1)):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 0 or (kind == 2 and not any(prev)):
            rows.append(line)
            prev = line
            continue
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, rows


def main():
    directory, pictures, fail = sys.argv[1], {}, False
    checks = [line.split() for line in sys.stdin if line.strip()]
    last_row = {}
    for name, _, y, _ in checks:
        last_row[name] = max(last_row.get(name, 0), int(y))
    for name, x, y, want in checks:
        try:
            if name not in pictures:
                pictures[name] = read_png(f"{directory}/{name}", last_row[name])
        except OSError:
            print(f"missing snapshot {name}")
            fail = True
            continue
        _, rows = pictures[name]
        x, y = int(x), int(y)
        got = "%02x%02x%02x" % tuple(rows[y][3 * x:3 * x + 3])
        if len(want) != 6 or any(w not in ("x", g) for w, g in zip(want.lower(), got)):
            print(f"{name} ({x}, {y}) is {got}, expected {want}")
            fail = True
    sys.exit(1 if fail else 0)


main()
