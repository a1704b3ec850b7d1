"""The naming rule for any set of notes, table chord or not (see vocabulary's docstring).

A reading (root, quality, bass) spells a voicing when the bass note has the bass's pitch class
and the upper voices hold exactly the quality's tones, or the tones without the bass's own
pitch class when the bass is a chord tone (the upper structures voicings.generate_candidates
lays over a bass). Of the readings that spell a voicing the best-scoring one names it
(voicings.voicing_score, the augmented triad named after its hand), the first in the
vocabulary's order on a tie. Every table chord is named so; the plug-in names the chords
outside the table by the same rule, from the quality table written by output.emit
(src/chords/ChordNamer.cpp), and its tests compare the two names for every table chord.
"""

from functools import lru_cache

from .vocabulary import E_AUG, QUALITIES, chord_names, pack, pitch_name
from .voicings import voicing_score


def tone_mask(qi, root=0):
    mask = 0
    for i in QUALITIES[qi][2]:
        mask |= 1 << ((root + i) % 12)
    return mask


@lru_cache(maxsize=None)
def bass_offset_mask(qi):
    """The basses a quality takes (semitones above its root) as a 12-bit mask."""
    mask = 0
    for root, q, bass_pc in chord_names():
        if q == qi:
            mask |= 1 << ((bass_pc - root) % 12)
    return mask


def spells(qi, root, bass_pc, upper_mask):
    tones = tone_mask(qi, root)
    if upper_mask == tones:
        return True
    bass_bit = 1 << bass_pc
    return bool(tones & bass_bit) and bin(tones).count("1") >= 3 and upper_mask == tones & ~bass_bit


def read_chord(notes):
    """The candidate record of a note list under the naming rule; None when no quality of the
    vocabulary spells these notes over this bass."""
    bass_pc = notes[0] % 12
    upper_mask = 0
    for n in notes[1:]:
        upper_mask |= 1 << (n % 12)
    best = None
    for qi, (cat, quality, _intervals, _cls, _pop) in enumerate(QUALITIES):
        for root in range(12):
            if not bass_offset_mask(qi) >> ((bass_pc - root) % 12) & 1:
                continue
            if not spells(qi, root, bass_pc, upper_mask):
                continue
            score = voicing_score(notes, bass_pc == root, qi)
            if cat == E_AUG and notes[1] % 12 == root:
                score += 0.2   # as the generator: the augmented triad is named after its hand
            if best is None or score > best["score"]:
                slash = "" if bass_pc == root else "/" + pitch_name(bass_pc)
                best = dict(id=pack(notes), notes=tuple(notes), root=root, qi=qi, cat=cat,
                            bass_pc=bass_pc, base=pitch_name(root) + quality + slash, score=score,
                            is_root=bass_pc == root)
    return best
