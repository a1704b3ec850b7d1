"""Follow-up lists: the likely destinations voiced near the current chord, planing, and the
same chord over another bass.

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
"""

import math
from collections import defaultdict

from .harmony import (DESTINATIONS_KEPT, DOMINANT_EXTRA_DESTINATIONS, INVERSION_CHANGE_WEIGHT,
                      PLAIN_EXTRA_DESTINATIONS, PLANING_KEEP, PLANING_SCORE, PLANING_STEPS,
                      SLASH_WEIGHT, VOICE_LEADING_COST, bass_weight, colour_level,
                      destination_table, quality_class)
from .vocabulary import E_SUS, MAX_NEXT
from .voicings import BASS_COST, MAX_BASS_MOVE, MAX_UPPER_SHIFT, in_register, voice_leading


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
