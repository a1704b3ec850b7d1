"""Chord changes of real songs: how often each quality moves to each next chord.

data/chord-changes-billboard.tsv counts the chord changes of 390 songs of the McGill Billboard
annotations (public domain), in this project's quality names: from-quality, root interval up in
semitones, to-quality, count. data/chord-changes-billboard-by-song.tsv holds the same changes song
by song (song number first; its sums are the first file), for fitting with song-level cross-
validation (crossval).

The table is fitted on the songs fitting_songs() returns: all of them, or those fitted_on sets.
A song that loops a change counts it with diminishing weight (SONG_HABIT_DAMPING), so that the
rare qualities learn what many songs do with them rather than one song's habit.
"""

import contextlib
import os
from collections import defaultdict

from .vocabulary import QUALITIES, destination_kind

CHANGES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data",
                            "chord-changes-billboard.tsv")
# A quality's own changes count as this many changes of its family's before they speak alone: the
# rare qualities borrow their moves from the common ones of their family (m9 from m7 and m11).
# With the damping below, both chosen by cross-validation (crossval).
FAMILY_PRIOR_CHANGES = 10.0
# A change a song makes n times counts n ** SONG_HABIT_DAMPING times.
SONG_HABIT_DAMPING = 0.5


SONGS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data",
                          "chord-changes-billboard-by-song.tsv")
_fitted = None


def read_song_changes(path=SONGS_FILE):
    """{song number: [(from quality, interval up, to quality, count)]}."""
    songs = defaultdict(list)
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if not line.startswith("#")]
    for line in lines[1:]:
        if line:
            song, q_from, interval, q_to, count = line.split("\t")
            songs[int(song)].append((q_from, int(interval), q_to, int(count)))
    return dict(songs)


def summed(change_lists):
    """The changes of several songs added up, in a fixed order."""
    counts = defaultdict(int)
    for changes in change_lists:
        for q_from, interval, q_to, count in changes:
            counts[(q_from, interval, q_to)] += count
    return [key + (count,) for key, count in sorted(counts.items())]


@contextlib.contextmanager
def fitted_on(songs):
    """Fits what is built inside the block on these songs ({number: changes}) instead of all."""
    global _fitted
    previous, _fitted = _fitted, songs
    try:
        yield
    finally:
        _fitted = previous


def fitting_songs():
    return read_song_changes() if _fitted is None else _fitted


def fitting_changes():
    return summed(changes for _n, changes in sorted(fitting_songs().items()))


def damped_changes():
    """The fitting songs' changes summed, each song's repeats damped (SONG_HABIT_DAMPING)."""
    counts = defaultdict(float)
    for _n, changes in sorted(fitting_songs().items()):
        for q_from, interval, q_to, count in changes:
            counts[(q_from, interval, q_to)] += count ** SONG_HABIT_DAMPING
    return [key + (count,) for key, count in sorted(counts.items())]


def read_changes(path=CHANGES_FILE):
    """[(from quality, interval up, to quality, count)], comments and the header skipped."""
    changes = []
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if not line.startswith("#")]
    for line in lines[1:]:
        if line:
            q_from, interval, q_to, count = line.split("\t")
            changes.append((q_from, int(interval), q_to, int(count)))
    return changes


def quality_index(quality):
    return [q[1] for q in QUALITIES].index(quality)


def normalised(weights):
    total = sum(weights.values())
    return {k: v / total for k, v in weights.items()} if total else {}


def song_table(changes=None):
    """For each quality of the current chord: dict (root interval, quality) -> probability in
    real songs, the quality's own changes blended with those of its family."""
    changes = damped_changes() if changes is None else changes
    own = defaultdict(lambda: defaultdict(float))
    family = defaultdict(lambda: defaultdict(float))
    for q_from, interval, q_to, count in changes:
        qx, qy = quality_index(q_from), quality_index(q_to)
        own[qx][(interval, qy)] += count
        family[destination_kind(qx)][(interval, qy)] += count
    result = []
    for qx in range(len(QUALITIES)):
        prior = normalised(family[destination_kind(qx)])
        seen = sum(own[qx].values())
        moves = defaultdict(float)
        for key, p in prior.items():
            moves[key] += FAMILY_PRIOR_CHANGES * p
        for key, count in own[qx].items():
            moves[key] += count
        result.append({k: v / (seen + FAMILY_PRIOR_CHANGES) for k, v in moves.items()}
                      if moves else {})
    return result


def song_shares(changes=None):
    """For each quality: its share of the chords that songs move from."""
    changes = fitting_changes() if changes is None else changes
    counts = defaultdict(float)
    for q_from, _interval, _q_to, count in changes:
        counts[quality_index(q_from)] += count
    total = sum(counts.values())
    return [counts[qi] / total for qi in range(len(QUALITIES))]
