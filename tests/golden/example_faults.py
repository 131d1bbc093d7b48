"""Examples of one's own as a tagger and an editor spoil them, for the run command's test
(example_faults.sh): a UTF-8 tagged text whose words hold bytes that are no UTF-8 (a first
byte changed, a byte lost, one added), beside a zero byte, line ends or full-width spaces
between tokens; counts with bytes no UTF-8, zero bytes, counts of 0 and counts that are no
numbers (a control byte beside the digits one of them). Each case is mended as a follower of
the first round mends it, and must then run.
  example_faults.py make SEED CASE EXAMPLE   writes the example's files, and CASE/case.json
  example_faults.py mend CASE EXAMPLE ERR    checks what the first round said on standard
                                             error ERR and mends the example as it says
  example_faults.py check CASE DATA          the staged files are the text and counts meant
A problem found is printed, and the status is 1."""
import json
import pathlib
import random
import re
import subprocess
import sys

# Sentences that quor takes, each with its tokens.
SENTENCES = [
    ("他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$", 4),
    ("我_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$", 4),
    ("你_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$", 4),
    ("我_ss00100400rr$吃_ss00200400v$。_ss00000400w$", 3),
]


def word_characters(text):
    """The byte places and lengths of the characters of the words (every character before
    a token's "_" that is not ASCII) in the UTF-8 bytes of text."""
    places, at, in_word = [], 0, True
    for char in text:
        n = len(char.encode("utf-8"))
        if char == "_":
            in_word = False
        elif char == "$":
            in_word = True
        elif in_word and n > 1 and char != "\u3000":
            places.append((at, n))
        at += n
    return places


# How a character of a word is spoiled: its bytes given, the bytes that stand for them.
SPOILS = {
    "its first byte made 0xFF": lambda c: b"\xff" + c[1:],
    "its first byte made 0x80": lambda c: b"\x80" + c[1:],
    "its second byte made 0xFF": lambda c: c[:1] + b"\xff" + c[2:],
    "its last byte lost": lambda c: c[:-1],
    "its second byte lost": lambda c: c[:1] + c[2:],
    "0x80 added before it": lambda c: b"\x80" + c,
    "0xE4 added before it": lambda c: b"\xe4" + c,
    "0xFF added after it": lambda c: c + b"\xff",
}


class Spoiled:
    """Bytes being spoiled, with the places (in the spoiled bytes) of what was spoiled and
    the bytes meant there."""

    def __init__(self, meant):
        self.pieces = [(meant, meant)]  # (spoiled, meant) in order

    def replace(self, at, length, spoiled):
        """Spoils the meant bytes at..at+length, which lie within one untouched piece."""
        start = 0
        for k, (now, meant) in enumerate(self.pieces):
            if now == meant and start <= at and at + length <= start + len(now):
                here = at - start
                self.pieces[k:k + 1] = [p for p in [(now[:here], now[:here]),
                                                    (spoiled, now[here:here + length]),
                                                    (now[here + length:], now[here + length:])] if p != (b"", b"")]
                return True
            start += len(meant)
        return False

    def insert(self, at, spoiled):
        return self.replace(at, 0, spoiled)

    def bytes(self):
        return b"".join(now for now, _ in self.pieces)

    def regions(self):
        """The spoiled places that hold bytes no UTF-8: [start, end, meant] in the spoiled
        bytes."""
        found, at = [], 0
        for now, meant in self.pieces:
            if now != meant and not now.isascii():
                found.append([at, at + len(now), meant.decode("latin-1")])
            at += len(now)
        return found


def make(seed, case, example):
    rng = random.Random(seed)
    chosen = [rng.choice(SENTENCES) for _ in range(rng.randint(2, 3))]
    about = []
    tagged = "".join(s for s, _ in chosen)
    counts = [n for _, n in chosen]
    raw = tagged.encode("utf-8") + b"\n"
    # Between the sentences and the tokens, what a tool writes: a zero byte, CR LF, a
    # full-width space before a token.
    joins = rng.sample(["zero byte", "CR LF", "full-width space", "none"], rng.randint(1, 2))
    boundaries = [m.end() for m in re.finditer(rb"\$", raw)][:-1]  # between two tokens
    ends, at = [], 0
    for _, n in chosen[:-1]:
        at += n
        ends.append(boundaries[at - 1])
    inserted = []
    if "zero byte" in joins:
        inserted += [(e, b"\x00") for e in ends]
    if "CR LF" in joins:
        inserted += [(e, b"\r\n") for e in ends]
    if "full-width space" in joins:
        inserted.append((rng.choice(boundaries), "\u3000".encode("utf-8")))
    about += [j for j in joins if j != "none"]
    removals = bool(about)
    # Inserted from the end, so that the places before stay; spoiled last, within words.
    for place, extra in sorted(inserted, key=lambda p: p[0], reverse=True):
        raw = raw[:place] + extra + raw[place:]
    text = Spoiled(raw)
    meant_text = raw
    characters = word_characters(raw.decode("utf-8"))
    for at, n in rng.sample(characters, rng.randint(1, 3)):
        how = rng.choice(list(SPOILS))
        text.replace(at, n, SPOILS[how](raw[at:at + n]))
        about.append(f"a word's character at byte {at} with {how}")

    # The counts: each sentence's, each followed by ",", a line end last.
    written = [str(n) for n in counts]
    broken = {}
    for k in rng.sample(range(len(counts)), rng.randint(0, 2)):
        written[k] = rng.choice(["0", "x", f"{counts[k]}x", f"\x01{counts[k]}"])
        broken[k + 1] = str(counts[k])
        about.append(f"count {k + 1} written {written[k]!r}")
    counts_raw = "".join(w + "," for w in written).encode() + b"\n"
    count_ends = [m.end() for m in re.finditer(rb",", counts_raw)][:-1]
    counts_zero = rng.random() < 0.4
    if counts_zero:
        place = rng.choice(count_ends)
        counts_raw = counts_raw[:place] + b"\x00" + counts_raw[place:]
        about.append(f"a zero byte at byte {place} of the counts")
    counts_text = Spoiled(counts_raw)
    if rng.random() < 0.4:
        digits = [m.start() for m in re.finditer(rb"[0-9]", counts_raw)]
        at = rng.choice(digits or [0])
        if digits and rng.random() < 0.5:
            counts_text.replace(at, 1, b"\x80")
            about.append(f"the count's digit at byte {at} made 0x80")
        else:
            counts_text.insert(at, b"\xc3")
            about.append(f"0xC3 added at byte {at} of the counts")

    example = pathlib.Path(example)
    (example / "tagged.txt").write_bytes(text.bytes())
    (example / "counts.txt").write_bytes(counts_text.bytes())
    pathlib.Path(case, "case.json").write_text(json.dumps({
        "about": "; ".join(about),
        "meant": tagged,
        "meant_counts": "".join(str(n) + "," for n in counts),
        "regions": {"tagged.txt": text.regions(), "counts.txt": counts_text.regions()},
        "broken": broken,
        "removal": {"tagged.txt": removals, "counts.txt": counts_zero},
    }))
    print(json.loads(pathlib.Path(case, "case.json").read_text())["about"])


