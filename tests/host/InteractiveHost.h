#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::host_test
{

/** A small DAW for the end-to-end session: loads the built plug-in, opens its window, runs its
    blocks in real time from an audio thread with a host transport, and takes one command per
    line on standard input ("<id> <command> [argument]"), answering "done <id>" or
    "failed <id>" on standard output once the command has run on the message thread:
      play | stop                  the host transport (play starts from bar 1)
      press <key> | release <key>  host MIDI on channel 1
      midi <file>                  writes the MIDI the plug-in sent since the last "midi"
      blocks <file>                writes how many audio blocks have run (audio time)
      open-editor | close-editor   the plug-in's window
      save-state <file>            the state the host would keep in its project
      new-instance <file>          a new instance restored from a saved state, window open
      quit */
int runInteractiveHost();

/** A small window that hands the file to whatever window it is dragged onto, as a file manager
    does: a press inside it and a drag out start an external file drag. Quits after the drop. */
int runFileDragSource (const juce::String& path);

} // namespace chord_velvane::host_test
