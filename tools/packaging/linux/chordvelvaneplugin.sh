#!/bin/sh
# Starts the ChordVelvanePlugin app from its folder, where its user guide and licence notes lie.
exec /usr/lib/chordvelvaneplugin/ChordVelvanePlugin "$@"
