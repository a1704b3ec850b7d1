#pragma once

#include "ui/look/LayoutScaler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** How the editor's notices across the top bar (no audio device, unreadable project state) are
    drawn: the information panel's colours in a frame of the recording red, with the message
    fitted into the text area at the design size 12. `scaler` is the notice's own. */
void paintNotice (juce::Graphics&, const juce::Component& notice, const LayoutScaler& scaler,
                  const juce::String& message, juce::Rectangle<int> textArea, int maxLines);

} // namespace chord_velvane::ui::simple
