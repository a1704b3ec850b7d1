"""Voicings: hand shapes over each bass, their musicality, and the distance between two voicings.

For each chord and bass register, upper structures are built from the chord tones
as a keyboard player would lay them out: close position in every rotation, drop-2, open triads
and triads with the lowest upper note doubled on top. A low bass (27..47) carries an upper
structure that starts in C3..E4 (48..64); a higher bass (48..80) takes the upper structure
above it, from right on top of it to a tenth above, the bass tone usually not repeated. Every
voicing gets a musicality score (see voicing_score): muddy close intervals low down, minor
seconds inside the upper structure, a hole between bass and hand, very wide or very high
voicings cost points; common qualities gain.
"""

import functools
import math

from .vocabulary import (E_AUG, MAX_NN1, MAX_NN2, MAX_NOTE, MIN_NN1, MIN_NN2, NAMING_ONLY_QUALITIES,
                         QUALITIES, chord_names, pack, pitch_name)


LOW_BASS_HAND_TOP = 64   # over a bass below C3 the hand starts in C3..E4
HAND_GAP_MAX = 15        # over a higher bass the hand starts up to this far above it
BASS_COST = 0.5          # bass movement counts half: bass lines leap
MAX_BASS_MOVE = 7
MAX_UPPER_SHIFT = 7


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
        if quality in NAMING_ONLY_QUALITIES:
            continue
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


def voice_movement(x, y):
    """How far the hands move from x to y as a player counts it: the bass's move plus the upper
    voices matched in order, the shorter list padded with its top note."""
    xu, yu = list(x[1:]), list(y[1:])
    voices = max(len(xu), len(yu))
    xu += [xu[-1]] * (voices - len(xu))
    yu += [yu[-1]] * (voices - len(yu))
    return abs(x[0] - y[0]) + sum(abs(a - b) for a, b in zip(xu, yu))


def in_register(x, y, reach=1):
    return abs(x[0] - y[0]) <= MAX_BASS_MOVE * reach and abs(x[1] - y[1]) <= MAX_UPPER_SHIFT * reach \
        and abs(x[-1] - y[-1]) <= MAX_UPPER_SHIFT * reach
