/*
 * Opens an editor directly on a new processor, without the shared fixture, and checks that it
 * starts at 1024 x 800.
 */
#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"

#include <gtest/gtest.h>

namespace chord_velvane::ui::simple
{
namespace
{

TEST (EditorWindow, OpensAtTheStandardSize)
{
    KestrixVelvanePluginAudioProcessor processor;
    KestrixVelvanePluginAudioProcessorEditor editor (processor);
    EXPECT_EQ (editor.getWidth(), 1024);
    EXPECT_EQ (editor.getHeight(), 800);
}

} // namespace
} // namespace chord_velvane::ui::simple
