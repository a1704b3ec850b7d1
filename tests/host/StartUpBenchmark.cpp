// What loading the plug-in costs a host: time and resident memory of each step of the first
// load in a fresh process (the module, the description a host reads, the instance, preparing
// it, the first block), how long the preview sound takes to become audible, a further load,
// and opening the editor. Each run is a new process of this program, so every run is a first
// load; the parent prints the medians.

#include "StartUpBenchmark.h"

#include "LibraryFixture.h"
#include "PluginHost.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <iostream>
#include <cstring>
#include <map>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <time.h>

#if JUCE_LINUX
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace chord_velvane::host_test
{

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int chordKey = 48; // chord-stock slot 1
    constexpr double previewDeadlineMs = 10000.0;

    /** The process's resident memory, split the way the kernel counts it. */
    struct Memory
    {
        double residentMiB = 0.0;
        double anonymousMiB = 0.0; // heap, stacks, relocated data
        double fileMiB = 0.0; // code and constant data read from the binaries
        double heapMiB = 0.0; // in use by malloc

        static Memory now()
        {
            Memory m;
            const auto status = juce::File ("/proc/self/status").loadFileAsString();
            for (const auto& line : juce::StringArray::fromLines (status))
            {
                const auto kiB = line.fromFirstOccurrenceOf (":", false, false).trim().getDoubleValue() / 1024.0;
                if (line.startsWith ("VmRSS:"))
                    m.residentMiB = kiB;
                else if (line.startsWith ("RssAnon:"))
                    m.anonymousMiB = kiB;
                else if (line.startsWith ("RssFile:"))
                    m.fileMiB = kiB;
            }
            const auto info = mallinfo2();
            m.heapMiB = (double) (info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
            return m;
        }
    };

    double nowMs() { return juce::Time::getMillisecondCounterHiRes(); }

    /** Page faults of the calling thread so far (first touches of memory and code). */
    long threadPageFaults()
    {
        rusage usage {};
        getrusage (RUSAGE_THREAD, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }

    /** The CPU time the given thread has used so far. */
    double cpuMsOfThread (pthread_t thread)
    {
        clockid_t clock {};
        timespec t {};
        if (pthread_getcpuclockid (thread, &clock) != 0 || clock_gettime (clock, &t) != 0)
            return 0.0;
        return (double) t.tv_sec * 1000.0 + (double) t.tv_nsec / 1.0e6;
    }

    /** CPU time of the calling thread: unlike the wall clock, barely moved by other processes
        competing for the cores, so it tells a step's own cost on a busy machine. */
    double threadCpuMs() { return cpuMsOfThread (pthread_self()); }

    /** Prints the time and the memory a step added, as "name.ms", "name.rssMiB" and so on. */
    class Step
    {
    public:
        explicit Step (std::string stepName)
            : name (std::move (stepName))
        {
        }

        void finish() { finish (nowMs() - start, threadCpuMs() - cpuStart); }

        /** Prints the given time and CPU time for the step, with the memory it added so far. */
        void finish (double elapsed, double cpuElapsed)
        {
            const auto after = Memory::now();
            std::cout << name << ".ms " << elapsed << "\n"
                      << name << ".cpuMs " << cpuElapsed << "\n"
                      << name << ".rssMiB " << after.residentMiB - before.residentMiB << "\n"
                      << name << ".anonMiB " << after.anonymousMiB - before.anonymousMiB << "\n"
                      << name << ".fileMiB " << after.fileMiB - before.fileMiB << "\n"
                      << name << ".heapMiB " << after.heapMiB - before.heapMiB << "\n";
        }

    private:
        std::string name;
        Memory before = Memory::now();
        double start = nowMs();
        double cpuStart = threadCpuMs();
    };

    /** The build's bundle, or the one CV_VST3_BUNDLE names (another build, to compare). */
    juce::File vst3Bundle()
    {
        const auto bundle = juce::SystemStats::getEnvironmentVariable ("CV_VST3_BUNDLE", CV_VST3_BUNDLE);
        return juce::File (juce::File (bundle).getFullPathName());
    }

    juce::File binaryOf (const juce::File& bundle)
    {
        return bundle.getChildFile ("Contents/x86_64-linux").getChildFile (bundle.getFileNameWithoutExtension() + ".so");
    }

    juce::File vst3Binary() { return binaryOf (vst3Bundle()); }

#ifdef CV_MINIMAL_VST3_BUNDLE
    juce::File minimalBundle() { return juce::File (juce::File (CV_MINIMAL_VST3_BUNDLE).getFullPathName()); }
#endif

    std::unique_ptr<juce::AudioPluginInstance> createAndPrepare (juce::VST3PluginFormat& format, const juce::PluginDescription& description)
    {
        juce::String error;
        auto plugin = format.createInstanceFromDescription (description, sampleRate, blockSize, error);
        if (plugin != nullptr)
        {
            plugin->setPlayConfigDetails (2, 2, sampleRate, blockSize);
            plugin->prepareToPlay (sampleRate, blockSize);
        }
        return plugin;
    }

    float peakOf (const juce::AudioBuffer<float>& buffer)
    {
        return std::max (buffer.getMagnitude (0, 0, buffer.getNumSamples()), buffer.getMagnitude (1, 0, buffer.getNumSamples()));
    }

    /** Presses and releases the chord key until the preview sounds; the time it took, or a
        negative time if it stayed silent. */
    double millisecondsUntilThePreviewSounds (juce::AudioPluginInstance& plugin, double since)
    {
        juce::AudioBuffer<float> audio (2, blockSize);
        juce::MemoryBlock unused;
        auto runBlock = [&] (const juce::MidiMessage& message)
        {
            audio.clear();
            juce::MidiBuffer midi;
            midi.addEvent (message, 0);
            plugin.processBlock (audio, midi);
            // The state request returns once the plug-in's message thread handled the key.
            plugin.getStateInformation (unused);
        };

        while (nowMs() - since < previewDeadlineMs)
        {
            runBlock (juce::MidiMessage::noteOn (1, chordKey, (juce::uint8) 100));
            float peak = 0.0f;
            for (int block = 0; block < 4; ++block)
            {
                runBlock (juce::MidiMessage::controllerEvent (1, 1, 0));
                peak = std::max (peak, peakOf (audio));
            }
            runBlock (juce::MidiMessage::noteOff (1, chordKey));
            if (peak > 1.0e-3f)
                return nowMs() - since;
        }
        return -1.0;
    }


    //==============================================================================
    // Which parts of the plug-in's binary are resident: the kernel's page map of this process
    // (a page counts once the process has touched it), read at each step over the whole
    // mapping of the binary and split afterwards by the binary's symbols into the preview
    // samples, fonts, images, chord tables and the rest (code, other data).

    struct Mapping
    {
        std::uintptr_t start = 0, end = 0;
    };

    Mapping mappingOf (const juce::File& binary)
    {
        Mapping m;
        for (const auto& line : juce::StringArray::fromLines (juce::File ("/proc/self/maps").loadFileAsString()))
        {
            if (!line.endsWith (binary.getFullPathName()))
                continue;
            const auto range = line.upToFirstOccurrenceOf (" ", false, false);
            const auto start = (std::uintptr_t) range.upToFirstOccurrenceOf ("-", false, false).getHexValue64();
            const auto end = (std::uintptr_t) range.fromFirstOccurrenceOf ("-", false, false).getHexValue64();
            m.start = m.start == 0 ? start : std::min (m.start, start);
            m.end = std::max (m.end, end);
        }
        return m;
    }

    constexpr std::uintptr_t pageSize = 4096;

    /** One bit a page of the mapping: resident for this process. */
    std::vector<bool> residentPages (const Mapping& m)
    {
        const auto numPages = (m.end - m.start) / pageSize;
        std::vector<bool> resident (numPages, false);
        juce::FileInputStream pagemap (juce::File ("/proc/self/pagemap"));
        if (!pagemap.openedOk() || !pagemap.setPosition ((juce::int64) (m.start / pageSize * sizeof (std::uint64_t))))
            return resident;

        std::vector<std::uint64_t> entries (numPages);
        pagemap.read (entries.data(), (int) (numPages * sizeof (std::uint64_t)));
        for (size_t i = 0; i < numPages; ++i)
            resident[i] = (entries[i] >> 63) != 0;
        return resident;
    }

    struct Region
    {
        std::string part;
        std::uintptr_t start, end;
    };

    /** What an embedded resource array holds, by its first bytes. */
    std::string resourcePart (const unsigned char* bytes)
    {
        if (std::memcmp (bytes, "RIFF", 4) == 0)
            return "samples";
        if (std::memcmp (bytes, "\x89PNG", 4) == 0)
            return "images";
        if (std::memcmp (bytes, "\x00\x01\x00\x00", 4) == 0 || std::memcmp (bytes, "OTTO", 4) == 0)
            return "fonts";
        return "otherResources";
    }

    /** The large constant arrays of the binary, by part, from its symbol table. */
    std::vector<Region> partsOf (const juce::File& binary, std::uintptr_t loadBase)
    {
        std::vector<Region> regions;
        juce::MemoryBlock file;
        if (!binary.loadFileAsData (file) || file.getSize() < sizeof (Elf64_Ehdr))
            return regions;

        const auto* base = static_cast<const char*> (file.getData());
        const auto* header = reinterpret_cast<const Elf64_Ehdr*> (base);
        const auto* sections = reinterpret_cast<const Elf64_Shdr*> (base + header->e_shoff);
        for (int i = 0; i < header->e_shnum; ++i)
        {
            if (sections[i].sh_type != SHT_SYMTAB)
                continue;

            const auto* symbols = reinterpret_cast<const Elf64_Sym*> (base + sections[i].sh_offset);
            const auto* names = base + sections[sections[i].sh_link].sh_offset;
            const auto count = sections[i].sh_size / sizeof (Elf64_Sym);
            for (size_t s = 0; s < count; ++s)
            {
                const auto& symbol = symbols[s];
                if (ELF64_ST_TYPE (symbol.st_info) != STT_OBJECT || symbol.st_size < pageSize)
                    continue;

                const std::string name = names + symbol.st_name;
                const auto start = loadBase + symbol.st_value;
                std::string part;
                if (name.find ("temp_binary_data") != std::string::npos)
                    part = resourcePart (reinterpret_cast<const unsigned char*> (start));
                else if (name.find ("gChordProgression") != std::string::npos || name.find ("mNextIds") != std::string::npos
                         || name.find ("gIndexOfChordId") != std::string::npos || name.find ("gChordVoicing") != std::string::npos
                         || name.find ("Voicing") != std::string::npos)
                    part = "chordTables";
                else
                    continue;
                regions.push_back ({ part, start, start + symbol.st_size });
            }
        }
        return regions;
    }

    /** Pages of the binary resident at each step, split by part once the probe is done (the
        split reads the binary, which must not count in the steps). */
    class BinaryResidency
    {
    public:
        BinaryResidency (juce::File binaryFile, void* module)
            : binary (std::move (binaryFile))
        {
            link_map* map = nullptr;
            if (dlinfo (module, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr)
                loadBase = (std::uintptr_t) map->l_addr;
            mapping = mappingOf (binary);
        }

        void snapshot (const std::string& step) { snapshots.push_back ({ step, residentPages (mapping) }); }

        void print() const
        {
            const auto regions = partsOf (binary, loadBase);
            for (const auto& [step, pages] : snapshots)
            {
                std::map<std::string, double> kiB;
                for (size_t page = 0; page < pages.size(); ++page)
                {
                    if (!pages[page])
                        continue;
                    const auto address = mapping.start + page * pageSize;
                    std::string part = "codeAndOtherData";
                    for (const auto& region : regions)
                        if (address + pageSize > region.start && address < region.end)
                            part = region.part;
                    kiB[part] += pageSize / 1024.0;
                }
                for (const auto* part : { "samples", "chordTables", "fonts", "images", "otherResources", "codeAndOtherData" })
                    std::cout << "binaryResident." << step << "." << part << ".KiB " << kiB[part] << "\n";
            }
        }

    private:
        juce::File binary;
        std::uintptr_t loadBase = 0;
        Mapping mapping;
        std::vector<std::pair<std::string, std::vector<bool>>> snapshots;
    };

#if JUCE_LINUX
    /** Watches the editor's area on the screen from a thread and a display connection of its
        own, so that looking costs the message thread nothing, and records each change: lines
        across and down the whole area, with the time and the message thread's CPU time. The
        editor's first whole frame is the last change, once the screen has stayed as it is. */
    class FrameWatcher : private juce::Thread
    {
    public:
        struct Change
        {
            double ms = 0.0; // since the watch began
            double messageThreadCpuMs = 0.0;
            std::vector<unsigned long> pixels;
        };

        FrameWatcher (juce::Rectangle<int> areaOnScreen, double startMs)
            : juce::Thread ("Frame watcher"), area (areaOnScreen), start (startMs), messageThread (pthread_self()),
              display (XOpenDisplay (nullptr))
        {
            if (display != nullptr)
                startThread();
        }

        ~FrameWatcher() override
        {
            stopThread (1000);
            if (display != nullptr)
                XCloseDisplay (display);
        }

        FrameWatcher (const FrameWatcher&) = delete;
        FrameWatcher& operator= (const FrameWatcher&) = delete;

        /** True once the editor's window colour shows at a corner, the top or the right edge. */
        bool seesEditorBackground() const { return editorSeen.load(); }

        /** Stops watching and gives the change that brought the screen to what it shows now. */
        Change lastChange()
        {
            stopThread (1000);
            const juce::ScopedLock lock (changesLock);
            return changes.empty() ? Change {} : changes.back();
        }

    private:
        void run() override
        {
            while (!threadShouldExit())
            {
                auto pixels = linesAcrossTheArea();
                const auto ms = nowMs() - start;
                const auto cpuMs = cpuMsOfThread (messageThread);
                const juce::ScopedLock lock (changesLock);
                if (changes.empty() || changes.back().pixels != pixels)
                {
                    editorSeen = showsEditorBackground();
                    changes.push_back ({ ms, cpuMs, std::move (pixels) });
                }
            }
        }

        /** Five rows and five columns through the area, edges included. */
        std::vector<unsigned long> linesAcrossTheArea() const
        {
            std::vector<unsigned long> pixels;
            const auto w = area.getWidth(), h = area.getHeight();
            for (const auto y : { 3, h / 4, h / 2, 3 * h / 4, h - 4 })
                appendLine (pixels, { area.getX(), area.getY() + y, w, 1 });
            for (const auto x : { 3, w / 4, w / 2, 3 * w / 4, w - 4 })
                appendLine (pixels, { area.getX() + x, area.getY(), 1, h });
            return pixels;
        }

        void appendLine (std::vector<unsigned long>& pixels, juce::Rectangle<int> line) const
        {
            auto* image = XGetImage (display, DefaultRootWindow (display), line.getX(), line.getY(),
                                     (unsigned) line.getWidth(), (unsigned) line.getHeight(), AllPlanes, ZPixmap);
            if (image == nullptr)
                return;
            for (int y = 0; y < line.getHeight(); ++y)
                for (int x = 0; x < line.getWidth(); ++x)
                    pixels.push_back (XGetPixel (image, x, y) & 0xffffff);
            XDestroyImage (image);
        }

        bool showsEditorBackground() const
        {
            for (const auto& point : { juce::Point<int> (3, 790), juce::Point<int> (500, 5), juce::Point<int> (1018, 400) })
            {
                auto* image = XGetImage (display, DefaultRootWindow (display), area.getX() + point.x, area.getY() + point.y, 1, 1, AllPlanes, ZPixmap);
                if (image == nullptr)
                    continue;
                const auto pixel = XGetPixel (image, 0, 0) & 0xffffff;
                XDestroyImage (image);
                if (pixel == 0xebebeb)
                    return true;
            }
            return false;
        }

        const juce::Rectangle<int> area;
        const double start;
        const pthread_t messageThread;
        Display* const display;
        std::atomic<bool> editorSeen { false };
        juce::CriticalSection changesLock;
        std::vector<Change> changes;
    };

    // How long the screen must stay unchanged after the editor shows before its frame counts
    // as whole: the editor paints nothing by itself once open.
    constexpr double settleMs = 300.0;

    /** Creates the editor (timed as "createEditor") and shows it in a window until its first
        whole frame is on the screen (timed as "firstFrame"; the memory figures are taken once
        the screen has settled). */
    void measureEditor (juce::AudioPluginInstance& plugin, const std::string& name)
    {
        juce::DocumentWindow window ("Host", juce::Colours::black, 0, true);
        window.setUsingNativeTitleBar (true);
        window.setTopLeftPosition (0, 0);

        Step create { name + ".createEditor" };
        auto* editor = plugin.createEditor();
        create.finish();
        if (editor == nullptr)
            return;

        Step frame { name + ".firstFrame" };
        const auto start = nowMs();
        const auto cpuStart = threadCpuMs();
        window.setContentOwned (editor, true);
        FrameWatcher watcher (window.getScreenBounds().withSize (editor->getWidth(), editor->getHeight()), start);
        window.setVisible (true);

        auto seenAt = 0.0;
        while (nowMs() - start < previewDeadlineMs && (seenAt == 0.0 || nowMs() - seenAt < settleMs))
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            if (seenAt == 0.0 && watcher.seesEditorBackground())
                seenAt = nowMs();
        }

        const auto whole = watcher.lastChange();
        frame.finish (seenAt == 0.0 ? -1.0 : whole.ms, whole.messageThreadCpuMs - cpuStart);
    }
#endif
} // namespace

int runMinimalInstrumentProbe()
{
#if defined(CV_MINIMAL_VST3_BUNDLE) && JUCE_LINUX
    // The same steps as the plug-in's below, for the minimal JUCE instrument: its module, two
    // instances, and their editors, the first in this process and a further one.
    Step moduleStep { "minimal.first.module" };
    auto* module = dlopen (binaryOf (minimalBundle()).getFullPathName().toRawUTF8(), RTLD_LOCAL | RTLD_NOW);
    moduleStep.finish();
    if (module == nullptr)
    {
        std::cerr << "cannot open the minimal instrument: " << dlerror() << std::endl;
        return 1;
    }

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, minimalBundle().getFullPathName());
    if (types.isEmpty())
        return 1;

    Step loadStep { "minimal.first.createAndPrepare" };
    auto first = createAndPrepare (format, *types.getFirst());
    loadStep.finish();
    auto second = createAndPrepare (format, *types.getFirst());
    if (first == nullptr || second == nullptr)
        return 1;

    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty())
    {
        measureEditor (*first, "minimal.editor.first");
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        measureEditor (*second, "minimal.editor.further");
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    }

    std::cout << std::flush;
    second.reset();
    first.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    dlclose (module);
#endif
    return 0;
}

