#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The text box of the editable combo boxes: typing is limited to 20 characters, shown in the
    combo boxes' text colour. Typing or pasting past the limit is not silent: the text box's
    outline turns red for a moment and its tooltip says why the text stopped. */
class InputRestrictedLabel : public juce::Label
    , private juce::Timer
{
public:
    static constexpr int maximumLength = 20;
    static constexpr int signMilliseconds = 1500;

    InputRestrictedLabel() = default;
    ~InputRestrictedLabel() override;

    /** Whether the sign that the limit was reached is showing. */
    bool isShowingLengthSign() const noexcept { return isTimerRunning(); }

    static juce::String lengthSignText() { return "Names have at most " + juce::String (maximumLength) + " characters"; }

protected:
    juce::TextEditor* createEditorComponent() override;
    void editorAboutToBeHidden (juce::TextEditor*) override;

private:
    class LengthLimit;

    void showLengthSign();
    void timerCallback() override;
    void setSignColours (juce::TextEditor&, bool showing);

    juce::Colour normalOutline, normalFocusedOutline;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InputRestrictedLabel)
};

} // namespace chord_velvane::ui::simple
