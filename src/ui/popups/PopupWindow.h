#pragma once

#include "ui/look/TextButtonLooks.h"
#include "ui/popups/PopupConfig.h"
#include "ui/popups/PopupHyperlinkButton.h"

#include <array>
#include <functional>

namespace chord_velvane::ui::simple
{

/** The editor's message box: a dark panel centred over the whole editor with a title (and an
    optional icon left of it), the message, up to two links and up to two buttons.

    While visible it covers the editor and takes every click and the keyboard focus, so the
    panels underneath cannot be used until one of its buttons (or Return or Escape) hides it. Every button hides the popup; an action registered
    with setButtonCallback runs after that. */
class PopupWindow : public juce::Component
{
public:
    PopupWindow();
    ~PopupWindow() override;

    /** Shows the configuration: labels, links and buttons set, laid out, made visible. Clears
        the actions of the previous configuration. */
    void show (const PopupConfig&);

    /** The action of the button labelled `label` (the first button when none is). */
    void setButtonCallback (const juce::String& label, std::function<void()> action);

    const PopupConfig& getConfig() const noexcept { return config; }
    juce::Rectangle<int> getPanelBounds() const noexcept { return panel; }
    juce::Rectangle<int> getIconBounds() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    /** Return presses the first button, Escape the last (Cancel, or the only one). */
    bool keyPressed (const juce::KeyPress&) override;
    void visibilityChanged() override;

    // For tests and owners that need the parts.
    juce::Label& getTitleLabel() noexcept { return titleLabel; }
    juce::Label& getMessageLabel() noexcept { return messageLabel; }
    juce::TextButton& getButton (int index) { return buttons[static_cast<size_t> (juce::jlimit (0, 1, index))]; }
    PopupHyperlinkButton& getLink (int index) { return links[static_cast<size_t> (juce::jlimit (0, 1, index))]; }

private:
    void resetButtonActions();
    void answer (size_t buttonIndex);
    int measureMessageHeight() const;
    void layOutLinks (int top);
    void layOutButtons (int top);
    void paintIcon (juce::Graphics&) const;

    LayoutScaler scaler { *this, 1024 };
    PopupWindowLook look { *this };
    PopupConfig config;
    juce::Label titleLabel, messageLabel;
    std::array<PopupHyperlinkButton, 2> links;
    std::array<juce::TextButton, 2> buttons;
    std::array<std::function<void()>, 2> actions;
    juce::Rectangle<int> panel;
};

} // namespace chord_velvane::ui::simple
