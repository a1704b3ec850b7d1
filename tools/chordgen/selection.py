"""Selection: which voicings make the table, and their numbered names.

The essential chords (essentials.required_chords) are taken first and count towards every
quota below. Then candidates are taken best-first per category and bass kind (root position or
slash) to quotas that give the table its intended balance (a pop/house palette: mostly major and minor
colours, a good stock of suspended chords, few diminished and augmented ones). Within a quota
names compete through their best remaining voicing, and every voicing a name already has makes
its next one cost NAME_SPREAD per doubling, as do its voicings over the same bass note
(REGISTER_SPREAD) and the chords of the same two-note group (GROUP_SPREAD): the everyday chords
get many voicings, the colours a few each, every chord is playable in every register, and the
hand positions over a bass are all used. Each bass note and each note count carries about its
share of the records (row_target, NOTE_COUNT_TARGETS), the part of the table below the fixed
position 4000 is filled exactly, at most 45 voicings per name, 60 chords per two-note group
(room for the fixed chords), names of at most 14 characters, and once NAME_BUDGET names are in
the table only those names gain voicings (the rare colours over rare basses are left out).
"""

import heapq
import math
from collections import defaultdict

from .pins import PINNED_POSITIONS, table_range
from .vocabulary import (E_AUG, E_DIM, E_F05, E_MAJ, E_MIN, E_SUS, MAX_GROUP, MAX_NAME_LENGTH,
                         MAX_NN1, MAX_VOICINGS_PER_NAME, MIN_NN1, pack)


QUOTAS = {
    E_MAJ: (2500, 1600),
    E_MIN: (1310, 1400),
    E_SUS: (684, 1200),
    E_DIM: (122, 0),   # every diminished seventh is spelled from its bass
    E_AUG: (310, 93),
    E_F05: (0, 279),
}
NOTE_COUNT_TARGETS = {3: 455, 4: 3579, 5: 4592, 6: 891}


NAME_BUDGET = 1080       # distinct names: past this, only names already in the table gain voicings
COUNT_SLACK = 1.05       # a note count may carry this much more than its share
LOW_PART_RESERVE = 30    # room below position 4000 for the documented chords added afterwards
ROW_SLACK = 1.25    # a bass note may carry this much more than its share of the records


def row_target(bass):
    """Records per bass note: an even spread over the range, the hand-voicing register (from E3
    up) a little denser than the low bass register."""
    if bass < 52:
        return 4000 / (52 - MIN_NN1)
    return 5517 / (MAX_NN1 + 1 - 52)


NAME_SPREAD = 0.1   # score cost per doubling of a name's voicings: spreads records over names
GROUP_SPREAD = 0.3  # the same for the chords sharing their two lowest notes
REGISTER_SPREAD = 0.3  # the same for a name's voicings over one bass note


def voicing_limit(base):
    """Voicings a name may have: at most MAX_VOICINGS_PER_NAME, and few enough that the numbered
    name stays within MAX_NAME_LENGTH characters."""
    room = MAX_NAME_LENGTH - len(base) - 2
    return 0 if room < 1 else min(MAX_VOICINGS_PER_NAME, 10 ** room - 1)


def select_round(buckets, required):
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
    taken_in_bucket = defaultdict(int)
    named = set()

    def take(c):
        nonlocal in_low_part
        in_low_part += c["id"] < low_part_end
        per_group[c["notes"][:2]] += 1
        per_row[c["notes"][0]] += 1
        per_count[len(c["notes"])] += 1
        per_name[c["base"]] += 1
        named.add(c["base"])
        per_name_bass[(c["base"], c["notes"][0])] += 1
        taken_in_bucket[(c["cat"], c["is_root"])] += 1
        chosen.add(c["id"])

    # the chords the table must hold come first and count towards every quota
    for cid in sorted(required):
        take(required[cid])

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
        taken = taken_in_bucket[key]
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
            if per_name[c["base"]] == 0 and len(named) >= NAME_BUDGET:
                continue
            if c["id"] not in chosen and per_group[c["notes"][:2]] < MAX_GROUP - 8 \
                    and per_row[c["notes"][0]] < ROW_SLACK * row_target(c["notes"][0]) \
                    and per_count[len(c["notes"])] < COUNT_SLACK * NOTE_COUNT_TARGETS[len(c["notes"])] \
                    and (not low_part or in_low_part < low_part_size):
                take(c)
                taken += 1
            if pos + 1 < len(items):
                heapq.heappush(heap, (cost(items[pos + 1]), items[pos + 1]["id"], sub, pos + 1))
    return chosen


def select(candidates, required):
    """The chosen ids: the required chords (essentials), then best-first per (category,
    root/slash) quota; every bass note and every note count carries about its share."""
    buckets = defaultdict(list)
    for c in candidates.values():
        if table_range(c["id"]):
            buckets[(c["cat"], c["is_root"])].append(c)
    return select_round(buckets, required)


def assign_names(table):
    """Numbers the voicings of each name in identifier order."""
    seen = defaultdict(int)
    for c in table:
        seen[c["base"]] += 1
        c["name"] = "%s[%d]" % (c["base"], seen[c["base"]])
