/*
 * Covers its area with a dimming sheet that carries a title and three help parts. Everything
 * starts hidden; show() reveals the parts and then the window, and that change of visibility makes
 * visibilityChanged take the keyboard focus. A mouse press that reaches the window, or either
 * action of answerOverlayKey, ends in close(), which hides it all again.
 */
#include "ui/popups/HelpWindow.h"

#include "ui/popups/OverlayKeys.h"

namespace chord_velvane::ui::simple
{

HelpWindow::HelpWindow (const ChordRecommendModeManager& modes)
    : titleLabel ("HelpTitle", "MIDI Signal Operation Chart")
    , recommendHelp (modes)
    , pageHelp (modes)
{
    setName ("HelpWindow");
    setWantsKeyboardFocus (true);
    titleLabel.setJustificationType (juce::Justification::centred);
    // Lets a click on the title fall through to the window, whose mouseDown closes it.
    titleLabel.setInterceptsMouseClicks (false, false);
    addChildComponent (titleLabel);
    addChildComponent (recommendHelp);
    addChildComponent (pageHelp);
    addChildComponent (stockHelp);
}

void HelpWindow::setPartsVisible (bool visible)
{
    for (auto* part : std::initializer_list<juce::Component*> { &titleLabel, &recommendHelp, &pageHelp, &stockHelp })
        part->setVisible (visible);
}

void HelpWindow::show()
{
    setPartsVisible (true);
    setVisible (true);
    // False leaves the focus alone here, as visibilityChanged has already dealt with it.
    toFront (false);
}

void HelpWindow::mouseDown (const juce::MouseEvent&)
{
    close();
}

void HelpWindow::close()
{
    setPartsVisible (false);
    setVisible (false);
}

bool HelpWindow::keyPressed (const juce::KeyPress& key)
{
    return answerOverlayKey (key, [this]
                             { close(); },
                             [this]
                             { close(); });
}

void HelpWindow::visibilityChanged()
{
    if (isVisible())
        takeFocusWhenShown (*this);
}

void HelpWindow::paint (juce::Graphics& g)
{
    // Alpha 0x80 is 128 of 255, so about half of what lies behind shows through.
    g.fillAll (juce::Colour (0x80000000));
}

void HelpWindow::resized()
{
    titleLabel.setBounds (scaler.scale (256, 0, 512, 40));
    titleLabel.setFont (scaler.font (24.0f, juce::Font::bold));
    recommendHelp.setBounds (scaler.scale (10, 208, 712, 360));
    pageHelp.setBounds (scaler.scale (0, 556, 744, 20));
    stockHelp.setBounds (scaler.scale (9, 606, 1006, 70));
}

} // namespace chord_velvane::ui::simple
