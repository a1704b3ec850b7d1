#pragma once

#include "keys/KeyScaleStateManager.h"
#include "storage/UserSettingsFile.h"
#include "ui/chordstock/ChordStockArea.h"
#include "ui/editor/EditorLayout.h"
#include "ui/editor/FirstFramePrompter.h"
#include "ui/editor/KeyboardFocusOutline.h"
#include "ui/editor/KeyboardNavigation.h"
#include "ui/editor/LibraryRefresher.h"
#include "ui/editor/NoAudioDeviceNotice.h"
#include "ui/editor/UnreadableStateNotice.h"
#include "ui/editor/WindowSizeController.h"
#include "ui/keyboard/KestrixVelvanePluginMidiKeyboardComponent.h"
#include "ui/look/RoundButtonLook.h"
#include "ui/popups/HelpWindow.h"
#include "ui/popups/InformationWindow.h"
#include "ui/popups/PopupWindowOwner.h"
#include "ui/popups/StickyTooltipWindow.h"
#include "ui/recommend/PMRecommendArea.h"
#include "ui/recommend/SMRecommendArea.h"
#include "ui/topbar/MainArea.h"
#include "ui/sequence/SequenceArea.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace chord_velvane
{
struct InstanceGraph;
class StepClipboard;
class StepDataFocusManager;
} // namespace chord_velvane

