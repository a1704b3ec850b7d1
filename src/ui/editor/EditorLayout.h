#pragma once

#include "ui/look/LayoutScaler.h"

namespace chord_velvane::ui::simple
{

/** Where every child of the editor goes, in real pixels, for the editor's current size.

    The table is written in design pixels of the 1024 × 800 window; each number is scaled
    separately. In the 1024 × 800 window: the top bar 0-100, the recommendation area
    (740 wide) and the sequence panel (284 wide) side by side 100-606, the chord stock 606-756,
    the keyboard 756-800. The two recommendation areas share one place; only one is visible. */
struct EditorLayout
{
    juce::Rectangle<int> mainArea;
    juce::Rectangle<int> smRecommendArea;
    juce::Rectangle<int> pmRecommendArea;
    juce::Rectangle<int> sequenceArea;
    juce::Rectangle<int> chordStockArea;
    juce::Rectangle<int> keyboard;
    juce::Rectangle<int> windowSizeController;
    juce::Rectangle<int> informationButton;
    juce::Rectangle<int> helpButton;
    juce::Rectangle<int> overlays; // InformationWindow, HelpWindow and PopupWindow
    juce::Rectangle<int> audioDeviceNotice; // over the top bar, between the title and SOUND
    juce::Rectangle<int> unreadableStateNotice; // over the top bar, from the title to the size toggle

    /** `scaler` has the editor as reference and a design width of 1024. */
    static EditorLayout compute (const LayoutScaler& scaler, int editorWidth, int editorHeight);
};

} // namespace chord_velvane::ui::simple
