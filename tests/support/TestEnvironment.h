#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace chord_velvane::test
{

/** Points HOME (and the XDG folders) at a fresh temporary folder for this process. */
void useScratchHomeFolder();

/** A fresh, empty folder under the scratch home, deleted when the object goes. */
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    const juce::File& getFolder() const noexcept { return folder; }
    juce::File getChildFile (const juce::String& name) const { return folder.getChildFile (name); }

private:
    juce::File folder;
};

/** Runs the message loop until `done` returns true or the timeout passes; returns `done()`. */
bool runMessageLoopUntil (const std::function<bool()>& done, int timeoutMs = 2000);

/** Runs the message loop for a short while, delivering posted asynchronous calls. */
void dispatchPendingMessages (int milliseconds = 20);

} // namespace chord_velvane::test
