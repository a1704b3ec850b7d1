#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace chord_velvane::ui::simple
{

/** A text link in the theme's link blue: darker while hovered or pressed, faded when disabled.
    A click opens the URL in the browser unless the owner gives it a click action of its own. */
class ThemedHyperlinkButton : public juce::HyperlinkButton
{
public:
    ThemedHyperlinkButton (const juce::String& text, const juce::URL&, juce::Justification);

    void setLinkFont (const juce::Font& font);
    const juce::Font& getLinkFont() const noexcept { return linkFont; }

    /** Replaces opening the URL; an empty action restores it. */
    std::function<void()> clickAction;

    void paintButton (juce::Graphics&, bool isMouseOver, bool isDown) override;

protected:
    void clicked() override;
    // Declared beside it so that neither overload hides the other; it does what JUCE's does.
    void clicked (const juce::ModifierKeys&) override { clicked(); }

private:
    juce::Font linkFont;
    juce::Justification justification;
};

} // namespace chord_velvane::ui::simple
