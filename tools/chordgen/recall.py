"""How well the follow-up lists match real songs.

The chord changes of real songs (data/chord-changes-billboard.tsv: from-quality, root interval up,
to-quality, count) are tried on the table: for every key and every voicing of the from-chord
(any bass), a change is recalled when the voicing's list holds the next chord with the right
root and quality in any voicing. Recall weights each change by how often it occurs. The C++
test tests/chords/ChordFollowUpRecallTest.cpp measures the same on the built table.
"""

from collections import defaultdict

from .songs import quality_index, read_changes
from .voicings import voice_leading


def chord_of(c):
    """(root, quality index) of a table row."""
    return c["root"], c["qi"]


def measure(table, changes=None):
    """Recall of the changes (overall and per from-quality) and the mean voice-leading distance
    from a voicing to the nearest offered voicing of its next chord, over the recalled changes;
    all weighted by the changes' counts."""
    changes = read_changes() if changes is None else changes
    by_id = {c["id"]: c for c in table}
    voicings = defaultdict(list)
    for c in table:
        voicings[chord_of(c)].append(c)
    weight = defaultdict(float)
    recalled = defaultdict(float)
    distance_sum = distance_weight = 0.0
    for q_from, interval, q_to, count in changes:
        qx, qy = quality_index(q_from), quality_index(q_to)
        hits = tried = 0
        distances = 0.0
        for root in range(12):
            wanted = ((root + interval) % 12, qy)
            for x in voicings[(root, qx)]:
                tried += 1
                offered = [by_id[n]["notes"] for n in x["next"] if chord_of(by_id[n]) == wanted]
                if offered:
                    hits += 1
                    distances += min(voice_leading(x["notes"], y) for y in offered)
        weight[q_from] += count
        if tried:
            recalled[q_from] += count * hits / tried
        if hits:
            distance_sum += count * distances / hits
            distance_weight += count
    total = sum(weight.values())
    return dict(recall=sum(recalled.values()) / total, recalled=dict(recalled), weights=dict(weight),
                per_quality={q: recalled[q] / weight[q] for q in weight},
                weight={q: weight[q] / total for q in weight},
                voice_leading=distance_sum / distance_weight if distance_weight else 0.0)


def print_report(figures):
    print("recall %.1f%%  mean voice-leading distance %.2f"
          % (100 * figures["recall"], figures["voice_leading"]))
    for q, share in sorted(figures["per_quality"].items(), key=lambda kv: -figures["weight"][kv[0]]):
        print("    %-10s %5.1f%% of %4.1f%% of the changes"
              % (q or "(major)", 100 * share, 100 * figures["weight"][q]))

