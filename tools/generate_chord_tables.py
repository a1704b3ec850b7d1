#!/usr/bin/env python3
"""Generates the constant chord tables (src/chords/data/*) of the plug-in.

    python3 tools/generate_chord_tables.py [--out DIR] [--report]

Deterministic: no randomness, no clock, no hash-order dependence; the same input always gives
byte-identical files. Standard library only.

The table is built in five steps.

1. Vocabulary. Every chord is a root, a quality (a set of intervals above the root, grouped into
   six categories) and a bass. The bass is the root (root position), another chord tone (an
   inversion), or one of the slash basses of pop and R&B writing: the whole step above the root
   ("F/G", "Fsus4/G": the dominant eleventh sound), the fourth above a minor seventh ("Cm7/F":
   F9sus4), the whole step below ("C/A#", the descending bass line), the major seventh below
   ("C/B", the passing bass). The diminished seventh is symmetric, so the same notes could carry
   four names: it is spelled from the hand's lowest note, which makes most diminished voicings
   inversions ("Bdim7/D") and the root-position ones those with the bass doubled in the hand.

2. Voicings. For each chord and bass register, upper structures are built from the chord tones
   as a keyboard player would lay them out: close position in every rotation, drop-2, open triads
   and triads with the lowest upper note doubled on top. A low bass (27..47) carries an upper
   structure that starts in C3..E4 (48..64); a higher bass (48..80) takes the upper structure
   above it, from right on top of it to a tenth above, the bass tone usually not repeated. Every
   voicing gets a musicality score (see voicing_score): muddy close intervals low down, minor
   seconds inside the upper structure, a hole between bass and hand, very wide or very high
   voicings cost points; common qualities gain.

3. Selection. Candidates are taken best-first per category and bass kind (root position or slash)
   to quotas that give the table its intended balance (a pop/house palette: mostly major and minor
   colours, a good stock of suspended chords, few diminished and augmented ones). Within a quota
   names compete through their best remaining voicing, and every voicing a name already has makes
   its next one cost NAME_SPREAD per doubling, as do its voicings over the same bass note
   (REGISTER_SPREAD) and the chords of the same two-note group (GROUP_SPREAD): the everyday chords
   get many voicings, the colours a few each, every chord is playable in every register, and the
   hand positions over a bass are all used. Each bass note and each note count carries about its
   share of the records (row_target, NOTE_COUNT_TARGETS), the part of the table below the fixed
   position 4000 is filled exactly, at most 45 voicings per name, 60 chords per two-note group
   (room for the fixed chords), and names of at most 14 characters.

4. Follow-ups. A list is built from musical moves, then voiced.
   a. Harmony (harmonic_table). The probability of a next chord (root interval, quality) given
      the current quality blends a functional model with the Billboard root-motion shares (+5
      29.0%, +7 22.5%, +2 15.9%, +10 11.9%, ...). Functional model: the current chord plays a
      function of a major key (minor keys through their relative major, so the aeolian
      i-VI-III-VII loop is vi-IV-I-V and the harmonic-minor V is III) with the corpus function
      priors and fits of its quality (a minor seventh is a ii, iii or vi; a dominant seventh a V
      or secondary dominant); function-to-function transitions carry the corpus figures. The next
      function fixes the next chord's triad; the corpus quality-transition matrix (dom7 -> dom7
      26.5%, min7 -> dom7 15.8%, maj7 -> min7 30%, ...) only chooses among the classes that can
      play it, so I -> vi stays a minor chord instead of being diluted by maj -> maj 67.5%.
      Colour continuity (colour_keep): seventh chords tend to seventh chords, ninths to ninths;
      each step of colour level (triad / seventh or added tone / ninth or eleventh) changed costs
      a factor COLOUR_KEEP, and a major or minor seventh chord keeps its seventh (SEVENTH_KEEP);
      a dominant's seventh resolves instead, so V7 -> i stays a plain minor chord. After a colour
      seventh chord, and after a dominant seventh except on its resolution to a minor tonic (V7 ->
      i stays plain), the next function comes as its diatonic seventh (DIATONIC_SEVENTH: IM7,
      IVM7, V7, iim7, iiim7, vim7, secondary dominants as 7). This is what makes Dm7 -> G7 ->
      CM7, Dm9 -> G9 -> CM9, Am7 -> FM7 and the seventh-chord IVM7 -> V7 -> iiim7 -> vim7 come out
      (V -> iii, the dominant moving to a tonic substitute as to vi, has its own weight). The
      minor key's half cadence bVI -> V (the last step of the Andalusian i-bVII-bVI-V, IV -> III
      in the model) carries the weight of the minor-key songs, so F -> E follows in A minor as
      G -> F and Am -> G do.
   b. Destinations (destination_table). The probabilities are summed per destination (root
      interval, kind: maj, min, dom7, min7, maj7, sus, dim, aug); each destination offers its
      likeliest quality, keeping the current quality (the hand's shape) gladly
      (SAME_QUALITY_BONUS). Variety: each further destination of a kind already offered counts
      DESTINATION_VARIETY times less, so a list offers different moves rather than one colour on
      many roots; likewise each further colour of one next triad (C, C7, CM7 after a G7) counts
      ROOT_VARIETY times less, so a dominant's list holds its deceptive and mediant moves
      besides the colours of its resolution.
   c. Voicing (harmonic_moves). The DESTINATIONS_KEPT best destinations (more for plain triads
      and dominant sevenths, which do not plane) get their nearest voicing in root position or
      an inversion: best log(bass weight) - VOICE_LEADING_COST * distance, the distance being
      the voice-leading distance (bass moved separately, upper voices under the cheapest
      monotone assignment), among the voicings in the same register (bass within a fifth, upper
      structures overlapping; twice that when nothing is nearer). One slash chord whose bass walks by step is added.
   d. Planing (planing_moves). A coloured chord (seventh, added tone, ninth, sus; not a dominant
      seventh, whose places go to its resolutions) also glides in parallel, house style: the
      same chord a tone down or up, a minor third up or down, a fourth up or down, by
      preference, PLANING_KEEP of them, skipping roots the harmony already offers, each in the
      voicing nearest to the exact parallel shift; where the table has no such voicing in the
      chord's register (a maj7 a tone down over a low E), the next register out is searched, as
      for the harmony.
   e. The same chord over another bass (a walking bass under a held chord), the nearest one.
   A list holds at most 45 chords (about 13 on average); "ranked" keeps the order of preference.

5. Pinned facts. A few rows of the table are fixed because callers and users rely on them
   (positions, names, follow-ups of particular chords); they are enforced at the end (see the
   PINNED_* lists), touching only the rows concerned.
"""

import argparse
import functools
import heapq
import math
import os
import sys
from collections import defaultdict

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

