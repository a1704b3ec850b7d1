#pragma once

#include "plugin/UnreadableState.h"
#include "ui/look/LayoutScaler.h"
#include "ui/look/ScaledLook.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** A notice across the top bar, in the look of the no-audio notice, while the instance holds a
    host state it could not read: it says so, that the plug-in started from its defaults, that
    the project keeps the saved state until something is changed, and where the copy of it is.
    Its OK button dismisses it for this instance. */
class UnreadableStateNotice : public juce::Component
    , private UnreadableState::Listener
{
public:
    explicit UnreadableStateNotice (UnreadableState&);
    ~UnreadableStateNotice() override;

    /** The text for a copy at `copy` (an empty File when none could be written). */
    static juce::String message (const juce::File& copy);

    juce::TextButton& getDismissButton() noexcept { return dismissButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void unreadableStateChanged() override;

    /** The OK button's text grows with the window. */
    struct DismissButtonLook : ScaledLook
    {
        using ScaledLook::ScaledLook;
        juce::Font getTextButtonFont (juce::TextButton&, int) override { return scaler.font (12.0f); }
    };

    UnreadableState& unreadableState;
    LayoutScaler scaler { *this, 550 };
    DismissButtonLook dismissButtonLook { *this, 550 };
    juce::TextButton dismissButton { "OK" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UnreadableStateNotice)
};

} // namespace chord_velvane::ui::simple
