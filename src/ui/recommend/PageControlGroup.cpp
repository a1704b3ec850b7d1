/*
 * Steps the page of one list back and forth and shows where it stands. The buttons only ask the
 * manager for the neighbouring page; the readout and the enabled states are set in update(), which
 * the constructor and the manager's callbacks run. Pages count from 0 in the manager and from 1 in
 * the text.
 */
#include "ui/recommend/PageControlGroup.h"

#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

PageControlGroup::PageControlGroup (PageStateManager& pagesToUse)
    : pages (pagesToUse)
{
    // Removes the captions the members were built with, so no text is left to draw; the titles
    // below name the buttons for screen readers.
    prevButton.setButtonText ({});
    nextButton.setButtonText ({});
    prevButton.setTitle ("Previous page");
    nextButton.setTitle ("Next page");
    makeKeyboardFocusable (prevButton);
    makeKeyboardFocusable (nextButton);
    prevButton.onClick = [this]
    { pages.setCurrentPage (pages.getCurrentPage() - 1); };
    nextButton.onClick = [this]
    { pages.setCurrentPage (pages.getCurrentPage() + 1); };
    prevButton.setLookAndFeel (&look);
    nextButton.setLookAndFeel (&look);
    pageLabel.setJustificationType (juce::Justification::centred);
    pageLabel.setBorderSize ({});
    pageLabel.setColour (juce::Label::textColourId, themeColour (colours::recommend::pageLabel));
    pageLabel.setInterceptsMouseClicks (false, false);

    addAndMakeVisible (prevButton);
    addAndMakeVisible (pageLabel);
    addAndMakeVisible (nextButton);

    pages.addListener (this);
    update();
}

PageControlGroup::~PageControlGroup()
{
    pages.removeListener (this);
    prevButton.setLookAndFeel (nullptr);
    nextButton.setLookAndFeel (nullptr);
}

juce::String PageControlGroup::pageText (int currentPage, int pageCount)
{
    // Pads but never cuts: 3 becomes "03" and 120 stays "120".
    const auto twoDigits = [] (int n)
    { return juce::String (n).paddedLeft ('0', 2); };
    return twoDigits (currentPage + 1) + " / " + twoDigits (pageCount);
}

void PageControlGroup::update()
{
    const auto page = pages.getCurrentPage();
    const auto count = pages.getPageCount();

    pageLabel.setText (pageText (page, count), juce::dontSendNotification);
    // These limits keep clicks from stepping past either end. With 3 pages, page 0 disables "prev"
    // and page 2 disables "next"; with one page both are off.
    prevButton.setEnabled (page > 0);
    nextButton.setEnabled (page < count - 1);
}

void PageControlGroup::resized()
{
    prevButton.setBounds (scaler.scale (0, 0, 22, 22));
    pageLabel.setBounds (scaler.scale (28), 0, scaler.scale (38), getHeight());
    // Set on each resize, so the text size follows the scale of the component.
    pageLabel.setFont (scaler.font (12.0f));
    nextButton.setBounds (scaler.scale (72, 0, 22, 22));
}

} // namespace chord_velvane::ui::simple