# ------------------------------------------------------------------------------------------------
# Vocabulary: (category, quality string, intervals above the root, transition class, popularity).
# Transition classes are those of the corpus figures: maj, min, dom7, min7, maj7, sus (dim and aug
# chords behave like dominants). Popularity is the relative use of the quality in pop, R&B, house.
# ------------------------------------------------------------------------------------------------
QUALITIES = [
    (E_MAJ, "", (0, 4, 7), "maj", 1.00),
    (E_MAJ, "M7", (0, 4, 7, 11), "maj7", 0.80),
    (E_MAJ, "add9", (0, 4, 7, 14), "maj", 0.75),
    (E_MAJ, "69", (0, 4, 7, 9, 14), "maj", 0.40),
    (E_MAJ, "7", (0, 4, 7, 10), "dom7", 0.80),
    (E_MAJ, "M9", (0, 4, 7, 11, 14), "maj7", 0.60),
    (E_MAJ, "add4", (0, 4, 5, 7), "maj", 0.30),
    (E_MAJ, "6", (0, 4, 7, 9), "maj", 0.45),
    (E_MAJ, "M9(omit5)", (0, 4, 11, 14), "maj7", 0.45),
    (E_MAJ, "5", (0, 7), "maj", 0.30),
    (E_MAJ, "M7(omit3)", (0, 7, 11), "maj7", 0.30),
    (E_MAJ, "7(omit5)", (0, 4, 10), "dom7", 0.35),
    (E_MAJ, "(-9)", (0, 4, 7, 13), "dom7", 0.12),
    (E_MAJ, "9", (0, 4, 7, 10, 14), "dom7", 0.55),
    (E_MAJ, "M7(+11)", (0, 4, 7, 11, 18), "maj7", 0.20),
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
    (E_SUS, "7sus4", (0, 5, 7, 10), "sus", 0.70),
    (E_SUS, "sus4", (0, 5, 7), "sus", 0.80),
    (E_SUS, "sus2", (0, 2, 7), "sus", 0.65),
    (E_SUS, "M7sus4", (0, 5, 7, 11), "sus", 0.25),
    (E_SUS, "7sus4-5", (0, 5, 6, 10), "sus", 0.08),
    (E_SUS, "sus4-5", (0, 5, 6), "sus", 0.10),
    (E_SUS, "9sus4", (0, 5, 7, 10, 14), "sus", 0.50),
    (E_DIM, "dim7", (0, 3, 6, 9), "dom7", 0.40),
    (E_AUG, "7+5", (0, 4, 8, 10), "dom7", 0.35),
    (E_AUG, "9+5", (0, 4, 8, 10, 14), "dom7", 0.20),
    (E_AUG, "+5", (0, 4, 8), "dom7", 0.35),
    (E_AUG, "(-13)", (0, 4, 7, 8), "dom7", 0.12),
    (E_F05, "M7-5", (0, 4, 6, 11), "maj7", 0.25),
    (E_F05, "-5", (0, 4, 6), "maj", 0.20),
]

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

# Quotas (records) per category and bass kind: root position / slash.
QUOTAS = {
    E_MAJ: (2500, 1600),
    E_MIN: (1310, 1400),
    E_SUS: (684, 1200),
    E_DIM: (30, 92),
    E_AUG: (310, 93),
    E_F05: (0, 279),
}
NOTE_COUNT_TARGETS = {3: 455, 4: 3579, 5: 4592, 6: 891}
LOW_BASS_HAND_TOP = 64   # over a bass below C3 the hand starts in C3..E4
HAND_GAP_MAX = 15        # over a higher bass the hand starts up to this far above it
COUNT_SLACK = 1.05       # a note count may carry this much more than its share
LOW_PART_RESERVE = 30    # room below position 4000 for the documented chords added afterwards
ROW_SLACK = 1.25    # a bass note may carry this much more than its share of the records


def pitch_name(pc):
    return NOTE_NAMES[pc % 12]


# ------------------------------------------------------------------------------------------------
# Voicings
# ------------------------------------------------------------------------------------------------
def stack_up(pcs, start_note):
    """Lays the pitch classes out ascending from start_note (whose class is pcs[0])."""
    notes = [start_note]
    for pc in pcs[1:]:
        n = notes[-1] + 1
        while n % 12 != pc:
            n += 1
        notes.append(n)
    return notes


def upper_shapes(pcs):
    """Upper-structure shapes (note lists starting at 0) over a set of pitch classes: close
    position in every rotation, drop-2 of four and five voices, open triads, and triads with the
    lowest note doubled on top."""
    pcs = sorted(set(pcs))
    shapes = set()
    for i in range(len(pcs)):
        rotation = pcs[i:] + pcs[:i]
        close = stack_up(rotation, rotation[0])
        base = close[0]
        close = [n - base for n in close]
        shapes.add(tuple(close))
        if len(close) >= 4:
            drop2 = sorted(close[:-2] + [close[-2] - 12] + close[-1:])
            shapes.add(tuple(n - drop2[0] for n in drop2))
        if len(close) == 3:
            spread = sorted([close[0], close[2], close[1] + 12])
            shapes.add(tuple(n - spread[0] for n in spread))
            shapes.add(tuple(close + [close[0] + 12]))
        if len(close) == 2:
            shapes.add(tuple(close + [close[0] + 12]))
    return sorted(shapes)


def chord_names():
    """Every (root, quality index, bass pc) of the vocabulary."""
    names = []
    for qi, (cat, quality, intervals, _cls, _pop) in enumerate(QUALITIES):
        tones = sorted(set(i % 12 for i in intervals))
        basses = []
        if cat != E_F05:
            basses.append(0)
        for t in tones:
            if t in INVERSION_TONES and (cat != E_F05 or t in (4, 11)):
                basses.append(t)
        for b in SLASH_BASSES.get(quality, ()):
            if b not in basses:
                basses.append(b)
        for root in range(12):
            for b in basses:
                names.append((root, qi, (root + b) % 12))
    return names


def voicing_score(notes, bass_is_root, qi):
    """Musicality of one voicing; higher is better."""
    score = math.log(QUALITIES[qi][4])
    bass = notes[0]
    upper = notes[1:]
    for a, b in zip(upper, upper[1:]):
        gap = b - a
        if gap == 1:
            score -= 0.9 if a >= 60 else 1.6
        elif gap == 2 and a < 55:
            score -= 0.4
        elif gap <= 4 and a < 50:
            score -= 0.5
    if bass >= 48 and upper[0] - bass <= 2:
        score -= 0.8
    if bass >= 48 and upper[0] - bass > 12:
        score -= 0.1 * (upper[0] - bass - 12)    # a hole between bass and hand
    if bass < 48 and upper[0] > 60:
        score -= 0.05 * (upper[0] - 60)          # the hand drifting up over a low bass
    span = upper[-1] - upper[0]
    if span > 19:
        score -= 0.15 * (span - 19)
    if upper[-1] > 88:
        score -= 0.1 * (upper[-1] - 88)
    if not bass_is_root:
        score -= 0.4   # a chord is read from its bass when that makes a name: Fm7(11), not A#9sus4/F
    return score


def generate_candidates():
    """All voicings of the vocabulary with their scores: dict id -> candidate."""
    candidates = {}
    for (root, qi, bass_pc) in chord_names():
        cat, quality, intervals, _cls, _pop = QUALITIES[qi]
        tones = sorted(set((root + i) % 12 for i in intervals))
        options = [tones]
        if bass_pc in tones and len(tones) >= 3:
            options.append([t for t in tones if t != bass_pc])
        name = pitch_name(root) + quality + ("" if bass_pc == root else "/" + pitch_name(bass_pc))
        # the hand shapes of each option with the pitch classes they may start on
        layouts = []
        for option in options:
            wanted = set(option)
            shapes = [shape for shape in upper_shapes(option) if len(shape) + 1 <= 6]
            layouts.append([(shape, {p for p in range(12)
                                     if set((p + x) % 12 for x in shape) == wanted})
                            for shape in shapes])
        for bass in range(MIN_NN1, MAX_NN1 + 1):
            if bass % 12 != bass_pc:
                continue
            for shapes in layouts:
                for shape, start_pcs in shapes:
                    if bass < 48:
                        low, high = MIN_NN2, LOW_BASS_HAND_TOP
                    else:
                        low, high = max(MIN_NN2, bass + 1), min(MAX_NN2, bass + HAND_GAP_MAX)
                    for start in range(low, high + 1):
                        if start % 12 not in start_pcs or start + shape[-1] > MAX_NOTE:
                            continue
                        notes = (bass,) + tuple(start + x for x in shape)
                        cid = pack(notes)
                        if cat == E_DIM and notes[1] % 12 != root:
                            # the diminished seventh is spelled from the hand's lowest note: over
                            # another bass tone it reads as an inversion ("Bdim7/D")
                            continue
                        score = voicing_score(notes, bass_pc == root, qi)
                        if cat == E_AUG and notes[1] % 12 == root:
                            # the augmented triad is named after the lowest upper note
                            score += 0.2
                        old = candidates.get(cid)
                        if old is None or score > old["score"]:
                            candidates[cid] = dict(id=cid, notes=notes, root=root, qi=qi, cat=cat,
                                                   bass_pc=bass_pc, base=name, score=score,
                                                   is_root=(bass_pc == root))
    return candidates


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


