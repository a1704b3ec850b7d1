#!/usr/bin/env python3
"""Generates the constant chord tables (src/chords/data/*) of the plug-in.

    python3 tools/generate_chord_tables.py [--out DIR] [--report] [--recall]

The generator itself is the chordgen package beside this script.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True   # keep the source tree free of __pycache__ folders

from chordgen.build import main  # noqa: E402

if __name__ == "__main__":
    main(os.path.join(HERE, "..", "src", "chords", "data"))
