"""Song-level cross-validation: how well the lists hold the chord changes of songs the table was
not fitted on.

The songs (songs.read_song_changes) are dealt into FOLDS folds by their order. For each fold the
table is built fitted on the other folds' songs (songs.fitted_on) and its recall (recall.measure)
taken on the fold's own songs, the held-out songs, and on the songs it was fitted on. The held-out
recalls of all folds, weighted by their changes, are the cross-validated recall; beside it the
fitting recall of the folds and that of the shipped table (fitted on every song, measured on them).
The weak qualities are those that learn from a few songs' habits.
"""

import multiprocessing

from .recall import measure
from .songs import fitted_on, read_song_changes, summed

FOLDS = 5
WEAK_QUALITIES = ("6", "M9", "m6", "sus2", "add9", "m7")


def folds(songs):
    numbers = sorted(songs)
    return [[n for i, n in enumerate(numbers) if i % FOLDS == k] for k in range(FOLDS)]


def fold_figures(k):
    """(held-out figures, fitting figures) of fold k."""
    from .build import build   # build imports this module's command
    songs = read_song_changes()
    held = set(folds(songs)[k])
    fitting = {n: changes for n, changes in songs.items() if n not in held}
    with fitted_on(fitting):
        table = build()
    return (measure(table, summed(songs[n] for n in sorted(held))),
            measure(table, summed(changes for _n, changes in sorted(fitting.items()))))


def pooled(figures):
    recalled, weights = {}, {}
    for f in figures:
        for q, w in f["weights"].items():
            weights[q] = weights.get(q, 0.0) + w
            recalled[q] = recalled.get(q, 0.0) + f["recalled"].get(q, 0.0)
    total = sum(weights.values())
    return dict(recall=sum(recalled.values()) / total,
                per_quality={q: recalled[q] / weights[q] for q in weights})


def cross_validate(shipped_table):
    with multiprocessing.get_context("fork").Pool(FOLDS) as pool:
        results = pool.map(fold_figures, range(FOLDS))
    return dict(held_out=pooled([held for held, _fit in results]),
                fitting=pooled([fit for _held, fit in results]),
                shipped=measure(shipped_table))


def print_cross_validation(figures, list_length):
    print("song-level %d-fold cross-validation, mean list length %.2f" % (FOLDS, list_length))
    print("    %-10s %9s %9s %9s" % ("", "held out", "fitting", "shipped"))
    for label, get in [("all", lambda f: f["recall"])] + \
            [(q, lambda f, q=q: f["per_quality"].get(q, 0.0)) for q in WEAK_QUALITIES]:
        print("    %-10s %8.1f%% %8.1f%% %8.1f%%" % (label, 100 * get(figures["held_out"]),
                                                  100 * get(figures["fitting"]), 100 * get(figures["shipped"])))
