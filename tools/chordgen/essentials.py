"""Chords the table must hold: every chord of the factory chordsets, and every close-position
voicing of the chords a musician plays first.

The plug-in ships eighteen chordsets (FACTORY_CHORDSETS, the same notes as
src/model/FactoryChordsets.cpp), and a musician's first chords are triads and sevenths in close
position (CLOSE_QUALITIES: root position and every inversion, see close_shapes, the lowest note
anywhere in CLOSE_BASS_RANGE, so shifting them by an octave or a semitone within that range
keeps them table chords: the chromatic factory rows, for one, stay named an octave up). All of them must be named table chords with follow-ups.
A chord that the voicing generator already offers keeps that candidate; any other is read by the
vocabulary's naming rule (naming.read_chord: the best-scoring reading of its notes).
"""

from .naming import read_chord
from .pins import table_range
from .vocabulary import MAX_NN1, MAX_NN2, MAX_NOTE, MIN_NN1, MIN_NN2, QUALITIES, pack
from .voicings import stack_up


# Rows 2..6 of the library: one chord on every root from 48 to 60 (intervals above the root).
CHROMATIC_CHORDSETS = [("minor", (0, 3, 7)), ("Major", (0, 4, 7)), ("7th", (0, 4, 7, 10)),
                       ("min7", (0, 3, 7, 10)), ("Maj7", (0, 4, 7, 11))]
CHROMATIC_ROOTS = range(48, 61)
LISTED_CHORDSETS = [
    ('House', [
        (42, 53, 58, 61), (41, 48, 51, 56), (43, 50, 53, 58), (42, 56, 58, 61, 65),
        (41, 56, 61, 63), (36, 51, 56, 58), (42, 58, 61, 65, 68), (46, 56, 61, 63, 68),
        (43, 53, 58, 61, 65), (51, 54, 58, 61, 65), (49, 56, 59, 63, 66),
    ]),
    ('Pops', [
        (41, 51, 56, 60, 67), (46, 53, 56, 60, 63), (48, 55, 58, 62, 65), (48, 55, 58, 60, 64),
        (47, 54, 57, 61, 64), (49, 56, 59, 63, 66), (52, 59, 63, 66, 68), (49, 59, 63, 64, 68, 71),
        (54, 57, 61, 64, 68), (47, 57, 61, 64), (52, 59, 63, 68),
    ]),
    ('DnB', [
        (50, 60, 64, 65, 69), (57, 67, 71, 72, 76), (58, 65, 69, 72, 74), (55, 65, 69, 72),
        (47, 62, 65, 69), (43, 58, 62, 65, 69), (45, 59, 62, 67, 69), (45, 61, 65, 67, 72),
        (50, 60, 64, 67),
    ]),
    ("80's Synth Pop", [
        (56, 63, 67, 70, 72), (49, 63, 65, 68, 72), (51, 63, 65, 70), (51, 63, 67, 70),
        (48, 56, 58, 63), (49, 56, 60, 65), (51, 58, 63, 67), (53, 60, 63, 68),
    ]),
    ('Future Bass', [
        (51, 55, 58, 62, 65), (38, 54, 58, 60, 65), (55, 58, 62, 65, 69), (53, 63, 67, 68, 72),
        (51, 62, 67, 70), (38, 54, 58, 60, 65), (43, 53, 57, 58, 62), (42, 52, 56, 57, 61),
        (41, 51, 55, 56, 60), (53, 56, 60, 63, 67),
    ]),
    ('R&B', [
        (43, 53, 57, 58, 62), (50, 53, 57, 60, 65), (39, 50, 53, 55, 62), (34, 50, 53, 57, 60),
        (39, 50, 58, 62, 67), (34, 53, 57, 62, 65), (39, 50, 55, 58, 67), (38, 48, 50, 54, 60),
    ]),
    ('Rock', [
        (36, 48, 52, 55), (35, 54, 57, 62), (40, 52, 55, 59), (38, 57, 62, 66), (36, 55, 60, 64),
        (35, 54, 59, 62), (40, 50, 55, 59), (38, 54, 57, 62), (40, 50, 52, 57, 59),
    ]),
    ('Soft Rock', [
        (45, 56, 59, 61, 64, 68), (44, 54, 59, 63, 66), (45, 52, 59, 61, 68), (44, 52, 59, 66, 71),
        (45, 59, 68, 76), (44, 59, 64, 66, 71), (42, 57, 59, 64), (47, 57, 60, 64, 66),
        (40, 51, 54, 56, 59),
    ]),
    ('Future Pop', [
        (58, 60, 63, 67), (56, 60, 63, 67), (51, 58, 62, 65, 70), (56, 58, 60, 63, 67),
        (55, 63, 65, 70), (53, 63, 68, 70, 75), (46, 56, 63, 65, 70),
    ]),
    ('Piano Rock', [
        (56, 60, 63, 67), (55, 62, 65, 70), (60, 63, 67, 70), (53, 63, 68, 72),
        (53, 63, 67, 68, 72, 75), (55, 65, 70, 72, 74, 77), (48, 65, 70, 74), (56, 70, 72, 75, 79),
    ]),
    ('Oldschool Rave', [
        (43, 58, 62, 65), (51, 61, 66, 70), (41, 60, 63, 68), (48, 63, 67, 70), (43, 62, 65, 70),
        (51, 54, 58, 61), (53, 56, 60, 63),
    ]),
    ('Emotional', [
        (46, 56, 60, 63), (46, 56, 60, 61, 65, 68), (46, 49, 53, 56, 60, 63), (42, 56, 58, 61, 65),
        (42, 53, 56, 58, 61), (41, 51, 56, 60, 68), (41, 51, 56, 60, 63), (39, 49, 54, 58, 61),
        (34, 51, 56, 60), (39, 49, 54, 58, 61), (54, 57, 60, 63),
    ]),
    ('Horror', [
        (67, 70, 73, 76), (68, 71, 74, 77), (62, 65, 69, 73), (71, 74, 77, 80), (74, 77, 80, 83),
        (74, 76, 77, 81), (70, 72, 73, 77),
    ]),
]
FACTORY_CHORDSETS = LISTED_CHORDSETS[:1] \
    + [(name, [tuple(root + i for i in intervals) for root in CHROMATIC_ROOTS])
       for name, intervals in CHROMATIC_CHORDSETS] + LISTED_CHORDSETS[1:]

