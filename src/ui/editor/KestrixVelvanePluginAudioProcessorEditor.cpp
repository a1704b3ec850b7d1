#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"


#include "model/editing/UndoConvention.h"
#include "plugin/InstanceGraph.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

namespace
{
    /** True when the key is `keyCode` (letters in either case) with exactly these modifiers. */
    bool isExactly (const juce::KeyPress& key, int keyCode, juce::ModifierKeys::Flags modifiers)
    {
        const auto pressed = key.getKeyCode();
        // Case is ignored only when both codes are below 128; larger codes have to be equal. For
        // example, 'c' (99) matches a pressed 'C' (67).
        const bool sameKey = pressed == keyCode || (keyCode < 128 && pressed < 128 && juce::CharacterFunctions::toLowerCase (static_cast<juce::juce_wchar> (pressed)) == juce::CharacterFunctions::toLowerCase (static_cast<juce::juce_wchar> (keyCode)));
        // A mouse button held during the key press does not count, but an extra modifier does:
        // Ctrl+Shift+Z is not undo.
        return sameKey && key.getModifiers().withoutMouseButtons() == juce::ModifierKeys (modifiers);
    }

    constexpr auto command = juce::ModifierKeys::commandModifier;
    constexpr auto noModifiers = juce::ModifierKeys::noModifiers;
} // namespace

KestrixVelvanePluginAudioProcessorEditor::KestrixVelvanePluginAudioProcessorEditor (juce::AudioProcessor& audioProcessor, InstanceGraph& instance, UserSettingsFile settings)
    : juce::AudioProcessorEditor (audioProcessor)
    , graph (instance)
    , undoManager (instance.undoManager)
    , stepClipboard (instance.stepClipboard)
    , stepDataFocusManager (instance.stepDataFocusManager)
    , chordRecommendModeManager (instance.chordRecommendModeManager)
    , keyScaleStateManager (instance.keyScaleStateManager)
    , mainArea (MainAreaContext::forInstance (instance, &tooltipWindow))
    , recommendPanelContext (RecommendPanelContext::forInstance (instance, keyScaleStateManager, dragPayload, &tooltipWindow))
    , smRecommendArea (recommendPanelContext)
    , sequenceArea ({ instance.sequenceDataList, instance.sequenceDataSelector, instance.sequenceDataFocusManager,
                      instance.stepDataFocusManager, instance.sequenceStateManager, instance.runningDirectionModeManager,
                      instance.midiMessageBridge, tooltipWindow })
    , chordStockArea ({ instance.chordsetDataFocusManager, instance.stepDataFocusManager, instance.midiMessageBridge,
                        keyScaleStateManager, instance.chordRecommendModeManager,
                        instance.performanceModeRecommendManager.getRecordModeManager(), tooltipWindow })
    , keyboard (keyboardState, instance.undoManager, instance.midiMessageBridge, instance.stepDataFocusManager, keyScaleStateManager)
    , windowSizeController (*this, std::move (settings))
    , helpModes (instance.chordRecommendModeManager)
    , audioDeviceNotice (instance.audioActivity, instance.sequenceStateManager,
                         audioProcessor.wrapperType == juce::AudioProcessor::wrapperType_Standalone)
    , unreadableStateNotice (instance.pluginState.getUnreadableState())
    , libraryRefresher (*this, instance.sequenceDataList, instance.chordsetArrayData)
{
    setName ("KestrixVelvanePluginAudioProcessorEditor");
    // Set before any child is added: the children get the look through the hierarchy as they
    // draw, and a look set afterwards would re-notify the whole tree, re-creating every combo
    // box's label and colours for a look that changes none of them.
    setLookAndFeel (&editorLook);

    // Every newly opened window starts in Standard mode (a no-op when it already is).
    chordRecommendModeManager.setMode (ChordRecommendModeManager::standardMode);
    chordRecommendModeManager.addListener (this);

    windowSizeController.applyRememberedSize();
    addKeyListener (this);

    addAndMakeVisible (mainArea);
    addAndMakeVisible (smRecommendArea);
    addAndMakeVisible (chordStockArea);
    addAndMakeVisible (sequenceArea);

    addAndMakeVisible (keyboard);
    addAndMakeVisible (windowSizeController);

    informationButton.setName ("InformationButton");
    informationButton.setLookAndFeel (&roundButtonLook);
    informationButton.setTitle ("Information");
    makeKeyboardFocusable (informationButton);
    informationButton.onClick = [this]
    { getInformationWindow().setVisible (true); };
    addAndMakeVisible (informationButton);

    helpButton.setName ("HelpButton");
    helpButton.setLookAndFeel (&roundButtonLook);
    helpButton.setTitle ("Help");
    makeKeyboardFocusable (helpButton);
    helpButton.onClick = [this]
    { getHelpWindow().show(); };
    addAndMakeVisible (helpButton);

    // Shown by itself while the Standalone app runs no audio.
    addChildComponent (audioDeviceNotice);

    // Shown while the instance holds a project state it could not read; above the audio
    // notice, which it covers until dismissed.
    addChildComponent (unreadableStateNotice);

    // The keyboard focus frame lies above the areas, below the overlays.
    addAndMakeVisible (focusOutline);

    setWantsKeyboardFocus (true);
    keyboardNavigation.onActiveChanged = [this]
    { focusOutline.navigationChanged(); };
    resized();

    // The window's background is painted whole, so nothing behind it needs painting.
    setOpaque (true);
}