namespace chord_velvane::ui::simple
{

/** The plug-in window: builds the component tree, lays it out in proportion to its width (any
    size from 768 × 600 to 2048 × 1600 with the 1024:800 proportions, see WindowSizeController),
    handles the editing shortcuts and owns the overlays (help, information, message box, tooltip).
    The help, information and message-box overlays and the Performance-mode area are built when
    first shown (or asked for by their getters), so an opening that shows none of them does not
    pay for them.

    It owns only view state (window size, looks, overlays); the key and scale and the filters
    belong to the instance, so they outlive the window. Every change to the model goes through
    the model's own operations. Each opening starts in Standard mode.

    Shortcuts, with the modifiers compared exactly (Ctrl is the platform's command key):
    Delete or Backspace clears the focused steps or slots, Ctrl+C copies them, Ctrl+V pastes,
    Ctrl+Z undoes and Ctrl+Y redoes. Every other key is left to the host, and while an overlay
    is open the keys act on it alone. A click takes the keyboard focus to the editor itself
    (never to a control: see KeyboardNavigation), so the shortcuts work after mouse use. */
class KestrixVelvanePluginAudioProcessorEditor : public juce::AudioProcessorEditor
    , public juce::KeyListener
    , public juce::DragAndDropContainer
    , public PopupWindowOwner
    , private ChordRecommendModeManager::Listener
{
public:
    /** The editor of the instance whose objects the graph holds; the window size is stored in
        `settings` (the user's UserSettings.xml unless given). */
    KestrixVelvanePluginAudioProcessorEditor (juce::AudioProcessor&, InstanceGraph&, UserSettingsFile settings = {});
    ~KestrixVelvanePluginAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    /** Where each child goes at the current size. */
    EditorLayout getLayout() const;

    KeyScaleStateManager& getKeyScaleStateManager() noexcept { return keyScaleStateManager; }
    KestrixVelvanePluginMidiKeyboardComponent& getKeyboard() noexcept { return keyboard; }
    juce::MidiKeyboardState& getKeyboardState() noexcept { return keyboardState; }
    WindowSizeController& getWindowSizeController() noexcept { return windowSizeController; }
    HelpWindow& getHelpWindow();
    KeyboardFocusOutline& getFocusOutline() noexcept { return focusOutline; }
    KeyboardNavigation& getKeyboardNavigation() noexcept { return keyboardNavigation; }
    FirstFramePrompter& getFirstFramePrompter() noexcept { return firstFramePrompter; }
    InformationWindow& getInformationWindow();
    NoAudioDeviceNotice& getAudioDeviceNotice() noexcept { return audioDeviceNotice; }
    UnreadableStateNotice& getUnreadableStateNotice() noexcept { return unreadableStateNotice; }
    LibraryRefresher& getLibraryRefresher() noexcept { return libraryRefresher; }
    StickyTooltipWindow& getTooltipWindow() noexcept { return tooltipWindow; }
    MainArea& getMainArea() noexcept { return mainArea; }
    SMRecommendArea& getSMRecommendArea() noexcept { return smRecommendArea; }
    PMRecommendArea& getPMRecommendArea();
    SequenceArea& getSequenceArea() noexcept { return sequenceArea; }
    ChordStockArea& getChordStockArea() noexcept { return chordStockArea; }
    juce::TextButton& getInformationButton() noexcept { return informationButton; }
    juce::TextButton& getHelpButton() noexcept { return helpButton; }

private:
    // The editor's shortcuts come through its KeyListener side; Component's own keyPressed stays
    // as it is (and visible beside it).
    using juce::Component::keyPressed;
    bool keyPressed (const juce::KeyPress&, juce::Component* originatingComponent) override;
    /** The open overlay on top (message box, help, information), or null. */
    juce::Component* findOpenOverlay();
    void clearFocusedNotes();
    void copyFocused();
    void pasteOntoFocused();
    void popupWindowBuilt (PopupWindow&) override;
    void recommendModeChanged (int newMode) override;
    /** Adds a just-built overlay at its place among the overlays (information, then help, then
        the message box on top), above every other child, at the overlays' bounds. */
    void addOverlay (juce::Component&);
    /** The overlays built so far, bottom to top. */
    std::vector<juce::Component*> builtOverlays() const;

    // References into the plug-in instance
    InstanceGraph& graph;
    std::shared_ptr<juce::UndoManager> undoManager;
    StepClipboard& stepClipboard;
    StepDataFocusManager& stepDataFocusManager;
    ChordRecommendModeManager& chordRecommendModeManager;

    LayoutScaler scaler { *this, 1024 };
    KeyScaleStateManager& keyScaleStateManager; // the instance's
    // What a chord dragged inside the window carries to the slot or step it is dropped on.
    StepDataDragPayload dragPayload;

    // The look every child without its own inherits: JUCE's, except that labels (the panels'
    // captions and readouts) draw by the editor's text-fit rule. Built before the areas, so it
    // outlives them.
    ScaledLook editorLook { *this, 1024 };

    // The areas (top bar, recommendations, sequence, chord stock) go here, in that order, then
    // the keyboard; all are placed from getLayout(). Their tooltips go to tooltipWindow, built
    // further down (only its address is taken here).
    MainArea mainArea;
    RecommendPanelContext recommendPanelContext;
    SMRecommendArea smRecommendArea;
    std::unique_ptr<PMRecommendArea> pmRecommendArea; // built on entering Performance mode
    SequenceArea sequenceArea;
    ChordStockArea chordStockArea;

    juce::MidiKeyboardState keyboardState; // the window's own: only the keyboard puts notes down
    KestrixVelvanePluginMidiKeyboardComponent keyboard;

    WindowSizeController windowSizeController;
    const ChordRecommendModeManager& helpModes;
    std::unique_ptr<HelpWindow> helpWindow;
    juce::TextButton informationButton { "i" };
    std::unique_ptr<InformationWindow> informationWindow;
    juce::TextButton helpButton { "?" };
    NoAudioDeviceNotice audioDeviceNotice;
    UnreadableStateNotice unreadableStateNotice;
    LibraryRefresher libraryRefresher;
    KeyboardNavigation keyboardNavigation { *this, [this]() -> juce::Component&
                                            {
                                                auto* overlay = findOpenOverlay();
                                                return overlay != nullptr ? *overlay : *this;
                                            } };
    KeyboardFocusOutline focusOutline { *this, keyboardNavigation };
    StickyTooltipWindow tooltipWindow { *this };
    RoundButtonLook roundButtonLook { *this, 1024 };
    FirstFramePrompter firstFramePrompter { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KestrixVelvanePluginAudioProcessorEditor)
};

} // namespace chord_velvane::ui::simple
