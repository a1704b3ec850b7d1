/*
 * Drives a loaded plug-in the way a DAW does, steered by text commands, and separately offers a
 * window that acts as the source of a file drag. In the command session a reader thread queues
 * input lines, the message thread runs them and owns the plug-in's window, and an audio thread
 * processes blocks. MIDI crosses between the message and audio threads under a mutex, while the
 * transport and the block count cross as atomics. Teardown has a fixed order: window, audio
 * thread, then plug-in.
 */
#include "InteractiveHost.h"

#include "PluginHost.h"

#include <atomic>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

namespace chord_velvane::host_test
{

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int keyVelocity = 100;

    /** The host's transport: standing or playing at 120 BPM in 4/4, moved by the audio thread. */
    class Transport : public juce::AudioPlayHead
    {
    public:
        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo info;
            // Read once, so that samples, seconds and beats agree even if a "play" command resets
            // the position meanwhile.
            const auto samples = samplePosition.load();
            info.setBpm (bpm);
            info.setTimeSignature (TimeSignature { 4, 4 });
            info.setTimeInSamples (samples);
            info.setTimeInSeconds ((double) samples / sampleRate);
            // In quarter notes: sample 48000 is 1 second, which at 120 BPM gives 1.0 * 120 / 60 =
            // 2.0.
            info.setPpqPosition ((double) samples / sampleRate * bpm / 60.0);
            info.setIsPlaying (playing.load());
            return info;
        }

        // Called after a block has been processed, so during a block the position is that of its
        // first sample. While standing, the position keeps its value.
        void advance (int samples)
        {
            if (playing.load())
                samplePosition += samples;
        }

