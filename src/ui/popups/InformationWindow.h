#pragma once

#include "ui/look/InformationWindowLook.h"
#include "ui/popups/InformationHyperlinkButton.h"

namespace chord_velvane::ui::simple
{

/** The about box over the whole editor: the version, links to the online user guide in
    English and Japanese, and a link that opens the open-source licence file installed beside
    the plug-in's binary (only when it exists). A press outside the panel or on the cross closes
    it; a press inside the panel does nothing. */
class InformationWindow : public juce::Component
{
public:
    /** Where the user guides are: the vendor's download server and the guides' paths on it. */
    struct UserGuideLinks
    {
        juce::URL english, japanese;
        static UserGuideLinks fromServer (const juce::String& serverAddress);
    };

    static constexpr const char* licenceFileName = "THIRD_PARTY_LICENSES.txt";
    static constexpr const char* defaultUserGuideServer = "https://www.kalven.example";

    explicit InformationWindow (UserGuideLinks = UserGuideLinks::fromServer (defaultUserGuideServer));
    ~InformationWindow() override;

    /** The licence file in the folder of the plug-in's binary, or a null File when it is not
        there. */
    static juce::File findLicenceFile (const juce::File& binaryFolder);

    /** The version the window shows, from the settings file's version number ("1.0.2"). */
    static juce::String versionText();

    juce::Rectangle<int> getPanelBounds() const;

    void mouseDown (const juce::MouseEvent&) override;
    /** Return or Escape closes it, as the cross does. */
    bool keyPressed (const juce::KeyPress&) override;
    void visibilityChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::TextButton& getCloseButton() noexcept { return closeButton; }
    InformationHyperlinkButton& getLicenceLink() noexcept { return licenceLink; }

private:
    void openLicenceFile() const;
    void placeLink (InformationHyperlinkButton&, juce::Rectangle<int> designArea, const juce::Font&);
    void drawText (juce::Graphics&, const juce::String& text, juce::Rectangle<int> designArea, const juce::Font&, juce::Justification) const;

    LayoutScaler scaler { *this, 1024 };
    InformationWindowLook look { *this };
    juce::TextButton closeButton;
    InformationHyperlinkButton englishLink, japaneseLink, licenceLink;
};

} // namespace chord_velvane::ui::simple