# ------------------------------------------------------------------------------------------------
# Selection
# ------------------------------------------------------------------------------------------------
def row_target(bass):
    """Records per bass note: an even spread over the range, the hand-voicing register (from E3
    up) a little denser than the low bass register."""
    if bass < 52:
        return 4000 / (52 - MIN_NN1)
    return 5517 / (MAX_NN1 + 1 - 52)


NAME_SPREAD = 0.1   # score cost per doubling of a name's voicings: spreads records over names
GROUP_SPREAD = 0.3  # the same for the chords sharing their two lowest notes
REGISTER_SPREAD = 0.3  # the same for a name's voicings over one bass note


def table_range(cid):
    """Whether a chord may sit in the open part of the table: the lowest rows hold only the few
    chords of the fixed first positions, and the last chord is alone in its group (so a chord
    above the top row resolves to it)."""
    first_open = pack(PINNED_POSITIONS[3][1])
    last = pack(LAST_CHORD)
    return first_open < cid <= last and (cid >> 40 != last >> 40 or cid == last)


def voicing_limit(base):
    """Voicings a name may have: at most MAX_VOICINGS_PER_NAME, and few enough that the numbered
    name stays within MAX_NAME_LENGTH characters."""
    room = MAX_NAME_LENGTH - len(base) - 2
    return 0 if room < 1 else min(MAX_VOICINGS_PER_NAME, 10 ** room - 1)


def select_round(buckets):
    """One best-first pass: per bucket, names compete through their best remaining voicing. Each
    voicing a name already has lowers the value of its next one (NAME_SPREAD), and so do the
    voicings it has over the same bass note (REGISTER_SPREAD) and the chords of the same two-note
    group (GROUP_SPREAD): the palette covers many chords with a few voicings each and the everyday
    chords with many, each playable in every register."""
    chosen = set()
    per_group = defaultdict(int)
    per_row = defaultdict(int)
    per_count = defaultdict(int)
    per_name = defaultdict(int)
    per_name_bass = defaultdict(int)
    # the records below the fixed position of the documented "Dadd4/E[4]" are counted exactly
    low_part_end = pack(PINNED_POSITIONS[4][1])
    low_part_size = PINNED_POSITIONS[4][0] - PINNED_POSITIONS[3][0] - 1 - LOW_PART_RESERVE
    in_low_part = 0

    def cost(c):
        """Value of taking c now (lower is better, as a heap key)."""
        return -c["score"] \
            + NAME_SPREAD * math.log2(1 + per_name[c["base"]]) \
            + REGISTER_SPREAD * math.log2(1 + per_name_bass[(c["base"], c["notes"][0])]) \
            + GROUP_SPREAD * math.log2(1 + per_group[c["notes"][:2]])

    for key in sorted(buckets, key=lambda k: (sum(QUOTAS[k[0]]), k)):   # small palettes first
        quota = QUOTAS[key[0]][0 if key[1] else 1]
        lists = defaultdict(list)     # (name, bass note) -> voicings, best first
        for c in buckets[key]:
            if voicing_limit(c["base"]) > 0:
                lists[(c["base"], c["notes"][0])].append(c)
        heap = []
        for sub, items in lists.items():
            items.sort(key=lambda c: (-c["score"], c["id"]))
            heap.append((cost(items[0]), items[0]["id"], sub, 0))
        heapq.heapify(heap)
        taken = 0
        while heap and taken < quota:
            recorded, _cid, sub, pos = heapq.heappop(heap)
            items = lists[sub]
            c = items[pos]
            if per_name[c["base"]] >= voicing_limit(c["base"]):
                continue
            current = cost(c)
            if current > recorded + 1e-9:
                heapq.heappush(heap, (current, c["id"], sub, pos))   # worth less by now
                continue
            low_part = c["id"] < low_part_end
            if per_group[c["notes"][:2]] < MAX_GROUP - 8 \
                    and per_row[c["notes"][0]] < ROW_SLACK * row_target(c["notes"][0]) \
                    and per_count[len(c["notes"])] < COUNT_SLACK * NOTE_COUNT_TARGETS[len(c["notes"])] \
                    and (not low_part or in_low_part < low_part_size):
                in_low_part += low_part
                per_group[c["notes"][:2]] += 1
                per_row[c["notes"][0]] += 1
                per_count[len(c["notes"])] += 1
                per_name[c["base"]] += 1
                per_name_bass[(c["base"], c["notes"][0])] += 1
                chosen.add(c["id"])
                taken += 1
            if pos + 1 < len(items):
                heapq.heappush(heap, (cost(items[pos + 1]), items[pos + 1]["id"], sub, pos + 1))
    return chosen


def select(candidates):
    """The chosen ids: best-first per (category, root/slash) quota; every bass note and every
    note count carries about its share."""
    buckets = defaultdict(list)
    for c in candidates.values():
        if table_range(c["id"]):
            buckets[(c["cat"], c["is_root"])].append(c)
    return select_round(buckets)


def assign_names(table):
    """Numbers the voicings of each name in identifier order."""
    seen = defaultdict(int)
    for c in table:
        seen[c["base"]] += 1
        c["name"] = "%s[%d]" % (c["base"], seen[c["base"]])