KestrixVelvanePluginAudioProcessorEditor::~KestrixVelvanePluginAudioProcessorEditor()
{
    chordRecommendModeManager.removeListener (this);
    removeKeyListener (this);
    setLookAndFeel (nullptr);
    informationButton.setLookAndFeel (nullptr);
    helpButton.setLookAndFeel (nullptr);
}

void KestrixVelvanePluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (themeColour (colours::window::background));
}

void KestrixVelvanePluginAudioProcessorEditor::paintOverChildren (juce::Graphics& g)
{
    // Here the clip is the whole area painted, children included.
    firstFramePrompter.editorPainted (g.getClipBounds());
}

EditorLayout KestrixVelvanePluginAudioProcessorEditor::getLayout() const
{
    return EditorLayout::compute (scaler, getWidth(), getHeight());
}

void KestrixVelvanePluginAudioProcessorEditor::resized()
{
    windowSizeController.editorResized();
    const auto layout = getLayout();
    mainArea.setBounds (layout.mainArea);
    smRecommendArea.setBounds (layout.smRecommendArea);
    if (pmRecommendArea != nullptr)
        pmRecommendArea->setBounds (layout.pmRecommendArea);
    sequenceArea.setBounds (layout.sequenceArea);
    chordStockArea.setBounds (layout.chordStockArea);
    keyboard.setBounds (layout.keyboard);
    windowSizeController.setBounds (layout.windowSizeController);
    informationButton.setBounds (layout.informationButton);
    helpButton.setBounds (layout.helpButton);
    audioDeviceNotice.setBounds (layout.audioDeviceNotice);
    unreadableStateNotice.setBounds (layout.unreadableStateNotice);
    focusOutline.setBounds (getLocalBounds());
    for (auto* overlay : builtOverlays())
        overlay->setBounds (layout.overlays);
}

void KestrixVelvanePluginAudioProcessorEditor::recommendModeChanged (int newMode)
{
    // The area shows and hides itself with the mode from then on.
    if (newMode == ChordRecommendModeManager::performanceMode)
        getPMRecommendArea();
}

PMRecommendArea& KestrixVelvanePluginAudioProcessorEditor::getPMRecommendArea()
{
    if (pmRecommendArea == nullptr)
    {
        pmRecommendArea = std::make_unique<PMRecommendArea> (recommendPanelContext);
        // Just above the Standard area, where it is in the focus order and the z-order.
        addChildComponent (*pmRecommendArea, getIndexOfChildComponent (&smRecommendArea) + 1);
        pmRecommendArea->setBounds (getLayout().pmRecommendArea);
    }
    return *pmRecommendArea;
}