# The qualities of a musician's first chords: triads, suspended triads, sevenths, sixths, add9
# ("m-5" is the diminished triad, "+5" the augmented one, "m7-5" the half-diminished seventh).
CLOSE_QUALITIES = ["", "m", "m-5", "+5", "sus4", "sus2", "7", "m7", "M7", "m7-5", "dim7", "6", "m6",
                   "add9"]
CLOSE_BASS_RANGE = range(48, 77)   # two octaves and a third from the chromatic rows' lowest root


def close_shapes(intervals):
    """The close-position shapes (offsets from the lowest note) of a chord: root position and
    every inversion, both as the chord is spelled (C E G D for Cadd9, each inversion taking the
    lowest note up by octaves to above the highest: E G D C, G D C E, D C E G) and with every
    chord tone stacked as near above the last as it goes (C D E G, D E G C, E G C D, G C D E).
    For chords within an octave the two are the same."""
    shapes = []
    spelled = sorted(intervals)
    for _ in spelled:
        shapes.append(tuple(n - spelled[0] for n in spelled))
        raised = spelled[0] + 12 * ((spelled[-1] - spelled[0]) // 12 + 1)
        spelled = spelled[1:] + [raised]
    pcs = sorted(set(i % 12 for i in intervals))
    for i in range(len(pcs)):
        rotation = pcs[i:] + pcs[:i]
        notes = stack_up(rotation, rotation[0])
        shapes.append(tuple(n - notes[0] for n in notes))
    return sorted(set(shapes))


def close_voicings():
    """Every close-position voicing of CLOSE_QUALITIES with its lowest note in CLOSE_BASS_RANGE
    and its second and highest notes within the table's ranges (MAX_NN2, MAX_NOTE):
    [(quality, notes)]."""
    intervals = {q[1]: q[2] for q in QUALITIES}
    return [(quality, tuple(bass + x for x in shape)) for quality in CLOSE_QUALITIES
            for shape in close_shapes(intervals[quality]) for bass in CLOSE_BASS_RANGE
            if bass + shape[1] <= MAX_NN2 and bass + shape[-1] <= MAX_NOTE]


def factory_chords():
    return [notes for _name, chords in FACTORY_CHORDSETS for notes in chords]


def required_chords(candidates):
    """id -> candidate of every chord the table must hold; chords the generator did not offer
    are read by the naming rule and added to the candidates."""
    required = {}
    for notes in factory_chords() + [notes for _q, notes in close_voicings()]:
        cid = pack(notes)
        assert table_range(cid) and MIN_NN1 <= notes[0] <= MAX_NN1 \
            and MIN_NN2 <= notes[1] <= MAX_NN2 and notes[-1] <= MAX_NOTE, ("outside the table", notes)
        if cid not in candidates:
            c = read_chord(notes)
            assert c is not None, ("no name in the vocabulary", notes)
            candidates[cid] = c
        required[cid] = candidates[cid]
    return required