# ------------------------------------------------------------------------------------------------
# Harmony: which chords may follow which
# ------------------------------------------------------------------------------------------------
# Functions in a major key: (offset above the tonic, triad). Minor keys are covered through their
# relative major (i = vi, iv = ii, bVI = IV, bIII = I, bVII = V, v = iii, V = III), so the
# aeolian i-bVI-bIII-bVII loop is the vi-IV-I-V loop of the model.
FUNCTIONS = {
    "I": (0, "maj"), "ii": (2, "min"), "iii": (4, "min"), "IV": (5, "maj"), "V": (7, "maj"),
    "vi": (9, "min"), "bVII": (10, "maj"), "bVI": (8, "maj"), "bIII": (3, "maj"), "iv": (5, "min"),
    "II": (2, "maj"), "III": (4, "maj"), "VI": (9, "maj"), "vii": (11, "dim"), "#iv": (6, "dim"),
}
# How often a chord plays each function (pop corpus proportions).
FUNCTION_PRIOR = {
    "I": 0.30, "IV": 0.20, "V": 0.20, "vi": 0.12, "ii": 0.06, "iii": 0.03, "bVII": 0.04,
    "bVI": 0.02, "bIII": 0.02, "iv": 0.01, "II": 0.015, "III": 0.04, "VI": 0.01, "vii": 0.01,
    "#iv": 0.005,
}
# Function-to-function transitions. The rows of I, IV, V, vi, ii and bVII carry the corpus
# figures (I: IV 34%, V 18%, bVII 10%; IV: I 50%, V 27%; V: I 54%, IV 21%; vi: IV 28%, ii 26%,
# V 15%; ii: V 39%, I 20%; bVII: I 43%, IV 28%); the remainder of each row and the other rows
# follow common practice in pop harmony. IV -> III is the relative minor's bVI -> V, the half
# cadence of the minor-key songs (a good share of the corpus), hence its weight; V -> iii is the
# dominant moving to the mediant, a tonic substitute (IV-V-iii-vi), as it does to vi.
TRANSITIONS = {
    "I": {"IV": .34, "V": .18, "bVII": .10, "vi": .12, "ii": .07, "iii": .06, "bVI": .02,
          "bIII": .01, "iv": .02, "II": .02, "III": .01, "VI": .01, "I": .02},
    "IV": {"I": .50, "V": .27, "vi": .08, "ii": .03, "bVII": .04, "iv": .04, "iii": .03,
           "II": .02, "#iv": .01, "IV": .01, "III": .12},
    "V": {"I": .54, "IV": .21, "vi": .12, "ii": .03, "iii": .08, "bVII": .03, "bVI": .03,
          "V": .02},
    "vi": {"IV": .28, "ii": .26, "V": .15, "I": .12, "iii": .08, "III": .04, "bVII": .03,
           "II": .02, "vi": .02},
    "ii": {"V": .39, "I": .20, "IV": .12, "vi": .08, "iii": .08, "bVII": .04, "II": .03,
           "VI": .02, "ii": .02, "bIII": .02, "III": .04},
    "iii": {"vi": .35, "IV": .30, "ii": .12, "I": .08, "V": .06, "VI": .05, "iii": .02,
            "bIII": .02},
    "bVII": {"I": .43, "IV": .28, "bVI": .10, "V": .06, "bIII": .05, "vi": .04, "bVII": .02,
             "ii": .02},
    "bVI": {"bVII": .40, "I": .20, "bIII": .12, "V": .10, "iv": .08, "IV": .05, "bVI": .02,
            "ii": .03},
    "bIII": {"bVII": .25, "IV": .25, "bVI": .20, "I": .10, "iv": .10, "V": .05, "ii": .05},
    "iv": {"I": .45, "V": .15, "bVII": .15, "bVI": .10, "IV": .05, "ii": .05, "iv": .05},
    "II": {"V": .55, "IV": .15, "ii": .10, "I": .10, "bVII": .05, "II": .05},
    "III": {"vi": .55, "IV": .20, "I": .10, "ii": .05, "iii": .05, "III": .05},
    "VI": {"ii": .55, "IV": .15, "V": .10, "I": .10, "II": .05, "VI": .05},
    "vii": {"I": .45, "III": .15, "iii": .15, "vi": .10, "V": .10, "IV": .05},
    "#iv": {"V": .50, "I": .30, "IV": .10, "ii": .10},
}
# In seventh-chord harmony each function has its own seventh chord: the major chords of the key
# are major sevenths, the dominant a dominant seventh, the minor chords minor sevenths, and the
# secondary dominants and the mixolydian bVII dominant sevenths. After a seventh chord the next
# function comes as its seventh this much more readily.
DIATONIC_SEVENTH = {
    "I": "maj7", "IV": "maj7", "bVI": "maj7", "bIII": "maj7", "V": "dom7", "bVII": "dom7",
    "II": "dom7", "III": "dom7", "VI": "dom7", "ii": "min7", "iii": "min7", "vi": "min7",
    "iv": "min7",
}
DIATONIC_SEVENTH_WEIGHT = 3.0
# Billboard corpus: share of root changes by interval upwards, and same-root quality changes.
ROOT_MOTION = {5: .290, 7: .225, 2: .159, 10: .119, 9: .054, 3: .044, 8: .038, 11: .026,
               4: .022, 1: .022, 6: .003, 0: .06}
# Billboard corpus: quality class to quality class, rows from, columns to.
CLASSES = ["maj", "min", "dom7", "min7", "maj7", "sus"]
QUALITY_CHANGE = {
    "maj": (67.5, 13.4, 6.6, 5.4, 1.9, 3.6),
    "min": (57.9, 18.2, 8.1, 8.2, 2.9, 2.5),
    "dom7": (41.7, 11.5, 26.5, 10.6, 5.8, 2.3),
    "min7": (34.8, 8.1, 15.8, 23.1, 9.4, 6.4),
    "maj7": (32.0, 8.3, 11.0, 30.0, 10.4, 6.2),
    "sus": (58.8, 5.3, 12.1, 7.0, 6.4, 5.9),
}
# Which functions a transition class can play, and how well (a dominant seventh wants V or a
# secondary dominant, a major seventh a tonic or subdominant, and so on).
CLASS_FUNCTION_FIT = {
    "maj": {"I": 1, "IV": 1, "V": 1, "bVII": 1, "bVI": 1, "bIII": 1, "II": 1, "III": 1, "VI": 1},
    "min": {"ii": 1, "iii": 1, "vi": 1, "iv": 1},
    "dom7": {"V": 1, "II": 1, "III": 1, "VI": 1, "I": .35, "bVII": .5, "IV": .3, "vii": .6,
             "#iv": .6},
    "min7": {"ii": 1, "iii": 1, "vi": 1, "iv": .6},
    "maj7": {"I": 1, "IV": 1, "bVI": .8, "bIII": .8, "V": .05, "bVII": .3},
    "sus": {"V": 1, "I": .6, "IV": .5, "II": .5, "bVII": .6, "ii": .4, "vi": .3},
}
HARMONY_BLEND = 0.6            # functional model share; the rest is the corpus root motion
INVERSION_WEIGHT = 0.45        # a first- or second-inversion (or seventh) bass relative to root
SLASH_WEIGHT = 0.30            # other slash basses
INVERSION_CHANGE_WEIGHT = 0.05 # same chord, other bass (walking bass under a held chord)
VOICE_LEADING_COST = 0.11      # log-weight per semitone of voice movement
BASS_COST = 0.5                # bass movement counts half: bass lines leap
MAX_BASS_MOVE = 7
MAX_UPPER_SHIFT = 7
SEVENTH_KEEP = 2.0
COLOUR_KEEP = 4.0              # a colour level kept is this much likelier than one changed
DESTINATIONS_KEPT = 9 
DESTINATION_VARIETY = 0.85         # next chords (root, kind) per list
ROOT_VARIETY = 0.85                # the same for further colours of one next triad (C, C7, CM7)
TRIAD_OF_KIND = {"maj": "maj", "dom7": "maj", "maj7": "maj", "min": "min", "min7": "min",
                 "sus": "sus", "dim": "dim", "aug": "aug"}
QUALITIES_PER_DESTINATION = 1
SECOND_QUALITY_RATIO = 0.8     # a second quality for a destination when at least this likely
SAME_QUALITY_BONUS = 3.0       # a destination keeps the current quality (the hand's shape) gladly
PLANING_STEPS = (-2, 2, 3, -3, 5, -5)  # parallel planing, by preference
PLANING_KEEP = 3
DOMINANT_EXTRA_DESTINATIONS = 2   # a dominant, which does not plane, looks at more destinations
PLAIN_EXTRA_DESTINATIONS = 2  # a plain triad, which does not plane, looks at more destinations
PLANING_SCORE = -4.0


def quality_class(qi):
    return QUALITIES[qi][3]


def class_distribution(cls_from):
    row = QUALITY_CHANGE[cls_from]
    total = sum(row)
    return {c: row[i] / total for i, c in enumerate(CLASSES)}


def quality_shares():
    """P(quality | class), proportional to the square of the popularity so that the everyday
    qualities of a class (7 and 9 among the dominants) carry most of its weight."""
    by_class = defaultdict(float)
    for q in QUALITIES:
        by_class[q[3]] += q[4] ** 2
    return [q[4] ** 2 / by_class[q[3]] for q in QUALITIES]


def function_fit(qi, function):
    cls = quality_class(qi)
    triad = FUNCTIONS[function][1]
    if QUALITIES[qi][0] == E_DIM or QUALITIES[qi][1] == "m-5":
        return 1.0 if triad == "dim" else 0.0
    if QUALITIES[qi][0] == E_AUG:
        return {"V": 1.0, "I": .5, "III": .5}.get(function, 0.0)
    return CLASS_FUNCTION_FIT[cls].get(function, 0.0)


def has_seventh(qi):
    return any(i % 12 in (10, 11) for i in QUALITIES[qi][2]) and QUALITIES[qi][0] != E_DIM


def colour_keep(qx, qy):
    """Seventh chords tend to seventh chords, ninths to ninths: a colour level kept is COLOUR_KEEP
    times likelier than one changed by a step, and the seventh of a major or minor seventh chord
    SEVENTH_KEEP times likelier kept than dropped (a dominant's seventh resolves instead)."""
    keep = COLOUR_KEEP ** -abs(colour_level(qx) - colour_level(qy))
    if quality_class(qx) in ("maj7", "min7") and not has_seventh(qy):
        keep /= SEVENTH_KEEP   # a colour seventh is kept; a dominant's seventh resolves
    return keep