        static constexpr double bpm = 120.0;
        std::atomic<bool> playing { false };
        std::atomic<juce::int64> samplePosition { 0 };
    };

    /** Runs the plug-in's blocks in real time on a thread of its own, as a DAW's audio thread
        does, passing on host MIDI queued by the commands and keeping the MIDI the plug-in sends. */
    class AudioThread : public juce::Thread
    {
    public:
        AudioThread (juce::AudioPluginInstance& p, Transport& t)
            : juce::Thread ("host audio")
            , plugin (p)
            , transport (t)
        {
        }

        // run() checks for the exit request once per block, so the block in progress is finished
        // first. The wait for that is limited to 2 seconds.
        ~AudioThread() override { stopThread (2000); }

        void queueHostMidi (const juce::MidiMessage& message)
        {
            const std::lock_guard<std::mutex> lock (mutex);
            // All queued events get sample 0, so they land at the start of the next block, in the
            // order they were queued.
            hostMidi.addEvent (message, 0);
        }

        std::vector<BlockEvent> takeSentMidi()
        {
            const std::lock_guard<std::mutex> lock (mutex);
            // Hands over the events and leaves an empty list in one locked step, so no event is
            // reported twice or lost between two calls.
            return std::exchange (sent, {});
        }

        /** Blocks run so far: audio time, which a loaded machine slows down with the rest. */
        int getBlocksRun() const noexcept { return blocksRun.load(); }

        void run() override
        {
            juce::AudioBuffer<float> audio (2, blockSize);
            // 512 samples at 48 kHz last about 10.67 ms.
            const auto blockMs = 1000.0 * blockSize / sampleRate;
            auto next = juce::Time::getMillisecondCounterHiRes();
            int block = 0;

            while (!threadShouldExit())
            {
                juce::MidiBuffer midi;
                {
                    const std::lock_guard<std::mutex> lock (mutex);
                    // Swapping leaves an empty queue behind and frees the lock before the plug-in
                    // runs, so a command that queues a key never waits for a whole block.
                    midi.swapWith (hostMidi);
                }

                audio.clear();
                plugin.processBlock (audio, midi);
                transport.advance (blockSize);
                // The buffer now holds what the plug-in left in it. Blocks are numbered from 0 and
                // blocksRun is a count: after the first block its events carry number 0 and the
                // count is 1.
                keep (midi, block++);
                blocksRun = block;

                // The deadline moves by exact block lengths from the start time, so the rounding
                // of sleep() to whole milliseconds does not add up. After a slow block the wait is
                // zero or negative and the following blocks run without pause until the schedule
                // is met again.
                next += blockMs;
                const auto wait = next - juce::Time::getMillisecondCounterHiRes();
                if (wait > 0)
                    juce::Thread::sleep ((int) wait);
            }
        }

    private:
        void keep (const juce::MidiBuffer& midi, int block)
        {
            const std::lock_guard<std::mutex> lock (mutex);
            for (const auto metadata : midi)
            {
                const auto m = metadata.getMessage();
                // Other messages, such as controllers, are dropped. A note-on with velocity 0 is
                // stored as a note-off, because isNoteOn() is false for it.
                if (m.isNoteOnOrOff())
                    sent.push_back ({ block, { m.isNoteOn(), m.getChannel(), m.getNoteNumber(), m.getVelocity(), metadata.samplePosition } });
            }
        }

        juce::AudioPluginInstance& plugin;
        Transport& transport;
        std::mutex mutex;
        juce::MidiBuffer hostMidi;
        std::vector<BlockEvent> sent;
        std::atomic<int> blocksRun { 0 };
    };

    /** One plug-in instance with its audio thread and, when open, its window. */
    class Session
    {
    public:
        bool load (juce::String& error)
        {
            plugin = loadBuiltPlugin (PluginFormat::vst3, error, sampleRate, blockSize);
            if (plugin == nullptr)
                return false;

            plugin->setPlayHead (&transport);
            plugin->setPlayConfigDetails (2, 2, sampleRate, blockSize);
            plugin->prepareToPlay (sampleRate, blockSize);
            // Started last, because the thread calls processBlock() at once and the plug-in must
            // be prepared and have its play head by then.
            audioThread = std::make_unique<AudioThread> (*plugin, transport);
            audioThread->startThread (juce::Thread::Priority::high);
            return true;
        }

        ~Session() { unload(); }

        // May be called repeatedly: runInteractiveHost() calls it and the destructor does so
        // again, finding nothing left to do.
        void unload()
        {
            // The editor refers to its processor, so it is destroyed first. Ending the audio
            // thread next ensures that no block is running when the resources are released.
            closeEditor();
            audioThread.reset();
            if (plugin != nullptr)
                plugin->releaseResources();
            plugin.reset();
        }

        void openEditor()
        {
            // Opening an open window changes nothing, and the command still counts as done.
            if (window != nullptr || plugin == nullptr)
                return;

            window = std::make_unique<juce::DocumentWindow> ("Test Host", juce::Colours::black, 0, true);
            window->setUsingNativeTitleBar (true);
            // The window takes ownership of the editor and fits its size to it, so resetting the
            // window deletes the editor too.
            window->setContentOwned (plugin->createEditor(), true);
            window->setTopLeftPosition (40, 40);
            window->setVisible (true);
        }

        void closeEditor() { window.reset(); }

        juce::MemoryBlock saveState()
        {
            juce::MemoryBlock state;
            plugin->getStateInformation (state);
            return state;
        }

        void restoreState (const juce::MemoryBlock& state)
        {
            plugin->setStateInformation (state.getData(), (int) state.getSize());
        }

        // Belongs to the session rather than the instance: after "new-instance" the new plug-in
        // finds the transport playing or standing as it was. Declared first, it outlives the
        // plug-in and thread that refer to it.
        Transport transport;
        std::unique_ptr<juce::AudioPluginInstance> plugin;
        std::unique_ptr<AudioThread> audioThread;
        std::unique_ptr<juce::DocumentWindow> window;
    };

    juce::String describe (const BlockEvent& e)
    {
        // For example "on 42 100 block 17": note 42 at velocity 100 in block 17. Channel and
        // sample position are left out.
        return juce::String (e.event.isOn ? "on " : "off ") + juce::String (e.event.note) + " " + juce::String (e.event.velocity) + " block " + juce::String (e.block);
    }

    bool writeFile (const juce::String& path, const juce::MemoryBlock& data)
    {
        return juce::File (path).replaceWithData (data.getData(), data.getSize());
    }

    /** Runs one command line ("<id> <command> [argument]") on the message thread; returns false
        for an unknown command or one that failed. */
    bool runCommand (Session& session, const juce::String& command, const juce::String& argument)
    {
        if (command == "play" || command == "stop")
        {
            // "stop" leaves the position where it is; "play" returns to sample 0, even when
            // already playing.
            session.transport.playing = (command == "play");
            if (command == "play")
                session.transport.samplePosition = 0;
            return true;
        }

        if (command == "press" || command == "release")
        {
            const auto key = argument.getIntValue();
            // This only queues the key, so "done" does not mean that the plug-in has received it
            // yet. The cast picks the 0 to 127 velocity overload; a plain int would be ambiguous
            // with the float one.
            session.audioThread->queueHostMidi (command == "press" ? juce::MidiMessage::noteOn (1, key, (juce::uint8) keyVelocity)
                                                                   : juce::MidiMessage::noteOff (1, key));
            return true;
        }

        if (command == "midi")
        {
            // The MIDI the plug-in sent since the last "midi", one message per line.
            juce::StringArray lines;
            for (const auto& e : session.audioThread->takeSentMidi())
                lines.add (describe (e));
            // With no events the file holds a single line break. The explicit "\n" keeps line ends
            // the same on every platform.
            return juce::File (argument).replaceWithText (lines.joinIntoString ("\n") + "\n", false, false, "\n");
        }

        if (command == "blocks")
            return juce::File (argument).replaceWithText (juce::String (session.audioThread->getBlocksRun()) + "\n", false, false, "\n");

        if (command == "open-editor")
            return session.openEditor(), true;

        if (command == "close-editor")
            return session.closeEditor(), true;

        if (command == "save-state")
            return writeFile (argument, session.saveState());

        if (command == "new-instance")
        {
            // The project is reopened: a new instance gets the saved state, then its window opens.
            juce::MemoryBlock state;
            // Read before the old instance is unloaded, so an unreadable file fails the command
            // and leaves the session running as it was.
            if (!juce::File (argument).loadFileAsData (state))
                return false;

            // The old audio thread goes too, so the block count restarts at 0 and MIDI not yet
            // fetched by "midi" is gone.
            session.unload();
            juce::String error;
            if (!session.load (error))
                return false;

            session.restoreState (state);
            session.openEditor();
            return true;
        }

        return false;
    }
} // namespace