//==============================================================================
HelpWindow& KestrixVelvanePluginAudioProcessorEditor::getHelpWindow()
{
    if (helpWindow == nullptr)
    {
        helpWindow = std::make_unique<HelpWindow> (helpModes);
        addOverlay (*helpWindow);
    }
    return *helpWindow;
}

InformationWindow& KestrixVelvanePluginAudioProcessorEditor::getInformationWindow()
{
    if (informationWindow == nullptr)
    {
        informationWindow = std::make_unique<InformationWindow>();
        addOverlay (*informationWindow);
    }
    return *informationWindow;
}

void KestrixVelvanePluginAudioProcessorEditor::popupWindowBuilt (PopupWindow& popup)
{
    addOverlay (popup);
}

std::vector<juce::Component*> KestrixVelvanePluginAudioProcessorEditor::builtOverlays() const
{
    std::vector<juce::Component*> overlays;
    for (auto* overlay : { static_cast<juce::Component*> (informationWindow.get()), static_cast<juce::Component*> (helpWindow.get()), static_cast<juce::Component*> (getBuiltPopupWindow()) })
        if (overlay != nullptr)
            overlays.push_back (overlay);
    return overlays;
}

void KestrixVelvanePluginAudioProcessorEditor::addOverlay (juce::Component& overlay)
{
    // Below the first overlay that ranks above it, if any is built; otherwise on top.
    const auto overlays = builtOverlays();
    const auto self = std::find (overlays.begin(), overlays.end(), &overlay);
    const auto above = self != overlays.end() && self + 1 != overlays.end() ? getIndexOfChildComponent (*(self + 1)) : -1;
    overlay.setVisible (false);
    addChildComponent (overlay, above);
    overlay.setBounds (getLayout().overlays);
}

//==============================================================================
juce::Component* KestrixVelvanePluginAudioProcessorEditor::findOpenOverlay()
{
    // Top first.
    const auto overlays = builtOverlays();
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay)
        if ((*overlay)->isVisible())
            return *overlay;

    return nullptr;
}

bool KestrixVelvanePluginAudioProcessorEditor::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // An open overlay answers the keys that reach the editor past it; nothing behind it moves.
    if (auto* overlay = findOpenOverlay())
        return overlay->keyPressed (key);

    // Only takes note of the key: Tab matches no shortcut below, so the method returns false and
    // JUCE still moves the focus.
    keyboardNavigation.noteKeyPressed (key);

    if (isExactly (key, juce::KeyPress::deleteKey, noModifiers) || isExactly (key, juce::KeyPress::backspaceKey, noModifiers))
        clearFocusedNotes();
    else if (isExactly (key, 'c', command))
        copyFocused();
    else if (isExactly (key, 'v', command))
        pasteOntoFocused();
    else if (isExactly (key, 'z', command))
        undoManager->undo();
    else if (isExactly (key, 'y', command))
        undoManager->redo();
    else
        return false;

    // A matched shortcut counts as used even if it had nothing to act on, so the key does not
    // travel on to the host.
    return true;
}

void KestrixVelvanePluginAudioProcessorEditor::clearFocusedNotes()
{
    // Has to be a named object: a temporary would end before clearFocused runs.
    const ScopedUndoGesture gesture (undoManager.get(), TransactionNames::clearNotes);
    stepDataFocusManager.clearFocused();
}

void KestrixVelvanePluginAudioProcessorEditor::copyFocused()
{
    stepClipboard.copyFocused (stepDataFocusManager.getFocused());
}

// Pastes what copyFocused last stored; the gesture object lives until the paste is done.
void KestrixVelvanePluginAudioProcessorEditor::pasteOntoFocused()
{
    const ScopedUndoGesture gesture (undoManager.get(), TransactionNames::pasteSteps);
    stepDataFocusManager.pasteOntoFocus (stepClipboard.getCopies());
}

} // namespace chord_velvane::ui::simple
