"""Follow-up lists: the destinations voiced near the current chord, planing, and the same chord
over another bass.

a. Budget (list_budget). Lists differ in length: the qualities songs move from most (the
   plain triads, the dominant and minor sevenths) offer the most destinations, the rare
   colours few; a dominant offers more (it resolves rather than glides), and a voicing at the
   edges of the range (bass below A1 or above E4) fewer.
b. Voicing (destination_moves). The first destinations of the quality's order
   (harmony.blended_destinations) get their nearest voicing in root position or an inversion:
   best log(bass weight) - VOICE_LEADING_COST * distance, the distance being how far the hands
   move (voicings.voice_movement: the bass's move plus the upper voices matched in order),
   among the voicings in the same register (bass within a fifth, upper structures
   overlapping), or twice or three times that far when nothing is nearer, so the moves songs
   make most are always offered. One slash chord whose bass walks by step is added.
c. Planing (planing_moves). A coloured chord (seventh, added tone, ninth, sus; not a dominant
   seventh, whose places go to its resolutions) also glides in parallel, house style: the
   same chord a tone down or up, a minor third up or down, a fourth up or down, by
   preference, PLANING_KEEP of them, skipping roots the harmony already offers, each in the
   voicing nearest to the exact parallel shift; where the table has no such voicing in the
   chord's register (a maj7 a tone down over a low E), the next register out is searched.
d. The same chord over another bass (a walking bass under a held chord), the nearest one.
A list holds at most 45 chords (about 12.6 on average); "ranked" keeps the order of preference.
"""

import math
from collections import defaultdict

from .harmony import (INVERSION_CHANGE_WEIGHT, PLANING_KEEP, PLANING_SCORE, PLANING_STEPS, SLASH_WEIGHT,
                      VOICE_LEADING_COST, bass_weight, blended_destinations, colour_level,
                      quality_class)
from .songs import song_shares
from .vocabulary import E_SUS, MAX_NEXT
from .voicings import MAX_BASS_MOVE, MAX_UPPER_SHIFT, in_register, voice_movement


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
        bound = y["bass_log"] - VOICE_LEADING_COST * (abs(x_bass - yn[0]) + abs(x_low - yn[1])
                                                      + abs(x_top - yn[-1]))
        if best is not None and bound < best[0]:
            continue
        s = y["bass_log"] - VOICE_LEADING_COST * voice_movement(xn, yn)
        if best is None or (s, -y["id"]) > best:
            best = (s, -y["id"])
    return None if best is None else (best[0], -best[1])


DESTINATION_REACHES = (1, 2, 3)  # registers searched for a destination's voicing, nearest first
WALK_REACHES = (1, 2)
DESTINATION_RANK_COST = 0.1      # ranking: log-weight per place in the destination order
DESTINATIONS_OFFERED = 6         # destinations of a rare quality in the middle of the range
COMMON_EXTRA_DESTINATIONS = 13   # up to this many more for the qualities songs use most
RARE_SONG_SHARE = 0.005          # songs' share of the chords: a quality this rare or rarer...
COMMONEST_SONG_SHARE = 0.5       # ... and one this common (the plain major triad), log-scaled
DOMINANT_EXTRA_DESTINATIONS = 3  # a dominant, which does not plane, offers more destinations
CENTRE_BASS = (33, 64)           # basses outside are the edges of the range ...
EDGE_CUT = 3                     # ... where a list offers fewer destinations


def commonness(qi, shares):
    """0 for a quality songs seldom move from, 1 for the commonest, log-scaled in between (shares:
    songs.song_shares)."""
    share = max(shares[qi], RARE_SONG_SHARE)
    return min(1.0, math.log(share / RARE_SONG_SHARE)
               / math.log(COMMONEST_SONG_SHARE / RARE_SONG_SHARE))


def list_budget(x, shares):
    """How many moves of each kind x's list holds: (destinations, planing steps). The budget goes
    where songs need it: the qualities songs use most offer more destinations, a dominant more
    (it resolves rather than glides), a voicing at the edges of the range fewer. A coloured chord
    spends part of its list on planing; a plain triad and a dominant move by function."""
    offered = DESTINATIONS_OFFERED + round(COMMON_EXTRA_DESTINATIONS * commonness(x["qi"], shares))
    gliding = colour_level(x["qi"]) > 0 or x["cat"] == E_SUS
    planing_keep = PLANING_KEEP if gliding else 0
    if quality_class(x["qi"]) == "dom7":
        offered += DOMINANT_EXTRA_DESTINATIONS
        planing_keep = 0
    if not (CENTRE_BASS[0] <= x["notes"][0] <= CENTRE_BASS[1]):
        offered -= EDGE_CUT
    return offered, planing_keep


def destination_moves(x, destinations, voicings_of, kept):
    """(score, id) of the nearest voicing of each of the kept first destinations of x's quality,
    in root position or an inversion; a chord without a voicing in the register looks further
    afield. Then one slash chord (a bass that is not a chord tone) whose bass moves by step: the
    bass line walking under the harmony."""
    moves = []
    walk = None
    x_bass = x["notes"][0]
    for rank, (interval, qy) in enumerate(destinations[x["qi"]]):
        if len(moves) >= kept:
            break
        plain, slashed = voicings_of.get(((x["root"] + interval) % 12, qy), ((), ()))
        rank_score = -DESTINATION_RANK_COST * rank
        for reach in DESTINATION_REACHES:
            best = nearest_voicing(x, plain, reach)
            if best is not None:
                moves.append((rank_score + best[0], best[1]))
                break
        stepping = [y for y in slashed if 0 < abs(y["notes"][0] - x_bass) <= 2]
        for reach in WALK_REACHES:
            step = nearest_voicing(x, stepping, reach)
            if step is not None:
                step = (rank_score + step[0], step[1])
                if walk is None or step > walk:
                    walk = step
                break
    return moves + ([walk] if walk else [])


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
        # a register without the chord looks one register further; where the parallel bass has
        # no voicing there either, the chord comes over another of its own tones
        for parallel_bass, reach in ((True, 1), (True, 2), (False, 1), (False, 2)):
            if best is not None:
                break
            for y in by_chord.get((root_y, x["qi"]), ()):
                if parallel_bass and y["bass_pc"] != (x["bass_pc"] + step) % 12:
                    continue
                if not parallel_bass and bass_weight(y) <= SLASH_WEIGHT:
                    continue
                if not in_register(x["notes"], y["notes"], reach):
                    continue
                d = voice_movement(moved, y["notes"])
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
    destinations = blended_destinations()
    shares = song_shares()
    for x in table:
        kept, planing_keep = list_budget(x, shares)
        gliding = planing_keep > 0
        moves = destination_moves(x, destinations, voicings_of, kept)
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
