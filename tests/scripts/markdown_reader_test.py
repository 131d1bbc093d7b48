#!/usr/bin/env python3
"""The Markdown reader of the document checks: which lines stand outside fenced blocks,
what a heading says, and where code spans run.
Usage: markdown_reader_test.py SCRIPTS_DIR"""
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv.pop(1))
from markdown_reader import code_spans, heading, outside_fences  # noqa: E402


class Fences(unittest.TestCase):
    def test_lines_outside_fenced_blocks_keep_their_numbers(self):
        text = "\n".join([
            "before",        # 1
            "```sh",         # 2 opens
            "inside",        # 3
            "~~~",           # 4 another character: inside
            "``",            # 5 too short to be a fence: inside
            "```",           # 6 closes
            "between",       # 7
            "   ~~~~",       # 8 opens, indented three
            "```",           # 9 inside
            "~~~",           # 10 shorter than the opening: inside
            "~~~~~",         # 11 closes
            "    ```",       # 12 indented four: no fence
            "after",         # 13
        ])
        self.assertEqual(list(outside_fences(text)),
                         [(1, "before"), (7, "between"), (12, "    ```"), (13, "after")])

    def test_a_block_never_closed_runs_to_the_end(self):
        self.assertEqual(list(outside_fences("a\n```\nb\nc")), [(1, "a")])


class Headings(unittest.TestCase):
    def test_what_a_heading_says(self):
        cases = [
            ("# Title", "Title"),
            ("### `src/intake/`", "`src/intake/`"),
            ("## Settings (environment) ##", "Settings (environment)"),
            ("   ######\tsix", "six"),
            ("#Title", None),           # no blank after the marks
            ("####### seven", None),    # more than six marks
            ("    # indented", None),   # indented four: code
            ("text # not at the start", None),
        ]
        for line, said in cases:
            with self.subTest(line=line):
                self.assertEqual(heading(line), said)


class CodeSpans(unittest.TestCase):
    def test_spans_close_at_a_run_of_as_many_backticks(self):
        cases = [
            ("`a` and `b.h`", ["a", "b.h"]),
            ("``x ` y`` then `z`", ["x ` y", "z"]),
            ("``a`b.h`", ["b.h"]),          # the double run that none closes is text
            ("no code", []),
            ("`a\nb`", ["a\nb"]),            # a span runs across a line end
        ]
        for text, codes in cases:
            with self.subTest(text=text):
                self.assertEqual([code for _, _, code in code_spans(text)], codes)

    def test_a_span_is_placed_from_its_first_backtick_to_its_last(self):
        text = "see ``a`b`` here"
        (start, end, _), = code_spans(text)
        self.assertEqual(text[start:end], "``a`b``")


if __name__ == "__main__":
    unittest.main()
