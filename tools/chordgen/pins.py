"""Pinned facts.

A few rows of the table are fixed because callers and users rely on them
(positions, names, follow-ups of particular chords); they are enforced at the end (see the
PINNED_* lists), touching only the rows concerned.
"""

from collections import defaultdict

from .vocabulary import (E_MIN, MAX_GROUP, MAX_VOICINGS_PER_NAME, NOTE_NAMES, QUALITIES, pack,
                         parse_name)
from .voicings import in_register, voice_leading, voicing_score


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


def table_range(cid):
    """Whether a chord may sit in the open part of the table: the lowest rows hold only the few
    chords of the fixed first positions, and the last chord is alone in its group (so a chord
    above the top row resolves to it)."""
    first_open = pack(PINNED_POSITIONS[3][1])
    last = pack(LAST_CHORD)
    return first_open < cid <= last and (cid >> 40 != last >> 40 or cid == last)


def make_candidate(notes, base):
    root, qi, bass_pc = parse_name(base)
    cat = QUALITIES[qi][0]
    tones = set((root + i) % 12 for i in QUALITIES[qi][2])
    assert notes[0] % 12 == bass_pc and set(n % 12 for n in notes) <= tones | {bass_pc}, base
    return dict(id=pack(notes), notes=tuple(notes), root=root, qi=qi, cat=cat, bass_pc=bass_pc,
                base=base, score=voicing_score(notes, bass_pc == root, qi), is_root=bass_pc == root)


def apply_pins(table, candidates, required):
    """The table with the pinned rows in place; the required chords (essentials) are kept."""
    chosen = {c["id"]: c for c in table}
    assert required <= set(chosen)
    protected = set(required)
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
    # the documented chords without follow-ups are never chords the table must hold: where one
    # would be, another voicing of the name comes in below it and takes the number
    for name in NO_FOLLOW_UPS:
        base, number = name[:-1].split("[")
        number = int(number)
        while True:
            have = sorted(c["id"] for c in chosen.values() if c["base"] == base)
            if have[number - 1] not in required:
                break
            spare = sorted((c for c in pool_by_base[base]
                            if c["id"] not in chosen and c["id"] < have[number - 1]),
                           key=lambda c: (-c["score"], c["id"]))
            assert spare, ("no voicing to number before a required chord", name)
            chosen[spare[0]["id"]] = spare[0]
            protected.add(spare[0]["id"])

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
            present = {c["base"] for c in chosen.values()}
            spare = sorted((c for c in candidates.values() if lo < c["id"] < hi and free(c)
                            and c["id"] not in chosen),
                           key=lambda c: (c["base"] not in present, -c["score"], c["id"]))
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


def check_pins(table, required):
    by_id = {c["id"]: c for c in table}
    for cid in required:
        assert by_id[cid]["next"], ("a required chord without follow-ups", by_id[cid]["name"])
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
