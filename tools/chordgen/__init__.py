"""The chord-table generator: builds the constant chord tables (src/chords/data/*).

Deterministic: no randomness, no clock, no hash-order dependence; the same input always gives
byte-identical files. Standard library only.

The table is built in steps, one module each:

1. vocabulary  every chord as a root, a quality and a bass; identifiers and names.
   naming      the naming rule for any notes (the plug-in names chords outside the table by it).
2. voicings    hand shapes over each bass with a musicality score; voice-leading distance.
   essentials  the chords the table must hold: the factory chordsets' chords and every close-
               position triad and seventh a musician plays first, named by the naming rule.
3. selection   the voicings that make the table (the essentials first), to quotas, and their
               numbered names.
4. harmony     how likely each next chord is after each quality; the destinations a list offers.
   followups   the destinations voiced near each chord, planing and walking basses: the lists.
   leading     the voicings that move least to each chord's likeliest next chords; the table is
               built a second time holding them.
5. pins        the rows that callers and users rely on, enforced at the end.
   output      the C++ source files and a summary of the table's shape.
6. recall      how often the lists hold real songs' next chords; crossval the same on songs held
               out of the fitting.
"""
