/*
 * Builds and draws a panel laid out in a 1024-wide design space that scales with the component.
 * The constructor looks up the three documents once and binds each link to its file, so a file
 * added later goes unnoticed until another window is built. The cross, a press outside the panel
 * and the keys hide the component without destroying it, and showing it again makes
 * visibilityChanged() ask for the keyboard focus. resized() and paint() take their positions from
 * the same scaler, which keeps the child links in line with the painted captions.
 */
#include "ui/popups/InformationWindow.h"

#include "storage/UserSettingsFile.h"
#include "ui/look/ThemeColours.h"
#include "ui/popups/OverlayKeys.h"

#include <cmath>
#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

namespace
{
    // In design units the panel spans 262..762 across, which leaves 262 on either side of the
    // 1024-wide design and so centres it.
    const juce::Rectangle<int> designPanel { 262, 250, 500, 300 };
    constexpr auto userGuidePrefix = "User_Guide_";
} // namespace

InformationWindow::InformationWindow (juce::File documentsFolder, Opener openerToUse)
    : opener (std::move (openerToUse))
    , englishLink ("English", {})
    , japaneseLink ("Japanese", {})
    , licenceLink ("Open Source Software Licenses", {})
{
    setName ("InformationWindow");
    setWantsKeyboardFocus (true);

    closeButton.setName ("InformationCloseButton");
    closeButton.setLookAndFeel (&look);
    closeButton.onClick = [this]
    { setVisible (false); };
    addAndMakeVisible (closeButton);

    linkToDocument (englishLink, findUserGuide (documentsFolder, "en"));
    linkToDocument (japaneseLink, findUserGuide (documentsFolder, "ja"));
    linkToDocument (licenceLink, findLicenceFile (documentsFolder));
    for (auto* link : { &englishLink, &japaneseLink, &licenceLink })
        addAndMakeVisible (*link);
}

void InformationWindow::linkToDocument (InformationHyperlinkButton& link, const juce::File& document)
{
    // The finders return a null File for a missing document. It equals juce::File(), so the link
    // is disabled, and its path is empty, so the tooltip is too.
    link.setEnabled (document != juce::File());
    link.setTooltip (document.getFullPathName());
    // The lambda keeps its own copy of the file, because `document` refers to a temporary of the
    // constructor. The file is checked again at the click since it may have gone in the meantime,
    // and an empty opener is skipped because calling it would throw.
    link.clickAction = [this, document]
    {
        if (document.existsAsFile() && opener != nullptr)
            opener (document);
    };
}

void InformationWindow::openInBrowser (const juce::File& document)
{
    // A page goes to the browser as a file URL; another type, such as the .txt licence, is opened
    // by the program the system associates with it.
    if (document.hasFileExtension ("html"))
        juce::URL (document).launchInDefaultBrowser();
    else
        document.startAsProcess();
}

juce::File InformationWindow::findUserGuide (const juce::File& binaryFolder, const juce::String& language)
{
    // For "ja" this looks for User_Guide_ja.html.
    const auto file = binaryFolder.getChildFile (userGuidePrefix + language + ".html");
    return file.existsAsFile() ? file : juce::File();
}

InformationWindow::~InformationWindow()
{
    // The button does not own the look, so it is detached before the members are destroyed.
    closeButton.setLookAndFeel (nullptr);
}

juce::File InformationWindow::findLicenceFile (const juce::File& binaryFolder)
{
    const auto file = binaryFolder.getChildFile (licenceFileName);
    return file.existsAsFile() ? file : juce::File();
}

juce::String InformationWindow::versionText()
{
    // One integer packs three parts: bits 16 and up, bits 8..15 and bits 0..7. For example,
    // 0x010002 yields 1, 0 and 2, shown as "1.0.2".
    constexpr int version = UserSettingsFile::appVersion;
    return juce::String (version >> 16) + "." + juce::String ((version >> 8) & 0xff) + "." + juce::String (version & 0xff);
}

juce::Rectangle<int> InformationWindow::getPanelBounds() const
{
    return scaler.scale (designPanel.getX(), designPanel.getY(), designPanel.getWidth(), designPanel.getHeight());
}

