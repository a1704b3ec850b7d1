"""The chord vocabulary: qualities, basses, names and identifiers.

Every chord is a root, a quality (a set of intervals above the root, grouped into
six categories) and a bass. The bass is the root (root position), another chord tone (an
inversion), or one of the slash basses of pop and R&B writing: the whole step above the root
("F/G", "Fsus4/G": the dominant eleventh sound), the fourth above a minor seventh ("Cm7/F":
F9sus4), the whole step below ("C/A#", the descending bass line), the major seventh below
("C/B", the passing bass). The diminished triad and the half-diminished seventh also take their
diminished fifth in the bass ("Cm-5/F#"), so every inversion of them has a name.

Naming rule. One set of notes can often be read several ways; it takes the reading with the
best score (voicings.voicing_score): the commoner quality, a reading from the bass (root
position) counting about 1.5 times (e^0.4) against an inversion or a slash chord. So C E G A
over C is "C6", not "Am7/C" (the sixth chord is about as common as the minor seventh), while
F C D# G A# stays "Cm7/F" (the slash spelling is far commoner than F9sus4), and A C D# G is
"Am7-5" over A but "Cm6" over C. The diminished seventh is symmetric, so the same notes could
carry four names: it is spelled from its bass, so every diminished seventh is in root position
("Bdim7" for B D F G#, whatever the hand's order). The augmented triad is symmetric too: among
its equal readings the one whose hand starts on the root wins.
"""

NOTE_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
KEYS = ["Cn", "Cs", "Dn", "Ds", "En", "Fn", "Fs", "Gn", "Gs", "An", "As", "Bn"]
CATEGORY_NAMES = ["Maj", "Min", "Sus", "Dim", "Aug", "F05"]
E_MAJ, E_MIN, E_SUS, E_DIM, E_AUG, E_F05 = range(6)

MIN_NN1, MAX_NN1 = 27, 80
MIN_NN2, MAX_NN2 = 48, 84
MAX_NOTE = 94
MAX_NEXT = 45
MAX_GROUP = 68
MAX_VOICINGS_PER_NAME = 45
MAX_NAME_LENGTH = 14


# Qualities: (category, quality string, intervals above the root, transition class, popularity).
# Transition classes are those of the corpus figures: maj, min, dom7, min7, maj7, sus (dim and aug
# chords behave like dominants). Popularity is the relative use of the quality in pop, R&B, house.
QUALITIES = [
    (E_MAJ, "", (0, 4, 7), "maj", 1.00),
    (E_MAJ, "M7", (0, 4, 7, 11), "maj7", 0.80),
    (E_MAJ, "add9", (0, 4, 7, 14), "maj", 0.75),
    (E_MAJ, "69", (0, 4, 7, 9, 14), "maj", 0.40),
    (E_MAJ, "7", (0, 4, 7, 10), "dom7", 0.80),
    (E_MAJ, "M9", (0, 4, 7, 11, 14), "maj7", 0.60),
    (E_MAJ, "add4", (0, 4, 5, 7), "maj", 0.30),
    (E_MAJ, "6", (0, 4, 7, 9), "maj", 0.65),
    (E_MAJ, "M9(omit5)", (0, 4, 11, 14), "maj7", 0.45),
    (E_MAJ, "5", (0, 7), "maj", 0.30),
    (E_MAJ, "M7(omit3)", (0, 7, 11), "maj7", 0.30),
    (E_MAJ, "7(omit5)", (0, 4, 10), "dom7", 0.35),
    (E_MAJ, "(-9)", (0, 4, 7, 13), "dom7", 0.12),
    (E_MAJ, "9", (0, 4, 7, 10, 14), "dom7", 0.55),
    (E_MAJ, "M7(+11)", (0, 4, 7, 11, 18), "maj7", 0.20),
    (E_MAJ, "M9(omit3)", (0, 7, 11, 14), "maj7", 0.10),
    (E_MIN, "m", (0, 3, 7), "min", 1.00),
    (E_MIN, "m11", (0, 3, 7, 10, 14, 17), "min7", 0.45),
    (E_MIN, "m7", (0, 3, 7, 10), "min7", 0.90),
    (E_MIN, "m6", (0, 3, 7, 9), "min", 0.35),
    (E_MIN, "m9", (0, 3, 7, 10, 14), "min7", 0.65),
    (E_MIN, "m7(11)", (0, 3, 7, 10, 17), "min7", 0.45),
    (E_MIN, "m(-9)", (0, 3, 7, 13), "min", 0.08),
    (E_MIN, "m-5", (0, 3, 6), "dom7", 0.20),
    (E_MIN, "m9(omit5)", (0, 3, 10, 14), "min7", 0.45),
    (E_MIN, "mM7", (0, 3, 7, 11), "min", 0.18),
    (E_MIN, "m(11)", (0, 3, 7, 17), "min", 0.30),
    (E_MIN, "m(add9)", (0, 3, 7, 14), "min", 0.50),
    (E_MIN, "m7-5", (0, 3, 6, 10), "min7", 0.30),
    (E_SUS, "7sus4", (0, 5, 7, 10), "sus", 0.70),
    (E_SUS, "sus4", (0, 5, 7), "sus", 0.80),
    (E_SUS, "sus2", (0, 2, 7), "sus", 0.65),
    (E_SUS, "M7sus4", (0, 5, 7, 11), "sus", 0.25),
    (E_SUS, "7sus4-5", (0, 5, 6, 10), "sus", 0.08),
    (E_SUS, "sus4-5", (0, 5, 6), "sus", 0.10),
    (E_SUS, "9sus4", (0, 5, 7, 10, 14), "sus", 0.50),
    (E_SUS, "7sus4(-9)", (0, 5, 7, 10, 13), "sus", 0.05),
    (E_DIM, "dim7", (0, 3, 6, 9), "dom7", 0.40),
    (E_AUG, "7+5", (0, 4, 8, 10), "dom7", 0.35),
    (E_AUG, "9+5", (0, 4, 8, 10, 14), "dom7", 0.20),
    (E_AUG, "+5", (0, 4, 8), "dom7", 0.35),
    (E_AUG, "(-13)", (0, 4, 7, 8), "dom7", 0.12),
    (E_AUG, "7+5(+9)", (0, 4, 8, 10, 15), "dom7", 0.05),
    (E_F05, "M7-5", (0, 4, 6, 11), "maj7", 0.25),
    (E_F05, "-5", (0, 4, 6), "maj", 0.20),
]

