#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The text box of the editable combo boxes: typing is limited to 20 characters, shown in the
    combo boxes' text colour. */
class InputRestrictedLabel : public juce::Label
{
public:
    static constexpr int maximumLength = 20;

    InputRestrictedLabel() = default;

protected:
    juce::TextEditor* createEditorComponent() override;
};

} // namespace chord_velvane::ui::simple
