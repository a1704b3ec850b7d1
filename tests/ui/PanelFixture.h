#pragma once

#include "keys/KeyScaleStateManager.h"
#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "support/TestEnvironment.h"
#include "ui/MouseEvents.h"
#include "ui/chordstock/ChordStockContext.h"
#include "ui/sequence/SequenceContext.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{

using Notes = juce::Array<int>;

/** Synthesised left-button mouse gestures on real components that need not be on screen. */
struct Mouse
{
    static juce::MouseEvent event (juce::Component& c, juce::Point<float> position, juce::ModifierKeys mods, bool dragged = false)
    {
        return mouseEventAt (c, position, mods, dragged);
    }

    static juce::ModifierKeys left (juce::ModifierKeys extra = {})
    {
        return extra.withFlags (juce::ModifierKeys::leftButtonModifier);
    }

    static juce::Point<float> centreOf (juce::Component& target, juce::Component& relativeTo)
    {
        return relativeTo.getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
    }

    static void press (juce::Component& c, juce::ModifierKeys extra = {})
    {
        c.mouseDown (event (c, centreOf (c, c), left (extra)));
    }

    static void click (juce::Component& c, juce::ModifierKeys extra = {})
    {
        press (c, extra);
        c.mouseUp (event (c, centreOf (c, c), left (extra)));
    }

    /** Presses on `from`, drags to the centre of `to` and releases there; returns what the
        source showed while over the target (via the callback). */
    static void drag (juce::Component& from, juce::Component& to, std::function<void()> whileOverTarget = {})
    {
        press (from);
        const auto target = centreOf (to, from);
        from.mouseDrag (event (from, target, left(), true));

        if (whileOverTarget)
            whileOverTarget();

        from.mouseUp (event (from, target, left(), true));
    }
};

/** One plug-in instance (its processor owns the object graph) and what the editor would hand
    the panels: a key and scale state and the tooltip window. Components are placed in `window`,
    a plain component standing for the editor, so that drags find their targets. */
class PanelFixture : public ::testing::Test
{
protected:
    PanelFixture()
    {
        window.setSize (1024, 800);
        window.setVisible (true); // hit tests find nothing in an invisible window
        graph().sequenceDataFocusManager.getWorkingSequence()->setPageSize (8);
        graph().undoManager->clearUndoHistory();
    }

    InstanceGraph& graph() { return processor.getInstanceGraph(); }

    ui::simple::ChordStockContext stockContext()
    {
        return { graph().chordsetDataFocusManager, graph().stepDataFocusManager, graph().midiMessageBridge,
                 keyScale, graph().chordRecommendModeManager,
                 graph().performanceModeRecommendManager.getRecordModeManager(), tooltips };
    }

    ui::simple::SequenceContext sequenceContext()
    {
        return { graph().sequenceDataList, graph().sequenceDataSelector, graph().sequenceDataFocusManager,
                 graph().stepDataFocusManager, graph().sequenceStateManager, graph().runningDirectionModeManager,
                 graph().midiMessageBridge, tooltips };
    }

    /** Adds a component to the window at the given bounds; the fixture owns it. */
    template <typename ComponentType>
    ComponentType& place (std::unique_ptr<ComponentType> component, juce::Rectangle<int> bounds)
    {
        auto& c = *component;
        window.addAndMakeVisible (c);
        c.setBounds (bounds);
        placed.push_back (std::move (component));
        return c;
    }

    std::shared_ptr<StepData> step (int page, int s)
    {
        return graph().sequenceDataFocusManager.getWorkingSequence()->getPage (page)->getStep (s);
    }

    std::shared_ptr<ChordData> slot (int k)
    {
        return graph().chordsetDataFocusManager.getWorkingChordset()->getChord (k);
    }

    juce::UndoManager& undo() { return *graph().undoManager; }

    juce::Component window;
    KestrixVelvanePluginAudioProcessor processor;
    KeyScaleStateManager keyScale;
    juce::TooltipWindow tooltips { &window };
    std::vector<std::unique_ptr<juce::Component>> placed;
};

} // namespace chord_velvane::test