# Colours that only some factory chordsets use: they name those chords when played, and the
# generator offers no voicings of their own.
NAMING_ONLY_QUALITIES = ("M9(omit3)", "7sus4(-9)", "7+5(+9)")

# Slash basses (semitones above the root) allowed per quality besides the chord's own tones.
SLASH_BASSES = {
    "": (2, 10, 11),
    "add9": (2,),
    "add4": (2,),
    "M7": (2,),
    "M9": (2,),
    "m": (5, 2),
    "m7": (5, 2),
    "m9": (5,),
    "m7(11)": (5,),
    "sus4": (2,),
    "sus2": (10,),
    "7sus4": (2,),
    "sus4-5": (2,),
    "-5": (2,),
    "M7-5": (2,),
}
# Chord tones that make a usable inversion in the bass (intervals above the root mod 12).
INVERSION_TONES = {3, 4, 7, 10, 11}
# Qualities built on a diminished fifth, which may also stand in the bass.
DIMINISHED_FIFTH_QUALITIES = ("m-5", "m7-5")
DIMINISHED_FIFTH = 6


def pitch_name(pc):
    return NOTE_NAMES[pc % 12]


def destination_kind(qi):
    """What a next chord is, for ranking: its transition class, with the diminished and augmented
    chords apart (they act as dominants but are a different sound)."""
    if QUALITIES[qi][0] == E_DIM or QUALITIES[qi][1] in DIMINISHED_FIFTH_QUALITIES:
        return "dim"
    if QUALITIES[qi][0] == E_AUG:
        return "aug"
    return QUALITIES[qi][3]


def chord_names():
    """Every (root, quality index, bass pc) of the vocabulary."""
    names = []
    for qi, (cat, quality, intervals, _cls, _pop) in enumerate(QUALITIES):
        tones = sorted(set(i % 12 for i in intervals))
        basses = []
        if cat != E_F05:
            basses.append(0)
        for t in tones:
            if cat == E_DIM:
                break   # spelled from its bass: root position only
            if t in INVERSION_TONES and (cat != E_F05 or t in (4, 11)):
                basses.append(t)
            elif t == DIMINISHED_FIFTH and quality in DIMINISHED_FIFTH_QUALITIES:
                basses.append(t)
        for b in SLASH_BASSES.get(quality, ()):
            if b not in basses:
                basses.append(b)
        for root in range(12):
            for b in basses:
                names.append((root, qi, (root + b) % 12))
    return names


def pack(notes):
    cid = 0
    for i, n in enumerate(notes):
        cid |= n << (48 - 8 * i)
    return cid


def unpack(cid):
    notes = []
    for i in range(6):
        n = (cid >> (48 - 8 * i)) & 0xFF
        if n == 0:
            break
        notes.append(n)
    return tuple(notes)


def parse_name(base):
    """(root, quality index, bass pc) of a name without its voicing number."""
    root_name = base[:2] if len(base) > 1 and base[1] == "#" else base[:1]
    rest = base[len(root_name):]
    quality, _, bass_name = rest.partition("/")
    root = NOTE_NAMES.index(root_name)
    qi = [q[1] for q in QUALITIES].index(quality)
    bass = NOTE_NAMES.index(bass_name) if bass_name else root
    return root, qi, bass