int runStartUpProbe()
{
    const auto baseline = Memory::now();
    std::cout << "baseline.rssMiB " << baseline.residentMiB << "\n";

    // The module as the host's loader maps it (JUCE opens it the same way and gets this copy).
    Step moduleStep { "first.module" };
    auto* module = dlopen (vst3Binary().getFullPathName().toRawUTF8(), RTLD_LOCAL | RTLD_NOW);
    moduleStep.finish();
    if (module == nullptr)
    {
        std::cerr << "cannot open " << vst3Binary().getFullPathName() << ": " << dlerror() << std::endl;
        return 1;
    }

    BinaryResidency binaryResidency { vst3Binary(), module };
    binaryResidency.snapshot ("afterModule");

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    Step describeStep { "first.description" };
    format.findAllTypesForFile (types, vst3Bundle().getFullPathName());
    describeStep.finish();
    if (types.isEmpty())
        return 1;

    Step loadStep { "first.createAndPrepare" };
    auto first = createAndPrepare (format, *types.getFirst());
    loadStep.finish();
    if (first == nullptr)
        return 1;

    {
        juce::AudioBuffer<float> audio (2, blockSize);
        audio.clear();
        juce::MidiBuffer midi;
        const auto start = nowMs();
        const auto cpuStart = threadCpuMs();
        const auto faultsBefore = threadPageFaults();
        first->processBlock (audio, midi);
        const auto faults = threadPageFaults() - faultsBefore;
        const auto blockMs = nowMs() - start;
        std::cout << "first.firstBlock.us " << blockMs * 1000.0 << "\n"
                  << "first.firstBlock.cpuUs " << (threadCpuMs() - cpuStart) * 1000.0 << "\n"
                  << "first.firstBlock.pageFaults " << faults << "\n"
                  << "first.firstBlock.percentOfBlock " << blockMs / (1000.0 * blockSize / sampleRate) * 100.0 << "\n";
    }

    binaryResidency.snapshot ("afterFirstLoad");
    const auto loaded = Memory::now();
    std::cout << "first.loadTotal.rssMiB " << loaded.residentMiB - baseline.residentMiB << "\n";

    Step previewStep { "first.previewSounds" };
    const auto previewMs = millisecondsUntilThePreviewSounds (*first, nowMs());
    previewStep.finish();
    std::cout << "first.previewAudibleAfter.ms " << previewMs << "\n"
              << "first.withPreviewSounding.rssMiB " << Memory::now().residentMiB - baseline.residentMiB << "\n";
    binaryResidency.snapshot ("withPreviewSounding");

    Step furtherStep { "further.createAndPrepare" };
    auto second = createAndPrepare (format, *types.getFirst());
    furtherStep.finish();

    juce::OwnedArray<juce::PluginDescription> moreTypes;
    Step furtherWithDescriptionStep { "further.descriptionCreateAndPrepare" };
    format.findAllTypesForFile (moreTypes, vst3Bundle().getFullPathName());
    auto third = createAndPrepare (format, *types.getFirst());
    furtherWithDescriptionStep.finish();

#if JUCE_LINUX
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty())
    {
        measureEditor (*first, "editor.first");
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        measureEditor (*second, "editor.further");
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        binaryResidency.snapshot ("afterEditors");
    }
