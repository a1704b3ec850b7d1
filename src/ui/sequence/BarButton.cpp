/*
 * Stands for one page of the sequence and turns mouse gestures into page actions. A left press
 * starts a delay that ends in showing the page, which leaves time for a double click to set the
 * page size instead. The same press copies an active page, and the release offers that copy to the
 * pastable component under the mouse. Keys and the screen reader show the page without the delay.
 */
#include "ui/sequence/BarButton.h"

#include "model/editing/BarPageGestures.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/widgets/DragTargets.h"

namespace chord_velvane::ui::simple
{

BarButton::BarButton (int barIndexToUse, SequenceDataFocusManager& sequenceFocusToUse, BarsGroupLook& look)
    : juce::TextButton (juce::String (barIndexToUse + 1))
    , barIndex (barIndexToUse)
    , sequenceFocus (sequenceFocusToUse)
{
    setName ("BarButton" + juce::String (barIndex + 1));
    setLookAndFeel (&look);
    makeAccessibleControl (*this, "Page " + juce::String (barIndex + 1));
    updateState();
    sequenceFocus.getWorkingSequence()->addListener (this);
    sequenceFocus.addListener (this);
}

BarButton::~BarButton()
{
    sequenceFocus.removeListener (this);
    sequenceFocus.getWorkingSequence()->removeListener (this);
    // The look is passed in from outside, and JUCE needs it detached before it is destroyed.
    setLookAndFeel (nullptr);
}

void BarButton::updateState()
{
    // With a page size of 4, the buttons with index 0 to 3 are active and index 4 is not.
    const auto nowActive = barIndex < sequenceFocus.getWorkingSequence()->getPageSize();
    const auto nowSelected = barIndex == sequenceFocus.getCurrentPage();

    if (nowActive == active && nowSelected == selected)
        return;

    active = nowActive;
    selected = nowSelected;
    setToggleState (selected, juce::dontSendNotification);
    notifyValueChanged (*this);
    repaint();
}

juce::String BarButton::getStateText() const
{
    const juce::String playText = active ? "played" : "not played";
    return selected ? "shown, " + playText : playText;
}

void BarButton::showPage()
{
    // A JUCE timer repeats until stopped, so this makes it fire once per click.
    stopTimer();
    sequenceFocus.setPage (barIndex);
}

bool BarButton::keyPressed (const juce::KeyPress& key)
{
    return pressOnPlainPressKey (key, [this]
                                 { showPage(); }) ||
        juce::TextButton::keyPressed (key);
}

std::unique_ptr<juce::AccessibilityHandler> BarButton::createAccessibilityHandler()
{
    return createButtonHandler (
        *this, [this]
        { showPage(); },
        [this]
        { return getStateText(); });
}

void BarButton::mouseDown (const juce::MouseEvent& e)
{
    juce::TextButton::mouseDown (e);

    if (!e.mods.isLeftButtonDown())
        return;

    startTimer (clickDelayMs);

    if (active)
        copier.copyPage (sequenceFocus.getWorkingSequence()->getPage (barIndex));
}

void BarButton::timerCallback()
{
    showPage();
}

void BarButton::mouseExit (const juce::MouseEvent& e)
{
    juce::TextButton::mouseExit (e);

    // Leaving the button during the delay shows the page at once.
    if (isTimerRunning())
        timerCallback();
}

void BarButton::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (!e.mods.isLeftButtonDown())
        return;

    // The second press started the delay again; left running, it would also show this page.
    stopTimer();
    BarPageGestures::setPageSize (barIndex, sequenceFocus);
}

void BarButton::mouseUp (const juce::MouseEvent& e)
{
    juce::TextButton::mouseUp (e);

    if (!e.mods.isLeftButtonDown() || !active || !copier.hasCopiedPage())
        return;

    if (auto* target = findTargetFrom<PageDataPastableComponent> (componentAtScreenPosition (*this, e.getScreenPosition())))
        target->pastePage (copier.getSource());
}

void BarButton::pastePage (std::shared_ptr<PageData> source)
{
    BarPageGestures::pastePage (barIndex, source, sequenceFocus);
}

} // namespace chord_velvane::ui::simple