def next_qualities(qx, q_row, options, favoured=None):
    """Splits one move over the qualities that can take it: [(quality, base weight)] ->
    [(quality, probability)]. The class matrix row q_row chooses the class, scaled by how well
    the class keeps the current colour on average (and by DIATONIC_SEVENTH_WEIGHT for the
    favoured class); within the class the base weights times the colour continuity decide."""
    base = defaultdict(float)
    kept = defaultdict(float)
    for qy, w in options:
        base[quality_class(qy)] += w
        kept[quality_class(qy)] += w * colour_keep(qx, qy)
    class_weight = {c: q_row[c] * kept[c] / base[c] * (DIATONIC_SEVENTH_WEIGHT if c == favoured else 1)
                    for c in base if base[c] > 0}
    total = sum(class_weight.values()) or 1.0
    return [(qy, class_weight[quality_class(qy)] / total * w * colour_keep(qx, qy)
             / kept[quality_class(qy)]) for qy, w in options if w > 0]


def harmonic_table():
    """For each quality of the current chord: dict (root interval, quality) -> weight."""
    shares = quality_shares()
    result = []
    for qx in range(len(QUALITIES)):
        cls_x = quality_class(qx)
        q_row = class_distribution(cls_x)
        weights = defaultdict(float)
        # functional model: the function of the next chord fixes its triad; the class matrix
        # only chooses among the classes that can play that function (plain, seventh, sus)
        fits = {f: function_fit(qx, f) * FUNCTION_PRIOR[f] for f in FUNCTIONS}
        total_fit = sum(fits.values()) or 1.0
        for f, fit in fits.items():
            if fit == 0:
                continue
            p_f = fit / total_fit
            for g, t in TRANSITIONS[f].items():
                interval = (FUNCTIONS[g][0] - FUNCTIONS[f][0]) % 12
                fitting = [(qy, shares[qy] * function_fit(qy, g)) for qy in range(len(QUALITIES))
                           if function_fit(qy, g) > 0 and not (qy == qx and g == f)]
                # after a colour seventh the next function comes as its diatonic seventh; a
                # dominant too (V7 -> IM7, V7 -> iiim7, V7 -> vim7), except on its resolution to a
                # minor tonic, which stays a plain minor chord as readily as a seventh
                favoured = DIATONIC_SEVENTH.get(g) if has_seventh(qx) and not (
                    cls_x == "dom7" and interval == 5 and FUNCTIONS[g][1] == "min") else None
                for qy, p in next_qualities(qx, q_row, fitting, favoured):
                    weights[(interval, qy)] += HARMONY_BLEND * p_f * t * p
        # corpus root motion, quality by the class matrix
        for interval, share in ROOT_MOTION.items():
            options = [(qy, shares[qy]) for qy in range(len(QUALITIES)) if interval or qy != qx]
            for qy, p in next_qualities(qx, q_row, options):
                weights[(interval, qy)] += (1 - HARMONY_BLEND) * share * p
        total = sum(weights.values())
        result.append({k: v / total for k, v in weights.items()})
    return result


@functools.lru_cache(maxsize=None)
def dtw(a, b):
    """Cheapest monotone assignment of two ascending voice lists (voices may split or merge).
    Many chords share a hand over different basses, so the results are cached."""
    prev = None
    for ai in a:
        cur = []
        left = None
        for j, bj in enumerate(b):
            if prev is None:
                best = 0 if j == 0 else left
            else:
                best = prev[j]
                if j:
                    if prev[j - 1] < best:
                        best = prev[j - 1]
                    if left < best:
                        best = left
            left = best + (ai - bj if ai > bj else bj - ai)
            cur.append(left)
        prev = cur
    return prev[-1]


def voice_leading(x, y):
    return BASS_COST * abs(x[0] - y[0]) + dtw(x[1:], y[1:])


def in_register(x, y, reach=1):
    return abs(x[0] - y[0]) <= MAX_BASS_MOVE * reach and abs(x[1] - y[1]) <= MAX_UPPER_SHIFT * reach \
        and abs(x[-1] - y[-1]) <= MAX_UPPER_SHIFT * reach


def bass_weight(c):
    if c["is_root"]:
        return 1.0
    rel = (c["bass_pc"] - c["root"]) % 12
    tones = set(i % 12 for i in QUALITIES[c["qi"]][2])
    return INVERSION_WEIGHT if rel in tones else SLASH_WEIGHT


def colour_level(qi):
    """How coloured a quality is: 0 for triads and bare shells, 1 for sixths, sevenths and added
    tones, 2 for ninths and elevenths (the number of pitch classes above three)."""
    return max(0, min(2, len(set(i % 12 for i in QUALITIES[qi][2])) - 3))


def destination_kind(qi):
    """What a next chord is, for ranking: its transition class, with the diminished and augmented
    chords apart (they act as dominants but are a different sound)."""
    if QUALITIES[qi][0] == E_DIM or QUALITIES[qi][1] == "m-5":
        return "dim"
    if QUALITIES[qi][0] == E_AUG:
        return "aug"
    return quality_class(qi)


def destination_table():
    """For each quality of the current chord: the next chords as destinations (root interval,
    kind) ranked by weight, each with its likeliest qualities."""
    harmony = harmonic_table()
    result = []
    for qx in range(len(QUALITIES)):
        dest = defaultdict(float)
        qualities = defaultdict(list)
        for (interval, qy), w in harmony[qx].items():
            key = (interval, destination_kind(qy))
            dest[key] += w
            qualities[key].append((w * (SAME_QUALITY_BONUS if qy == qx else 1), qy))
        # variety: each further destination of a kind already offered counts DESTINATION_VARIETY
        # times less, so a list offers different moves rather than one colour on many roots
        ranked = []
        per_kind = defaultdict(int)
        per_root = defaultdict(int)
        for key, w in sorted(dest.items(), key=lambda kv: (-kv[1], kv[0])):
            options = sorted(qualities[key], key=lambda t: (-t[0], t[1]))
            top = options[0][0]
            chosen = [(qy, math.log(qw / top)) for qw, qy in options[:QUALITIES_PER_DESTINATION]
                      if qw >= top * SECOND_QUALITY_RATIO]
            ranked.append((key[0], w * DESTINATION_VARIETY ** per_kind[key[1]]
                           * ROOT_VARIETY ** per_root[(key[0], TRIAD_OF_KIND[key[1]])], chosen))
            per_kind[key[1]] += 1
            per_root[(key[0], TRIAD_OF_KIND[key[1]])] += 1
        ranked.sort(key=lambda d: -d[1])
        result.append(ranked)
    return result


def nearest_voicing(x, voicings, reach):
    """The voicing of a chord that follows x most smoothly: best log bass weight minus the voice-
    leading cost, among the voicings in x's register; (score, id) or None."""
    xn = x["notes"]
    x_bass, x_low, x_top = xn[0], xn[1], xn[-1]
    bass_move, upper_shift = MAX_BASS_MOVE * reach, MAX_UPPER_SHIFT * reach
    best = None
    for y in voicings:
        yn = y["notes"]
        if abs(x_bass - yn[0]) > bass_move or abs(x_low - yn[1]) > upper_shift \
                or abs(x_top - yn[-1]) > upper_shift or y["id"] == x["id"]:
            continue
        # the lowest and highest upper voices always pair up: a cheap bound before the full cost
        bound = y["bass_log"] - VOICE_LEADING_COST * (BASS_COST * abs(x_bass - yn[0])
                                                      + abs(x_low - yn[1]) + abs(x_top - yn[-1]))
        if best is not None and bound < best[0]:
            continue
        s = y["bass_log"] - VOICE_LEADING_COST * voice_leading(xn, yn)
        if best is None or (s, -y["id"]) > best:
            best = (s, -y["id"])
    return None if best is None else (best[0], -best[1])


