#pragma once

#include "ui/look/InformationWindowLook.h"
#include "storage/UserFolders.h"
#include "ui/popups/InformationHyperlinkButton.h"

#include <functional>

namespace chord_velvane::ui::simple
{

/** The about box over the whole editor: the version, links to the user guide in English and
    Japanese, and a link to the open-source licence file. The guide's pages and the licence file
    are installed beside the plug-in's binary in every format (inside the VST3 and LV2 bundles,
    beside the Standalone app); the links open them in the platform's browser and are greyed out
    when a file is not there. A press outside the panel or on the cross closes the window; a
    press inside the panel does nothing. */
class InformationWindow : public juce::Component
{
public:
    static constexpr const char* licenceFileName = "THIRD_PARTY_LICENSES.txt";

    /** Opens a document beside the binary; tests give one that only records the file. */
    using Opener = std::function<void (const juce::File&)>;

    /** Looks for the documents in `documentsFolder`, the folder of this binary unless given. */
    explicit InformationWindow (juce::File documentsFolder = UserFolders::ofThisBinary(), Opener opener = openInBrowser);
    ~InformationWindow() override;

    /** The platform's browser (or text viewer) opens the file. */
    static void openInBrowser (const juce::File&);

    /** The licence file in the folder of the plug-in's binary, or a null File when it is not
        there. */
    static juce::File findLicenceFile (const juce::File& binaryFolder);

    /** The user guide's page in the language ("en" or "ja") in that folder, or a null File when
        it is not there. */
    static juce::File findUserGuide (const juce::File& binaryFolder, const juce::String& language);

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
    InformationHyperlinkButton& getEnglishLink() noexcept { return englishLink; }
    InformationHyperlinkButton& getJapaneseLink() noexcept { return japaneseLink; }

private:
    void linkToDocument (InformationHyperlinkButton&, const juce::File&);

    void placeLink (InformationHyperlinkButton&, juce::Rectangle<int> designArea, const juce::Font&);
    void drawText (juce::Graphics&, const juce::String& text, juce::Rectangle<int> designArea, const juce::Font&, juce::Justification) const;

    Opener opener;
    LayoutScaler scaler { *this, 1024 };
    InformationWindowLook look { *this };
    juce::TextButton closeButton;
    InformationHyperlinkButton englishLink, japaneseLink, licenceLink;
};

} // namespace chord_velvane::ui::simple