def numbers(listed):
    return [int(n) for n in re.findall(r"\d+", listed)]


def mend(case, example, err):
    case = json.loads(pathlib.Path(case, "case.json").read_text())
    example = pathlib.Path(example)
    said = pathlib.Path(err).read_text(encoding="utf-8", errors="surrogateescape").split("\n")
    problems = []
    refusals = [line for line in said if line.startswith("quor: the input cannot be analysed: ")]
    if len(refusals) != 1:
        problems.append("quor's refusal of the input is not said once")
    refusal = refusals[0] if refusals else ""
    named = {}
    for line in said:
        m = re.match(r"stage-example\.sh: (.*?): bytes? (.*?) (?:is|are) not UTF-8: .*; (?:it is|each is) staged as "
                     r"the byte 0xFF at bytes? (.*?) of (.*?), where", line)
        if not m:
            if line.startswith("stage-example.sh: "):
                problems.append(f"the staging says what it should not: {line}")
            continue
        source, places, staged = pathlib.Path(m.group(1)), numbers(m.group(2))[::2], numbers(m.group(3))
        named[source.name] = places
        if source.parent != example:
            problems.append(f"the file named is not the example's by its whole path: {source}")
        if len(staged) != len(places):
            problems.append(f"the bytes of {source.name} are not each staged at a place: {line}")
        # quor names each run of bytes staged at its first place.
        part = refusal.split("token counts: ", 1)
        part = part[0] if source.name == "tagged.txt" else part[-1]
        for k, place in enumerate(staged):
            if (k == 0 or staged[k - 1] != place - 1) and not re.search(rf"\b{place}\b", part):
                problems.append(f"quor's refusal does not name byte {place}, where the staging put 0xFF")
    for name, regions in case["regions"].items():
        places = named.get(name, [])
        for place in places:
            if not any(start <= place < end for start, end, _ in regions):
                problems.append(f"byte {place} of {name} is named, but no byte was spoiled there")
        for start, end, _ in regions:
            if not any(start <= place < end for place in places):
                problems.append(f"the bytes {start} to {end - 1} of {name} are no UTF-8, but none is named")
        # The characters meant put back, from the last place to the first.
        path = example / name
        raw = path.read_bytes()
        for start, end, meant in sorted(regions, reverse=True):
            raw = raw[:start] + meant.encode("latin-1") + raw[end:]
        path.write_bytes(raw)
    # The removals offered, pasted as they stand, from another directory.
    headers = {"tagged.txt": "the same removal on the example's file:",
               "counts.txt": "the same removal on the example's counts file:"}
    for name, header in headers.items():
        commands = [said[k + 1][4:] for k, line in enumerate(said[:-1]) if line == header]
        if case["removal"][name] and not commands:
            problems.append(f"no removal is given for the example's {name}")
        if not case["removal"][name] and commands:
            problems.append(f"a removal is given for the example's {name}, which needs none")
        for command in commands:
            if subprocess.run(["bash", "-c", command], cwd="/", stdin=subprocess.DEVNULL).returncode != 0:
                problems.append(f"the removal failed: {command}")
    # The counts named set to what was meant.
    if case["broken"] and "token counts: " not in refusal:
        problems.append("quor's refusal says nothing of the counts")
    counts_path = example / "counts.txt"
    pieces = counts_path.read_bytes().split(b",")
    for k, value in case["broken"].items():
        pieces[int(k) - 1] = value.encode()
    counts_path.write_bytes(b",".join(pieces))
    return problems


def check(case, data):
    case = json.loads(pathlib.Path(case, "case.json").read_text())
    data = pathlib.Path(data)
    problems = []
    if (data / "标注d.txt").read_bytes() != case["meant"].encode("gbk"):
        problems.append("the text staged at last is not the text meant")
    if (data / "标注参数d.txt").read_bytes() != case["meant_counts"].encode():
        problems.append("the counts staged at last are not the counts meant")
    return problems


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "make":
        make(int(args[0]), args[1], args[2])
        return 0
    problems = mend(*args) if command == "mend" else check(*args)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
