#!/usr/bin/python3
"""The rule of a replay's expect lines: whole events, and only from the first input on."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import expect_lines  # noqa: E402

TRACE = """0.000 scene Home
0.033 set Tibos_LastStartAt 12221000
1.050 effect sounds/touches/menu-selection-2.mp3
1.200 effect sounds/punch_pain_04.mp3
30.100 set SwipeMe_BestResult_GotPoint 1700
34.000 host openShare "/data/sdcard/RescueMe_CaptureScreen.jpg"
"""


def replay(*expects, inputs="1.00 down 10 10\n1.05 up 10 10\n"):
    return "".join(f"# expect: {e}\n" for e in expects) + "0.50 shot a.png\n" + inputs


class ExpectLines(unittest.TestCase):
    def test_cases(self):
        # (expected text, met?)
        cases = [
            ("effect sounds/touches/menu-selection-2.mp3", True),
            ("set SwipeMe_BestResult_GotPoint 1700", True),
            # a part of a value, of a path or of a word is not the event
            ("set SwipeMe_BestResult_GotPoint 170", False),
            ("effect sounds/punch_pain_", False),
            ("touches/menu-selection-2.mp3", False),
            ("host openShare", False),
            # a star stands for what the game drew at random, within the whole event
            ("effect sounds/punch_pain_*.mp3", True),
            ('host openShare "*/sdcard/RescueMe_CaptureScreen.jpg"', True),
            ("set SwipeMe_BestResult_GotPoint 17*", True),
            ("set SwipeMe_BestResult_GotPoint 18*", False),
            ("effect sounds/laugh_*.mp3", False),
            # what the game did before the first input does not count
            ("set Tibos_LastStartAt 12221000", False),
            ("scene Home", False),
            # other characters are taken as they are
            ("effect sounds/touches/menu.selection-2.mp3", False),
            # (blanks at the end of the header line are not part of its text)
            ("effect sounds/touches/menu-selection-2.mp3 ", True),
        ]
        for expected, should_meet in cases:
            with self.subTest(expected=expected):
                self.assertEqual(expect_lines.unmet(replay(expected), TRACE) == [], should_meet)

    def test_the_first_input_is_the_first_line_that_is_not_a_shot(self):
        text = "# expect: x\n\n# a comment\n0.2 shot a.png\n0.4 shot b.png\n0.95 key Left\n2 down 1 1\n"
        self.assertEqual(expect_lines.first_input(text), 0.95)
        self.assertIsNone(expect_lines.first_input("# expect: x\n0.2 shot a.png\n"))

    def test_an_event_at_the_time_of_the_first_input_counts(self):
        early = replay("effect sounds/touches/menu-selection-2.mp3", inputs="1.05 down 1 1\n")
        self.assertEqual(expect_lines.unmet(early, TRACE), [])
        late = replay("effect sounds/touches/menu-selection-2.mp3", inputs="1.0501 down 1 1\n")
        self.assertEqual(expect_lines.unmet(late, TRACE), [])
        later = replay("effect sounds/touches/menu-selection-2.mp3", inputs="1.06 down 1 1\n")
        self.assertEqual(len(expect_lines.unmet(later, TRACE)), 1)

    def test_expect_lines_without_input_fail(self):
        self.assertEqual(
            expect_lines.unmet("# expect: scene Home\n0.5 shot a.png\n", TRACE),
            ["it has expect lines but no input line for them to follow"],
        )
        self.assertEqual(expect_lines.unmet("0.5 shot a.png\n", TRACE), [])

    def test_the_message_says_why(self):
        (before,) = expect_lines.unmet(replay("set Tibos_LastStartAt 12221000"), TRACE)
        self.assertIn("before the first input at 1 s", before)
        (alike,) = expect_lines.unmet(replay("set SwipeMe_BestResult_GotPoint 170"), TRACE)
        self.assertIn('"set SwipeMe_BestResult_GotPoint 1700"', alike)


if __name__ == "__main__":
    unittest.main()