int runInteractiveHost()
{
    Session session;
    juce::String error;
    if (!session.load (error))
    {
        std::cerr << error << std::endl;
        return 1;
    }
    session.openEditor();
    // Printed after the window is open, and flushed by endl, so a caller reading through a pipe
    // can wait for this line.
    std::cout << "ready" << std::endl;

    // Commands run on the message thread between rounds of its loop, never from inside one:
    // JUCE's VST3 hosting may still deliver a round's pending run-loop events to a window that a
    // command in the same round has just destroyed.
    std::mutex queueLock;
    std::deque<std::string> commands;
    std::atomic<bool> inputEnded { false };
    // getline() blocks, so reading happens on its own thread while the message loop keeps serving
    // the window.
    std::thread reader ([&]
                        {
        std::string line;
        while (std::getline (std::cin, line))
        {
            const std::lock_guard<std::mutex> lock (queueLock);
            commands.push_back (line);
        }
        inputEnded = true; });

    for (bool quit = false; !quit;)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        // Read before the queue is taken: the reader sets the flag after its last line, so if it
        // is true here, the swap below gets everything. In the opposite order a last line could
        // arrive between the two and be left unrun.
        const bool noMoreInput = inputEnded;
        std::deque<std::string> pending;
        {
            const std::lock_guard<std::mutex> lock (queueLock);
            pending.swap (commands);
        }

        for (const auto& line : pending)
        {
            // Splits at spaces and uses the third token alone as the argument, so a path cannot
            // contain spaces. A missing argument reads as an empty string.
            const auto tokens = juce::StringArray::fromTokens (juce::String (line), " ", "");
            if (tokens.size() < 2)
                continue;
            // "quit" also needs an id before it, gets no answer, and drops the lines queued behind
            // it.
            if ((quit = tokens[1] == "quit"))
                break;

            const auto ok = runCommand (session, tokens[1], tokens[2]);
            std::cout << (ok ? "done " : "failed ") << tokens[0] << std::endl;
        }

        quit = quit || (noMoreInput && pending.empty());
    }

    // The reader returns only at the end of the input, so after "quit" the caller must also close
    // standard input for the process to exit.
    reader.join();
    session.unload();
    // Delivers messages still pending from the teardown while JUCE is running; the caller shuts it
    // down after the return.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    return 0;
}

namespace
{
    class FileDragSource : public juce::Component
    {
    public:
        FileDragSource (const juce::String& pathToDrag, std::function<void()> whenDropped)
            : path (pathToDrag)
            , onDropped (std::move (whenDropped))
        {
            setSize (200, 100);
        }

        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colours::darkslategrey);
            g.setColour (juce::Colours::white);
            g.drawFittedText (juce::File (path).getFileName(), getLocalBounds(), juce::Justification::centred, 2);
        }

        void mouseDrag (const juce::MouseEvent& e) override
        {
            // Drag events keep coming while the mouse moves, so the flag prevents a second drag.
            // If the start fails it stays false and the next movement tries again. The false
            // argument tells the target that it may not move the file.
            if (!dragging && e.getDistanceFromDragStart() > 4)
                dragging = juce::DragAndDropContainer::performExternalDragDropOfFiles ({ path }, false, this, onDropped);
        }

    private:
        juce::String path;
        std::function<void()> onDropped;
        bool dragging = false;
    };
} // namespace

int runFileDragSource (const juce::String& path)
{
    // Declared before the window, so it outlives the component whose callback writes to it.
    bool dropped = false;
    juce::DocumentWindow window ("File", juce::Colours::black, 0, true);
    window.setUsingNativeTitleBar (true);
    window.setContentOwned (new FileDragSource (path, [&]
                                                { dropped = true; }),
                            true);
    window.setTopLeftPosition (0, 0);
    window.setVisible (true);
    std::cout << "ready" << std::endl;

    while (!dropped)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    // Keeps the window alive and its events served for another 200 ms before the drop is reported.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    std::cout << "dropped" << std::endl;
    return 0;
}

} // namespace chord_velvane::host_test