def harmonic_moves(x, destinations, voicings_of, reach, kept_max):
    """(score, id) of the nearest voicing of each likely next chord, best destination first: the
    kept_max most likely destinations that have a voicing in reach, each with its
    preferred qualities, in root position or an inversion. Then one slash chord (a bass that is
    not a chord tone) whose bass moves by step: the bass line walking under the harmony."""
    moves = []
    slash = None
    kept = 0
    x_bass = x["notes"][0]
    for interval, weight, qualities in destinations[x["qi"]]:
        if kept >= kept_max:
            break
        root_y = (x["root"] + interval) % 12
        found = False
        for qy, quality_score in qualities:
            if interval == 0 and qy == x["qi"]:
                continue
            plain, slashed = voicings_of.get((root_y, qy), ((), ()))
            best = nearest_voicing(x, plain, reach) or nearest_voicing(x, plain, reach + 1)
            if best is not None:
                moves.append((math.log(weight) + quality_score + best[0], best[1]))
                found = True
            stepping = [y for y in slashed if 0 < abs(y["notes"][0] - x_bass) <= 2]
            walk = nearest_voicing(x, stepping, reach)
            if walk is not None:
                walk = (math.log(weight) + quality_score + walk[0], walk[1])
                if slash is None or walk > slash:
                    slash = walk
        kept += found
    return moves + ([slash] if slash else [])


def planing_moves(x, by_chord, taken, keep):
    """Parallel planing (house, future bass): the same chord moved by PLANING_STEPS, by
    preference, in the voicing nearest to the exact parallel shift (the shift itself when the
    table has it, a re-voiced hand at the edges of the range); roots and qualities already among
    the harmonic moves are skipped."""
    moves = []
    for rank, step in enumerate(PLANING_STEPS):
        if len(moves) >= keep:
            break
        root_y = (x["root"] + step) % 12
        if (root_y, x["qi"]) in taken:
            continue
        moved = tuple(n + step for n in x["notes"])
        best = None
        for reach in (1, 2):   # a register without the chord looks one register further
            if best is not None:
                break
            for y in by_chord.get((root_y, x["qi"]), ()):
                if y["bass_pc"] != (x["bass_pc"] + step) % 12:
                    continue
                if not in_register(x["notes"], y["notes"], reach):
                    continue
                d = voice_leading(moved, y["notes"])
                if best is None or (d, y["id"]) < best:
                    best = (d, y["id"])
        if best is not None:
            moves.append((PLANING_SCORE - 0.01 * rank - VOICE_LEADING_COST * best[0], best[1]))
    return moves


def build_next_lists(table):
    by_id = {c["id"]: c for c in table}
    by_chord = defaultdict(list)     # (root, qi) -> voicings
    for c in table:
        by_chord[(c["root"], c["qi"])].append(c)
    voicings_of = {}                 # (root, qi) -> (root position and inversions, slash chords)
    for key, voicings in by_chord.items():
        for y in voicings:
            y["bass_log"] = math.log(bass_weight(y))
        voicings_of[key] = ([y for y in voicings if bass_weight(y) > SLASH_WEIGHT],
                            [y for y in voicings if bass_weight(y) == SLASH_WEIGHT])
    destinations = destination_table()
    for x in table:
        # a coloured chord spends part of its list on planing; a plain triad moves by function
        gliding = colour_level(x["qi"]) > 0 or x["cat"] == E_SUS
        kept_max = DESTINATIONS_KEPT if gliding else DESTINATIONS_KEPT + PLAIN_EXTRA_DESTINATIONS
        planing_keep = PLANING_KEEP
        if quality_class(x["qi"]) == "dom7":   # a dominant resolves rather than glides
            kept_max += DOMINANT_EXTRA_DESTINATIONS
            planing_keep = 0
        moves = []
        for reach in (1, 2):   # a voicing alone in its register looks further afield
            if not moves:
                moves = harmonic_moves(x, destinations, voicings_of, reach, kept_max)
        if gliding:
            taken = {(by_id[cid]["root"], by_id[cid]["qi"]) for _s, cid in moves}
            moves += planing_moves(x, by_chord, taken, planing_keep)
        # the same chord over another bass (a walking bass under a held chord): the best one
        others = [y for y in by_chord[(x["root"], x["qi"])] if y["bass_pc"] != x["bass_pc"]]
        inversion = nearest_voicing(x, others, 1)
        if inversion is not None:
            moves.append((math.log(INVERSION_CHANGE_WEIGHT) + inversion[0], inversion[1]))
        best = {}
        for score, cid in moves:
            best[cid] = max(best.get(cid, -1e9), score)
        ranked = sorted(best.items(), key=lambda kv: (-kv[1], kv[0]))
        x["ranked"] = ranked
        x["next"] = sorted(cid for cid, _s in ranked[:MAX_NEXT])


# ------------------------------------------------------------------------------------------------
# Output
# ------------------------------------------------------------------------------------------------
HEADER_COMMENT = "// Generated by tools/generate_chord_tables.py. Do not edit; regenerate instead.\n"


def hex_id(cid):
    return "0x%016XULL" % cid


def emit(table, out_dir):
    files = {}
    position = {c["id"]: i for i, c in enumerate(table)}
    pool = []
    offsets = []
    for c in table:
        offsets.append(len(pool))
        pool.extend(c["next"])

    files["ChordTableData.h"] = (
        "#pragma once\n\n" + HEADER_COMMENT + "\n"
        '#include "chords/ChordProgressionV4.h"\n\n'
        "namespace chord_velvane\n{\n\n"
        "constexpr int NUM_OF_ELEM_CHORD_PROGRESSION_MAP = %d;\n"
        "constexpr int NUM_OF_ELEM_IN_NEXT_IDS_ARRAY = %d;\n"
        "constexpr int MIN_NN1 = %d;\nconstexpr int MAX_NN1 = %d;\n"
        "constexpr int MIN_NN2 = %d;\nconstexpr int MAX_NN2 = %d;\n\n"
        "extern const ChordProgressionV4 gChordProgression[NUM_OF_ELEM_CHORD_PROGRESSION_MAP];\n"
        "extern const ChordIdType mNextIds[NUM_OF_ELEM_IN_NEXT_IDS_ARRAY];\n"
        "extern const ChordIndexType gIndexOfChordId[128][128];\n"
        "extern const ChordIdType* const gChordVoicingMap[12][6];\n"
        "extern const std::uint16_t gChordVoicingSize[12][6];\n\n"
        "} // namespace chord_velvane\n"
        % (len(table), max(1, len(pool)), MIN_NN1, MAX_NN1, MIN_NN2, MAX_NN2))

    lines = [HEADER_COMMENT, '#include "chords/data/ChordTableData.h"\n\n',
             "namespace chord_velvane\n{\n\n",
             "const ChordProgressionV4 gChordProgression[NUM_OF_ELEM_CHORD_PROGRESSION_MAP] =\n{\n"]
    for c, offset in zip(table, offsets):
        notes = list(c["notes"]) + [0] * (6 - len(c["notes"]))
        nexts = "mNextIds + %d" % offset if c["next"] else "nullptr"
        lines.append('    { %s, %d, { %s }, "%s", %d, %d, %s },\n'
                     % (hex_id(c["id"]), len(c["notes"]), ", ".join(str(n) for n in notes),
                        c["name"], c["cat"], len(c["next"]), nexts))
    lines.append("};\n\n} // namespace chord_velvane\n")
    files["ChordProgressionTable.cpp"] = "".join(lines)

    lines = [HEADER_COMMENT, '#include "chords/data/ChordTableData.h"\n\n',
             "namespace chord_velvane\n{\n\n",
             "const ChordIdType mNextIds[NUM_OF_ELEM_IN_NEXT_IDS_ARRAY] =\n{\n"]
    for i in range(0, max(1, len(pool)), 6):
        chunk = pool[i:i + 6] or [0]
        lines.append("    " + ", ".join(hex_id(x) for x in chunk) + ",\n")
    lines.append("};\n\n} // namespace chord_velvane\n")
    files["NextIdsTable.cpp"] = "".join(lines)

    index = [[0xFFFF] * 128 for _ in range(128)]
    for i in reversed(range(len(table))):
        n = table[i]["notes"]
        index[n[0]][n[1]] = i
    lines = [HEADER_COMMENT, '#include "chords/data/ChordTableData.h"\n\n',
             "namespace chord_velvane\n{\n\n",
             "const ChordIndexType gIndexOfChordId[128][128] =\n{\n"]
    for row in index:
        cells = ["0x%04X" % v for v in row]
        lines.append("    {\n")
        for i in range(0, 128, 16):
            lines.append("        " + ", ".join(cells[i:i + 16]) + ",\n")
        lines.append("    },\n")
    lines.append("};\n\n} // namespace chord_velvane\n")
    files["ChordIndexTable.cpp"] = "".join(lines)

    lines = [HEADER_COMMENT, '#include "chords/data/ChordTableData.h"\n\n',
             "namespace chord_velvane\n{\n\n"]
    sizes = [[0] * 6 for _ in range(12)]
    for pc in range(12):
        for cat in range(6):
            ids = [c["id"] for c in table
                   if c["is_root"] and c["notes"][0] % 12 == pc and c["cat"] == cat]
            sizes[pc][cat] = len(ids)
            if not ids:
                continue
            lines.append("static const ChordIdType gChordVoicingMap_%s_%s[%d] =\n{\n"
                         % (KEYS[pc], CATEGORY_NAMES[cat], len(ids)))
            for i in range(0, len(ids), 6):
                lines.append("    " + ", ".join(hex_id(x) for x in ids[i:i + 6]) + ",\n")
            lines.append("};\n\n")
    lines.append("const ChordIdType* const gChordVoicingMap[12][6] =\n{\n")
    for pc in range(12):
        cells = ["gChordVoicingMap_%s_%s" % (KEYS[pc], CATEGORY_NAMES[cat]) if sizes[pc][cat]
                 else "nullptr" for cat in range(6)]
        lines.append("    { " + ", ".join(cells) + " },\n")
    lines.append("};\n\nconst std::uint16_t gChordVoicingSize[12][6] =\n{\n")
    for pc in range(12):
        lines.append("    { " + ", ".join(str(v) for v in sizes[pc]) + " },\n")
    lines.append("};\n\n} // namespace chord_velvane\n")
    files["ChordVoicingTable.cpp"] = "".join(lines)

    os.makedirs(out_dir, exist_ok=True)
    for name, text in sorted(files.items()):
        with open(os.path.join(out_dir, name), "w", newline="\n") as f:
            f.write(text)


