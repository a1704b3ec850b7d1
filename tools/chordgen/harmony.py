"""Harmony: how likely each next chord (root interval, quality) is after each quality, and
the destinations a list offers.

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
c. Real songs (song_destinations). The next chords are also ranked by how often songs make
   each move (songs.song_table), blended with the model's probabilities (SONG_WEIGHT). The
   order a list offers them (blended_destinations) takes the songs' ranking and the model's
   destinations in turn, each chord once, after a few cadences of seventh-chord writing that
   songs use too seldom to rank (CADENCES).
"""

import functools
import math
from collections import defaultdict

from .songs import quality_index, song_table
from .vocabulary import DIMINISHED_FIFTH_QUALITIES, E_AUG, E_DIM, QUALITIES, destination_kind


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
VOICE_LEADING_COST = 0.4       # log-weight per semitone of voice movement (voicings.voice_movement)
SEVENTH_KEEP = 2.0
COLOUR_KEEP = 4.0              # a colour level kept is this much likelier than one changed
DESTINATION_VARIETY = 0.85         # next chords (root, kind) per list
ROOT_VARIETY = 0.85                # the same for further colours of one next triad (C, C7, CM7)
TRIAD_OF_KIND = {"maj": "maj", "dom7": "maj", "maj7": "maj", "min": "min", "min7": "min",
                 "sus": "sus", "dim": "dim", "aug": "aug"}
QUALITIES_PER_DESTINATION = 1
SECOND_QUALITY_RATIO = 0.8     # a second quality for a destination when at least this likely
SAME_QUALITY_BONUS = 3.0       # a destination keeps the current quality (the hand's shape) gladly
PLANING_STEPS = (-2, 2, 3, -3, 5, -5)  # parallel planing, by preference
PLANING_KEEP = 2               # chosen by cross-validation (crossval), with SONG_WEIGHT and the list budget
PLANING_SCORE = -4.0
SONG_WEIGHT = 0.9              # real-song frequencies' share of the destinations; the rest is rules
# Cadences of seventh-chord writing that the songs use too seldom for their counts to rank, yet a
# keyboard player expects to find: the turnaround's secondary dominant (IM7 -> VI7 in
# I-VI7-ii7-V7), the subdominant's step to the dominant (IVM7 -> V7), the backdoor dominant's
# resolution (bVII7 -> I in iv7-bVII7-I), the dominant's deceptive move to the mediant
# (V7 -> iiim7) and the minor ii-V (iim7-5 -> V7, from the triad or the seventh). They head the
# model's destinations of their quality.
CADENCES = {"M7": [(9, "7"), (2, "7")], "7": [(2, ""), (9, "m7")], "m-5": [(5, "7")],
            "m7-5": [(5, "7")]}
DESTINATION_TURNS = "sr"       # songs' moves (s) and the model's (r) in turn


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
    if QUALITIES[qi][0] == E_DIM or QUALITIES[qi][1] in DIMINISHED_FIFTH_QUALITIES:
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


@functools.lru_cache(maxsize=None)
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


def song_destinations():
    """For each quality of the current chord: the next chords [(root interval, quality)],
    likeliest first, by their frequency in real songs blended with the harmonic model
    (SONG_WEIGHT): the moves songs make most are at the top, and the rules order the rarer ones
    and speak for the qualities songs seldom use."""
    songs = song_table()
    rules = harmonic_table()
    result = []
    for qx in range(len(QUALITIES)):
        blend = defaultdict(float)
        for key, p in songs[qx].items():
            blend[key] += SONG_WEIGHT * p
        for key, p in rules[qx].items():
            blend[key] += (1 - SONG_WEIGHT) * p
        blend.pop((0, qx), None)
        result.append([key for key, _w in sorted(blend.items(), key=lambda kv: (-kv[1], kv[0]))])
    return result


def blended_destinations():
    """For each quality of the current chord: the next chords [(root interval, quality)] in the
    order a list offers them: the songs' likeliest moves and the harmonic model's destinations
    (function, colour, variety) taken in turn by DESTINATION_TURNS, each once."""
    songs = song_destinations()
    rules = [[(interval, quality_index(q)) for interval, q in CADENCES.get(QUALITIES[qx][1], ())]
             + [(interval, qy) for interval, _w, qualities in ranked for qy, _s in qualities]
             for qx, ranked in enumerate(destination_table())]
    result = []
    for qx in range(len(QUALITIES)):
        sources = {"s": iter(songs[qx]), "r": iter(rules[qx])}
        merged = []
        seen = {(0, qx)}
        exhausted = set()
        turn = 0
        while len(exhausted) < len(sources):
            source = DESTINATION_TURNS[turn % len(DESTINATION_TURNS)]
            turn += 1
            if source in exhausted:
                continue
            for key in sources[source]:
                if key not in seen:
                    seen.add(key)
                    merged.append(key)
                    break
            else:
                exhausted.add(source)
        result.append(merged)
    return result