#endif

    std::cout << std::flush;
    binaryResidency.print();

    std::cout << std::flush;
    third.reset();
    second.reset();
    first.reset();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    dlclose (module);
    return 0;
}

int runStartUpBenchmark (int runs)
{
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    std::map<std::string, std::vector<double>> figures;
    std::vector<std::string> order;

    // Each run probes the plug-in and the minimal instrument in fresh processes one after the
    // other, taking turns at going first, so that both meet the machine alike.
    std::vector<juce::String> probes;
    for (int run = 0; run < runs; ++run)
    {
        juce::StringArray pair { "--startup-probe", "--startup-probe-minimal" };
        if (run % 2 == 1)
            pair.move (0, 1);
        probes.insert (probes.end(), pair.begin(), pair.end());
    }

    for (size_t run = 0; run < probes.size(); ++run)
    {
        juce::ChildProcess probe;
        if (!probe.start (juce::StringArray { program, probes[run] }, juce::ChildProcess::wantStdOut))
            return 1;

        const auto output = probe.readAllProcessOutput();
        if (probe.getExitCode() != 0)
        {
            std::cerr << "probe " << probes[run] << " failed:\n" << output << std::endl;
            return 1;
        }

        for (const auto& line : juce::StringArray::fromLines (output))
        {
            const auto name = line.upToFirstOccurrenceOf (" ", false, false).toStdString();
            if (name.empty())
                continue;
            if (figures.find (name) == figures.end())
                order.push_back (name);
            figures[name].push_back (line.fromFirstOccurrenceOf (" ", false, false).getDoubleValue());
        }
    }

    std::cout << "load average: " << juce::File ("/proc/loadavg").loadFileAsString().trim() << "\n"
              << "medians of " << runs << " fresh processes (min .. max)\n";
    for (const auto& name : order)
    {
        auto values = figures[name];
        std::sort (values.begin(), values.end());
        std::cout << juce::String (name).paddedRight (' ', 44) << juce::String (values[values.size() / 2], 2).paddedLeft (' ', 10)
                  << "   (" << juce::String (values.front(), 2) << " .. " << juce::String (values.back(), 2) << ")\n";
    }
    return 0;
}

} // namespace chord_velvane::host_test