def report(table):
    from collections import Counter
    pool = sum(len(c["next"]) for c in table)
    groups = Counter(c["notes"][:2] for c in table)
    print("records", len(table))
    print("by note count", sorted(Counter(len(c["notes"]) for c in table).items()))
    print("by category", sorted(Counter(c["cat"] for c in table).items()))
    print("names", len(set(c["base"] for c in table)))
    print("root position", sum(1 for c in table if c["is_root"]))
    print("groups", len(groups), "largest", max(groups.values()))
    print("next ids", pool, "mean %.2f" % (pool / len(table)),
          "max", max(len(c["next"]) for c in table),
          "empty", sum(1 for c in table if not c["next"]))
    print("max voicing number", max(int(c["name"].split("[")[1][:-1]) for c in table))
    print("longest name", max(len(c["name"]) for c in table))
    for pc in (0, 8):
        print("voicing row", NOTE_NAMES[pc], [sum(1 for c in table if c["is_root"] and c["notes"][0] % 12 == pc
                                                  and c["cat"] == cat) for cat in range(6)])


# ------------------------------------------------------------------------------------------------
# Pinned facts
# ------------------------------------------------------------------------------------------------
# Chords that must be in the table under these numbered names.
PINNED_CHORDS = [
    ((27, 48, 51, 55), "Cm/D#[1]"),
    ((28, 48, 52, 55), "C/E[1]"),
    ((29, 48, 50, 52, 55, 57), "Dm11/F[1]"),
    ((29, 48, 53, 57), "F[1]"),
    ((48, 52, 55), "C[4]"),
    ((52, 55, 57, 62, 66), "Dadd4/E[4]"),
    ((80, 83, 87), "G#m[16]"),
    ((28, 49, 52, 56), "C#m/E[1]"),
    ((29, 50, 53, 57), "Dm/F[1]"),
    ((30, 51, 54, 58), "D#m/F#[1]"),
    ((29, 49, 53, 56), "C#/F[1]"),
    ((30, 50, 54, 57), "D/F#[1]"),
    ((30, 49, 51, 53, 56, 58), "D#m11/F#[1]"),
    ((31, 50, 52, 54, 57, 59), "Em11/G[1]"),
    ((32, 51, 53, 55, 58, 60), "Fm11/G#[1]"),
    ((30, 49, 54, 58), "F#[1]"),
    ((31, 48, 53, 58), "Fsus4/G[1]"),
    ((45, 55, 57, 62, 66), "Dadd4/A[1]"),
    ((47, 50, 52, 57, 61), "Aadd4/B[2]"),
    ((48, 51, 53, 58, 62), "A#add4/C[2]"),
    ((48, 52, 53, 55, 57, 62), "Dm11/C[1]"),
    ((60, 64, 65, 67, 69, 74), "Dm11/C[2]"),
]
# Names that must reach at least this voicing number (the numbered voicing is named elsewhere).
PINNED_NUMBERS = [("Fm7(11)", 20), ("Fsus4", 15), ("Gm", 16), ("CM7(omit3)", 2), ("Csus4-5/D", 2),
                  ("Cm7/F", 1)] + [(NOTE_NAMES[r] + "sus4-5/" + NOTE_NAMES[(r + 2) % 12], 1)
                                   for r in range(12)]
# Table positions.
PINNED_POSITIONS = [(0, (27, 48, 51, 55)), (1, (28, 48, 52, 55)), (3, (29, 48, 50, 52, 55, 57)),
                    (9, (29, 48, 53, 57)), (4000, (52, 55, 57, 62, 66))]
LAST_CHORD = (80, 83, 87)
# Follow-up lists: (chord, count, the first follow-ups in identifier order).
PINNED_NEXT = [
    ((27, 48, 51, 55), 5, [(28, 49, 52, 56), (29, 50, 53, 57), (30, 51, 54, 58)]),
    ((28, 48, 52, 55), 6, [(29, 48, 53, 57), (29, 49, 53, 56), (30, 50, 54, 57)]),
    ((29, 48, 50, 52, 55, 57), 5, [(30, 49, 51, 53, 56, 58), (31, 50, 52, 54, 57, 59),
                                    (32, 51, 53, 55, 58, 60)]),
    ((29, 48, 53, 57), 10, [(28, 48, 52, 55), (30, 49, 54, 58), (31, 48, 53, 58)]),
    ((52, 55, 57, 62, 66), 12, [(45, 55, 57, 62, 66), (47, 50, 52, 57, 61), (48, 51, 53, 58, 62)]),
    ((48, 52, 55), 21, []),
    ((80, 83, 87), 0, []),
]
G_SHARP_MINOR_VOICINGS = 96
NO_FOLLOW_UPS = ["Fm7(11)[20]", "Fsus4[15]", "Gm[16]", "G#m[16]"]


def parse_name(base):
    """(root, quality index, bass pc) of a name without its voicing number."""
    root_name = base[:2] if len(base) > 1 and base[1] == "#" else base[:1]
    rest = base[len(root_name):]
    quality, _, bass_name = rest.partition("/")
    root = NOTE_NAMES.index(root_name)
    qi = [q[1] for q in QUALITIES].index(quality)
    bass = NOTE_NAMES.index(bass_name) if bass_name else root
    return root, qi, bass


