"""Voice-led destinations: the voicings a list needs so that its chords can follow smoothly.

A table holds a chord in a few dozen voicings at most, so the voicing of a next chord nearest to
a given hand may still be far from it. For every root-position chord in the middle of the
keyboard (bass 36..59) and the first VOICE_LED_DESTINATIONS next chords its quality offers
(harmony.blended_destinations), the voicing that moves least is made a chord the table must
hold: the bass to the nearest root or chord-tone bass of the next chord, each upper voice kept
or moved by at most VOICE_REACH semitones, every tone of the next chord sounding (smooth_voicing).
The table is built twice: the second time with the first table's voice-led destinations
required, so the lists (followups.destination_moves, nearest by voicings.voice_movement) find
them.
"""

from .harmony import blended_destinations
from .naming import bass_offset_mask, read_chord
from .pins import NO_FOLLOW_UPS, PINNED_CHORDS, PINNED_NUMBERS, table_range
from .vocabulary import INVERSION_TONES, MAX_NN1, MAX_NN2, MAX_NOTE, MIN_NN1, MIN_NN2, QUALITIES, pack

VOICE_LED_DESTINATIONS = 2
VOICE_REACH = 4
MIDDLE_BASS = (36, 59)


def chord_tone_basses(root, qi):
    """Pitch classes the chord may stand on in root position or an inversion."""
    tones = {(root + i) % 12 for i in QUALITIES[qi][2]}
    return [(root + b) % 12 for b in range(12) if bass_offset_mask(qi) >> b & 1
            and (b == 0 or b in INVERSION_TONES) and (root + b) % 12 in tones]


def smooth_voicing(x, root, qi):
    """The voicing of (root, qi) that moves least from the notes x, or None: the bass to the
    nearest chord-tone bass, then each upper voice in order to a chord tone at most VOICE_REACH
    away, ascending, the upper voices holding every tone (or every tone but the bass's)."""
    tones = {(root + i) % 12 for i in QUALITIES[qi][2]}
    all_tones = sum(1 << t for t in tones)
    best = None
    for bass_pc in chord_tone_basses(root, qi):
        wanted = {all_tones} | ({all_tones & ~(1 << bass_pc)} if len(tones) >= 3 else set())
        for bass in (x[0] - (x[0] - bass_pc) % 12, x[0] + (bass_pc - x[0]) % 12):
            if not MIN_NN1 <= bass <= MAX_NN1:
                continue
            # cheapest ascending upper voices per (highest note, tones sounding)
            states = {(bass, 0): (abs(bass - x[0]), ())}
            for voice in x[1:]:
                moved = {}
                for (last, mask), (cost, notes) in states.items():
                    for n in range(max(voice - VOICE_REACH, last + 1), voice + VOICE_REACH + 1):
                        if n % 12 in tones:
                            key = (n, mask | 1 << (n % 12))
                            option = (cost + abs(n - voice), notes + (n,))
                            if key not in moved or option < moved[key]:
                                moved[key] = option
                states = moved
            for (_last, mask), (cost, notes) in states.items():
                y = (bass,) + notes
                if mask in wanted and MIN_NN2 <= y[1] <= MAX_NN2 and y[-1] <= MAX_NOTE:
                    if best is None or (cost, y) < best:
                        best = (cost, y)
    return None if best is None else best[1]


def voice_led_chords(table, candidates):
    """id -> candidate of the voice-led destinations of the table's root-position chords in the
    middle of the keyboard, named as the next chord they stand for; the names whose voicing
    numbers are pinned are left alone."""
    pinned = {name.split("[")[0] for _notes, name in PINNED_CHORDS} | {base for base, _n in PINNED_NUMBERS} \
        | {name.split("[")[0] for name in NO_FOLLOW_UPS}
    destinations = blended_destinations()
    chords = {}
    for x in table:
        if not (x["is_root"] and MIDDLE_BASS[0] <= x["notes"][0] <= MIDDLE_BASS[1]):
            continue
        for interval, qy in destinations[x["qi"]][:VOICE_LED_DESTINATIONS]:
            root = (x["root"] + interval) % 12
            y = smooth_voicing(x["notes"], root, qy)
            if y is None or not table_range(pack(y)):
                continue
            c = candidates.get(pack(y)) or read_chord(y)
            if c is None or (c["root"], c["qi"]) != (root, qy) or c["base"] in pinned:
                continue
            chords[c["id"]] = c
    return chords
