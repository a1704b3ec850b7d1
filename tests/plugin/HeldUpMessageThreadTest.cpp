// A host thread that saves or restores the state, or makes the editor, while the message thread
// is held up (a host's UI thread waiting for that very thread): it gets an answer after a
// bounded wait instead of hanging, and a restore takes effect once the message thread runs.

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

using namespace chord_velvane;

namespace
{

/** Runs the call on another thread while this one, the message thread, only waits for it. */
template <typename Call>
auto onAnotherThreadWhileTheMessageThreadWaits (Call&& call)
{
    auto result = std::async (std::launch::async, std::forward<Call> (call));
    const auto waitLimit = std::chrono::milliseconds (KestrixVelvanePluginAudioProcessor::messageThreadTimeoutMs * 5);
    EXPECT_EQ (result.wait_for (waitLimit), std::future_status::ready) << "the call hung";
    return result.get();
}

juce::Array<int> stepNotes (KestrixVelvanePluginAudioProcessor& processor, int step)
{
    return processor.getInstanceGraph().sequenceDataFocusManager.getWorkingSequence()->getPage (0)->getStep (step)->getNoteNumbers();
}

void setStepNotes (KestrixVelvanePluginAudioProcessor& processor, int step, const juce::Array<int>& notes)
{
    processor.getInstanceGraph().sequenceDataFocusManager.getWorkingSequence()->getPage (0)->getStep (step)->setNotes (notes);
}

TEST (HeldUpMessageThread, SavingAnswersWithTheLastStateAndRestoringWaitsForTheMessageThread)
{
    KestrixVelvanePluginAudioProcessor processor;
    setStepNotes (processor, 3, { 60, 64, 67 });
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    setStepNotes (processor, 3, { 61 });

    const auto savedMeanwhile = onAnotherThreadWhileTheMessageThreadWaits ([&]
                                                                          {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state; });
    EXPECT_TRUE (savedMeanwhile == saved) << "not the state as last saved";

    // Another project's state, restored by a worker while the message thread waits.
    KestrixVelvanePluginAudioProcessor other;
    setStepNotes (other, 5, { 50 });
    juce::MemoryBlock project;
    other.getStateInformation (project);

    onAnotherThreadWhileTheMessageThreadWaits ([&]
                                               {
        processor.setStateInformation (project.getData(), (int) project.getSize());
        return true; });
    const auto readMeanwhile = onAnotherThreadWhileTheMessageThreadWaits ([&]
                                                                         {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state; });
    EXPECT_TRUE (readMeanwhile == project) << "a save before the restore ran lost the project";

    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return stepNotes (processor, 5) == juce::Array<int> { 50 }; }));
}

TEST (HeldUpMessageThread, MakingTheEditorGivesUpRatherThanHang)
{
    bool made = false;
    KestrixVelvanePluginAudioProcessor processor ([&made] (KestrixVelvanePluginAudioProcessor&) -> juce::AudioProcessorEditor*
                                                  {
        made = true;
        return nullptr; });

    EXPECT_EQ (onAnotherThreadWhileTheMessageThreadWaits ([&] { return processor.createEditor(); }), nullptr);
    EXPECT_FALSE (made);

    processor.createEditor(); // on the message thread it is made
    EXPECT_TRUE (made);
}

} // namespace