def make_candidate(notes, base):
    root, qi, bass_pc = parse_name(base)
    cat = QUALITIES[qi][0]
    tones = set((root + i) % 12 for i in QUALITIES[qi][2])
    assert notes[0] % 12 == bass_pc and set(n % 12 for n in notes) <= tones | {bass_pc}, base
    return dict(id=pack(notes), notes=tuple(notes), root=root, qi=qi, cat=cat, bass_pc=bass_pc,
                base=base, score=voicing_score(notes, bass_pc == root, qi), is_root=bass_pc == root)


def apply_pins(table, candidates):
    chosen = {c["id"]: c for c in table}
    protected = set()
    pinned_bases = set()
    for notes, name in PINNED_CHORDS:
        base = name.split("[")[0]
        c = make_candidate(notes, base)
        chosen[c["id"]] = c
        candidates[c["id"]] = c
        protected.add(c["id"])
        pinned_bases.add(base)
    in_range = table_range
    for cid in list(chosen):
        if not in_range(cid) and cid not in protected:
            del chosen[cid]
    pool_by_base = defaultdict(list)
    for c in candidates.values():
        if in_range(c["id"]):
            pool_by_base[c["base"]].append(c)

    def same_base_below(base, cid):
        return sorted((c for c in chosen.values() if c["base"] == base and c["id"] < cid),
                      key=lambda c: (c["score"], c["id"]))

    # voicing numbers of the pinned chords
    for notes, name in PINNED_CHORDS:
        base, number = name[:-1].split("[")
        number = int(number)
        cid = pack(notes)
        below = same_base_below(base, cid)
        while len(below) > number - 1:
            victim = next(c for c in below if c["id"] not in protected)
            del chosen[victim["id"]]
            below.remove(victim)
        spare = sorted((c for c in pool_by_base[base] if c["id"] < cid and c["id"] not in chosen),
                       key=lambda c: (-c["score"], c["id"]))
        while len(below) < number - 1:
            c = spare.pop(0)
            chosen[c["id"]] = c
            below.append(c)
        for c in below:
            protected.add(c["id"])
    for base, number in PINNED_NUMBERS:
        have = sorted(c["id"] for c in chosen.values() if c["base"] == base)
        spare = sorted((c for c in pool_by_base[base] if c["id"] not in chosen),
                       key=lambda c: (-c["score"], c["id"]))
        while len(have) < number:
            c = spare.pop(0)
            chosen[c["id"]] = c
            have.append(c["id"])
        pinned_bases.add(base)
        protected.update(sorted(have)[:number])

    # the rows at the ends and the fixed positions
    pinned_ids_by_base = defaultdict(list)
    for notes, name in PINNED_CHORDS:
        pinned_ids_by_base[name.split("[")[0]].append(pack(notes))

    def free(c):
        """Adding or removing c renumbers no pinned voicing."""
        return c["id"] not in protected and c["base"] not in dict(PINNED_NUMBERS) \
            and all(p < c["id"] for p in pinned_ids_by_base[c["base"]])
    for (p0, n0), (p1, n1) in zip(PINNED_POSITIONS, PINNED_POSITIONS[1:]):
        lo, hi = pack(n0), pack(n1)
        wanted = p1 - p0 - 1
        inside = sorted((c for c in chosen.values() if lo < c["id"] < hi),
                        key=lambda c: (c["score"], c["id"]))
        removable = [c for c in inside if free(c)]
        while len(inside) > wanted:
            victim = removable.pop(0)
            del chosen[victim["id"]]
            inside.remove(victim)
        if len(inside) < wanted:
            spare = sorted((c for c in candidates.values() if lo < c["id"] < hi and free(c)
                            and c["id"] not in chosen),
                           key=lambda c: (-c["score"], c["id"]))
            per_name = defaultdict(int)
            per_group = defaultdict(int)
            for c in chosen.values():
                per_name[c["base"]] += 1
                per_group[c["notes"][:2]] += 1
            while len(inside) < wanted:
                c = spare.pop(0)
                if per_name[c["base"]] >= MAX_VOICINGS_PER_NAME or per_group[c["notes"][:2]] >= MAX_GROUP:
                    continue
                per_name[c["base"]] += 1
                per_group[c["notes"][:2]] += 1
                chosen[c["id"]] = c
                inside.append(c)
    # the G# minor-family root voicings number 96
    have = [c for c in chosen.values() if c["is_root"] and c["cat"] == E_MIN and c["bass_pc"] == 8]
    spare = sorted((c for c in candidates.values() if c["is_root"] and c["cat"] == E_MIN
                    and c["bass_pc"] == 8 and c["id"] not in chosen and in_range(c["id"]) and free(c)
                    and c["id"] > pack(PINNED_POSITIONS[-1][1])),
                   key=lambda c: (-c["score"], c["id"]))
    per_name = defaultdict(int)
    for c in chosen.values():
        per_name[c["base"]] += 1
    surplus = sorted((c for c in have if free(c) and c["id"] > pack(PINNED_POSITIONS[-1][1])),
                     key=lambda c: (c["score"], c["id"]))
    while len(have) > G_SHARP_MINOR_VOICINGS and surplus:
        victim = surplus.pop(0)
        del chosen[victim["id"]]
        have.remove(victim)
    while len(have) < G_SHARP_MINOR_VOICINGS and spare:
        c = spare.pop(0)
        if per_name[c["base"]] >= MAX_VOICINGS_PER_NAME:
            continue
        per_name[c["base"]] += 1
        chosen[c["id"]] = c
        have.append(c)
    return sorted(chosen.values(), key=lambda c: c["id"])


def apply_next_pins(table):
    by_id = {c["id"]: c for c in table}
    by_name = {c["name"]: c for c in table}
    for notes, count, firsts in PINNED_NEXT:
        x = by_id[pack(notes)]
        forced = [pack(n) for n in firsts]
        floor = max(forced) if forced else 0
        rest = [cid for cid, _s in x["ranked"] if cid > floor and cid not in forced]
        rest += [cid for cid in x["next"] if cid > floor and cid not in forced and cid not in rest]
        if len(forced) + len(rest) < count:
            near = sorted((c for c in table if c["id"] > floor and c["id"] != x["id"]
                           and in_register(x["notes"], c["notes"])),
                          key=lambda c: (voice_leading(x["notes"], c["notes"]), c["id"]))
            rest += [c["id"] for c in near if c["id"] not in rest and c["id"] not in forced]
        x["next"] = sorted(forced + rest[:count - len(forced)])
    for name in NO_FOLLOW_UPS:
        by_name[name]["next"] = []


def check_pins(table):
    by_id = {c["id"]: c for c in table}
    for notes, name in PINNED_CHORDS:
        assert by_id[pack(notes)]["name"] == name, (notes, name, by_id[pack(notes)]["name"])
    for position, notes in PINNED_POSITIONS:
        assert table[position]["id"] == pack(notes), (position, notes)
    assert table[-1]["id"] == pack(LAST_CHORD)
    for notes, count, firsts in PINNED_NEXT:
        x = by_id[pack(notes)]
        assert len(x["next"]) == count and x["next"][:len(firsts)] == [pack(n) for n in firsts], notes
    names = {c["name"] for c in table}
    for name in NO_FOLLOW_UPS:
        assert name in names, name
    for base, number in PINNED_NUMBERS:
        assert "%s[%d]" % (base, number) in names, base
    assert sum(1 for c in table if c["is_root"] and c["cat"] == E_MIN
               and c["bass_pc"] == 8) == G_SHARP_MINOR_VOICINGS


def build():
    candidates = generate_candidates()
    chosen = select(candidates)
    table = sorted((candidates[i] for i in chosen), key=lambda c: c["id"])
    table = apply_pins(table, candidates)
    assign_names(table)
    build_next_lists(table)
    apply_next_pins(table)
    check_pins(table)
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "src", "chords", "data"))
    parser.add_argument("--report", action="store_true")
    args = parser.parse_args()
    table = build()
    emit(table, args.out)
    if args.report:
        report(table)


if __name__ == "__main__":
    main()
