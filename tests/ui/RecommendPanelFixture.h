#pragma once

#include "InstanceFixture.h"
#include "InstanceRecommendContext.h"
#include "MouseEvents.h"
#include "SourceNotes.h"

#include "ui/recommend/PMRecommendArea.h"
#include "ui/recommend/SMRecommendArea.h"

namespace juce
{
/** Note lists print as their numbers in failure messages. */
inline void PrintTo (const Array<int>& numbers, std::ostream* os)
{
    *os << "{ ";
    for (auto n : numbers)
        *os << n << ' ';
    *os << '}';
}
} // namespace juce

namespace chord_velvane::test
{

/** The two recommendation areas of one plug-in instance in a 1024-wide window, as the editor
    places them, with the editor's key and scale, drag payload and tooltip window. */
class RecommendPanelFixture : public InstanceFixture
{
protected:
    RecommendPanelFixture()
    {
        processor.setPlayConfigDetails (2, 2, 48000.0, 512);
        processor.prepareToPlay (48000.0, 512);

        window.setBounds (0, 0, 1024, 800);
        window.setVisible (true); // finding the component under the mouse looks at visible ones only
        window.addAndMakeVisible (standardArea);
        window.addChildComponent (performanceArea);
        standardArea.setBounds (0, 100, 740, 506);
        performanceArea.setBounds (0, 100, 740, 506);
    }

    ~RecommendPanelFixture() override { processor.releaseResources(); }

    void setMode (int mode) { processor.getInstanceGraph().chordRecommendModeManager.setMode (mode); }

    ui::simple::SMRecommendButton& standardButton (int position) { return standardArea.getPane().getButtonArea().getButton (position); }
    ui::simple::PMRecommendButton& paneButton (int pane, int position) { return performanceArea.getPane (pane).getButtonArea().getButton (position); }

    SourceNotes notesFrom (const void* source) { return notesFromSource (processor.getInstanceGraph().midiMessageBridge, source); }

    /** One audio block: due notes start, notes whose time ran out stop. */
    juce::MidiBuffer runBlock()
    {
        juce::AudioBuffer<float> buffer (2, 512);
        buffer.clear();
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        return midi;
    }

    juce::Component window;
    KeyScaleStateManager keyScale;
    StepDataDragPayload dragPayload;
    juce::TooltipWindow tooltipWindow { &window, 700 };

    ui::simple::RecommendPanelContext context = recommendContextFor (processor, keyScale, dragPayload, &tooltipWindow);

    ui::simple::SMRecommendArea standardArea { context };
    ui::simple::PMRecommendArea performanceArea { context };
};

} // namespace chord_velvane::test