void InformationWindow::mouseDown (const juce::MouseEvent& event)
{
    // The event position and the panel are both in this component's coordinates, so they compare
    // directly.
    if (!getPanelBounds().contains (event.getPosition()))
        setVisible (false);
}

bool InformationWindow::keyPressed (const juce::KeyPress& key)
{
    const auto close = [this]
    { setVisible (false); };
    return answerOverlayKey (key, close, close);
}

void InformationWindow::visibilityChanged()
{
    if (isVisible())
        takeFocusWhenShown (*this);
}

void InformationWindow::resized()
{
    closeButton.setBounds (scaler.scale (716, 270, 20, 20));

    const auto linkFont = scaler.font (12.0f, juce::Font::underlined);
    placeLink (englishLink, { 575, 446, 45, 15 }, linkFont);
    placeLink (japaneseLink, { 652, 446, 55, 15 }, linkFont);
    placeLink (licenceLink, { 325, 497, 182, 15 }, linkFont);
}

void InformationWindow::placeLink (InformationHyperlinkButton& link, juce::Rectangle<int> designArea, const juce::Font& font)
{
    // The design boxes were drawn for a narrower face: a box grows to its caption (plus the
    // one-pixel margins the link paints inside) so no caption is cut to an ellipsis.
    link.setLinkFont (font);
    // The left edge stays and only the width can grow: an area 45 pixels wide with a caption of
    // 50.2 pixels becomes 51 + 2 = 53 wide.
    auto area = scaler.scale (designArea.getX(), designArea.getY(), designArea.getWidth(), designArea.getHeight());
    const auto captionWidth = (int) std::ceil (font.getStringWidthFloat (link.getButtonText())) + 2;
    link.setBounds (area.withWidth (juce::jmax (area.getWidth(), captionWidth)));
}

void InformationWindow::drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> designArea, const juce::Font& font, juce::Justification justification) const
{
    // The design boxes are tight: text may run past them (to the right, or to both sides when
    // centred) but is never cut.
    const auto panel = getPanelBounds();
    auto area = scaler.scale (designArea.getX(), designArea.getY(), designArea.getWidth(), designArea.getHeight());
    // Centred text keeps the middle of its box and gets the panel's full width around it. Other
    // text keeps its left edge and may run to the panel's right edge: from 325 that gives 762 -
    // 325 = 437 design units.
    area = justification.testFlags (juce::Justification::horizontallyCentred) ? area.withSizeKeepingCentre (panel.getWidth(), area.getHeight())
                                                                              : area.withRight (panel.getRight());
    textfit::drawText (g, text, font, area.toFloat(), justification);
}

void InformationWindow::paint (juce::Graphics& g)
{
    // The panel has the editor's own light grey, so a soft shadow lifts it off the panels below.
    const auto panel = getPanelBounds();
    // One path serves both shadow and fill, so their corners match. The shadow goes first because
    // the fill has to cover its middle.
    juce::Path outline;
    outline.addRoundedRectangle (panel.toFloat(), 10.0f);
    juce::DropShadow (themeColour (colours::information::text).withAlpha (0.35f), scaler.scale (18), { 0, scaler.scale (4) }).drawForPath (g, outline);

    g.setColour (themeColour (colours::information::panel));
    g.fillPath (outline);

    g.setColour (themeColour (colours::information::text));
    drawText (g, "Information", { 459, 290, 120, 24 }, scaler.font (20.0f, juce::Font::bold), juce::Justification::centred);

    const auto captionFont = scaler.font (12.0f, juce::Font::bold);
    drawText (g, "Version", { 325, 344, 46, 15 }, captionFont, juce::Justification::centredLeft);
    drawText (g, versionText(), { 574, 344, 92, 15 }, captionFont, juce::Justification::centredLeft);
    drawText (g, "Link to the user manual", { 325, 446, 145, 15 }, captionFont, juce::Justification::centredLeft);
}

} // namespace chord_velvane::ui::simple
