"""The whole build, from the vocabulary to the written tables, and the command line."""

import argparse

from . import __doc__ as PACKAGE_DOC
from .crossval import cross_validate, print_cross_validation
from .essentials import required_chords
from .followups import build_next_lists
from .leading import voice_led_chords
from .output import emit, report
from .recall import measure, print_report
from .pins import apply_next_pins, apply_pins, check_pins
from .selection import assign_names, select
from .voicings import generate_candidates


def build():
    """The table, built twice: the second time it must also hold the voicings that let the first
    table's chords move smoothly to their likeliest next chords (leading)."""
    candidates = generate_candidates()
    required = required_chords(candidates)
    first = build_table(candidates, required)
    for cid, c in sorted(voice_led_chords(first, candidates).items()):
        candidates[cid] = c
        required.setdefault(cid, c)
    return build_table(candidates, required)


def build_table(candidates, required):
    chosen = select(candidates, required)
    table = sorted((candidates[i] for i in chosen), key=lambda c: c["id"])
    table = apply_pins(table, candidates, set(required))
    assign_names(table)
    build_next_lists(table)
    apply_next_pins(table)
    check_pins(table, set(required))
    return table


def main(default_out):
    parser = argparse.ArgumentParser(description=PACKAGE_DOC.split("\n")[0])
    parser.add_argument("--out", default=default_out)
    parser.add_argument("--report", action="store_true", help="print the table's shape")
    parser.add_argument("--recall", action="store_true",
                        help="print how often the lists hold the next chord of real songs")
    parser.add_argument("--cross-validate", action="store_true",
                        help="print the recall on songs held out of the fitting, fold by fold")
    args = parser.parse_args()
    table = build()
    emit(table, args.out)
    if args.report:
        report(table)
    if args.recall:
        print_report(measure(table))
    if args.cross_validate:
        print_cross_validation(cross_validate(table), sum(len(c["next"]) for c in table) / len(table))
