"""Shared set-up of the asset checks: arguments, the catalogue, a tiny check collector."""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from florbin_art import catalog  # noqa: E402,F401


def arguments():
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", required=True, help="the baked resource root")
    ap.add_argument("--source", required=True, help="the project's source root")
    return ap.parse_args()


class Checks:
    """Collects failures so one run reports all of them; prints an 'N passed, N failed' line."""

    def __init__(self, name):
        self.name = name
        self.passed = 0
        self.failures = []

    def check(self, ok, message):
        if ok:
            self.passed += 1
        else:
            self.failures.append(message)
        return ok

    def finish(self):
        for f in self.failures[:60]:
            print("FAIL:", f)
        if len(self.failures) > 60:
            print("... and %d more" % (len(self.failures) - 60))
        print("%s: %d passed, %d failed" % (self.name, self.passed, len(self.failures)))
        sys.exit(1 if self.failures else 0)
