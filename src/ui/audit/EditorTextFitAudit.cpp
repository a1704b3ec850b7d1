/*
 * Drives a real editor through many window sizes, modes, chordsets, overlays and message boxes,
 * and collects the text that does not fit in each. For each width the size setting is stored, a
 * new editor is built, and an Auditor changes the shared instance graph, lets pending messages
 * arrive and then inspects the component tree. The chords for the worst case come from ranking
 * chord names by measured width. The audit overwrites chords, steps and the stored window size as
 * it goes, so the graph and settings it is given do not keep their earlier contents.
 */
#include "ui/audit/EditorTextFitAudit.h"

#include "chords/ChordLabel.h"
#include "chords/ChordNamer.h"
#include "chords/ChordTable.h"
#include "model/ChordsetData.h"
#include "model/PageData.h"
#include "model/StepData.h"
#include "plugin/InstanceGraph.h"
#include "ui/editor/KestrixVelvanePluginAudioProcessorEditor.h"
#include "ui/look/LayoutScaler.h"
#include "ui/popups/PopupConfig.h"

#include <algorithm>
#include <set>

namespace chord_velvane::ui::simple
{

namespace
{
    // The button's three sizes and three that a host or the window's corner may give.
    const int windowWidths[] = { 768, 1024, 1280, 1536, 1792, 2048 };

    // A label may span several lines, so its width is that of its longest line, not their sum; a
    // label without lines gives 0.
    float widestLine (const ChordLabel& label, const juce::Font& font)
    {
        float widest = 0.0f;
        for (const auto& line : label.getLines())
            widest = juce::jmax (widest, font.getStringWidthFloat (line));
        return widest;
    }

    // A chord name with the notes that produce it, so that a wide name can be put into a slot or
    // step by setting its notes.
    struct RankedName
    {
        juce::String mainText;
        juce::Array<int> notes;
        float width;
    };

    /** One chord per distinct main text, widest first, measured as `style` lays it out. */
    std::vector<RankedName> rankNames (ChordLabelStyle style, const juce::Font& font)
    {
        std::vector<RankedName> ranked;
        std::set<juce::String> seen;
        for (int position = 0; position < getNumChordProgressions(); ++position)
        {
            const auto& record = getChordProgressionAt (position);
            const auto label = splitChordLabel (juce::String (record.name), style);
            // The emptiness test comes first, so an empty text never enters the set. Of several
            // chords with the same main text, the first in table order supplies the notes.
            if (label.mainText.isEmpty() || !seen.insert (label.mainText).second)
                continue;
            ranked.push_back ({ label.mainText, chordNotesOf (record), widestLine (label, font) });
        }

        // Slots and steps also hold chords outside the table, named by the vocabulary.
        if (style == ChordLabelStyle::chordStock)
            for (const auto& notes : voicingsOfEveryVocabularyChord())
            {
                // The set is shared with the loop above, so the vocabulary adds only names that
                // the table did not supply.
                const auto label = splitChordLabel (chordNameForNotes (notes), style);
                if (seen.insert (label.mainText).second)
                    ranked.push_back ({ label.mainText, notes, widestLine (label, font) });
            }

        // Stable, so names of equal width keep their order of insertion, table before vocabulary,
        // and the choice of fixtures is repeatable.
        std::stable_sort (ranked.begin(), ranked.end(), [] (const RankedName& a, const RankedName& b) { return a.width > b.width; });
        return ranked;
    }

    // Holds references to the graph, the settle function and the report, which must all outlive
    // it. The findings of every audited scenario gather in that one report.
    class Auditor
    {
    public:
        Auditor (InstanceGraph& graphToUse, const std::function<void()>& settleToUse, EditorTextFitReport& reportToFill)
            : graph (graphToUse)
            , settle (settleToUse)
            , report (reportToFill)
        {
        }

        void audit (juce::Component& root, const juce::String& scenario)
        {
            // Changes to the model may reach the components through queued messages, so these must
            // be delivered before the text is inspected. The scenario is counted even when it
            // yields no finding.
            settle();
            ++report.scenarios;
            for (auto& problem : auditTextFit (root))
                report.findings.push_back ({ scenario, problem });
        }

        void auditEditorAtSize (KestrixVelvanePluginAudioProcessorEditor& editor, int width)
        {
            for (const auto mode : { ChordRecommendModeManager::standardMode, ChordRecommendModeManager::performanceMode })
            {
                graph.chordRecommendModeManager.setMode (mode);
                // Starts the scenario name, for example "1024 Performance", to which each audit
                // adds its own part.
                const auto where = juce::String (width) + (mode == ChordRecommendModeManager::standardMode ? " Standard" : " Performance");

                for (const auto& entry : graph.chordsetArrayData.sortedEntries())
                {
                    // User chordsets are skipped, so what is audited here does not depend on the
                    // entries in someone's library.
                    if (!entry->isFactory)
                        continue;
                    graph.chordsetDataSelector.select (entry->id);
                    graph.stepDataFocusManager.focusChordSlot (0);
                    // Must follow the selection, because it copies from the working chordset.
                    showChordsetOnTheSteps();
                    audit (editor, where + ", chordset " + entry->chordset->getName());
                }

                // Runs after the chordset loop because it overwrites the working chordset's
                // chords, which that loop needs intact.
                auditWidestNames (editor, where);
            }

            // Called once per width, outside the loop, since it goes through both modes itself.
            auditOverlays (editor, juce::String (width));
        }

    private:
        /** The chordset's chords on the shown steps, so that the steps' names are audited with
            every chordset's. */
        void showChordsetOnTheSteps()
        {
            const auto& chordset = graph.chordsetDataFocusManager.getWorkingChordset();
            const auto page = graph.sequenceDataFocusManager.getCurrentPageData();
            for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
                page->getStep (slot)->setNotes (chordset->getChord (slot)->getNoteNumbers());
        }

        void auditWidestNames (KestrixVelvanePluginAudioProcessorEditor& editor, const juce::String& where)
        {
            const auto fixtures = widestChordNameFixtures (ChordsetData::numSlots);
            const auto& chordset = graph.chordsetDataFocusManager.getWorkingChordset();
            const auto page = graph.sequenceDataFocusManager.getCurrentPageData();
            // With fewer fixtures than slots the remaining ones keep their chords: two fixtures
            // change slots 0 and 1 only.
            for (int slot = 0; slot < ChordsetData::numSlots && slot < (int) fixtures.size(); ++slot)
            {
                chordset->getChord (slot)->setNotes (fixtures[(size_t) slot]);
                page->getStep (slot)->setNotes (fixtures[(size_t) slot]);
            }

            // The pads show the voicings of the focused chord: the same wide names.
            auto& filterMode = graph.chordRecommendFilterManager.getFilterModeManager();
            // Remembered here and put back at the end, so that later scenarios run with the filter
            // mode that was set before.
            const auto previousFilterMode = filterMode.getMode();
            filterMode.setMode (1);

            for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
            {
                graph.stepDataFocusManager.focusChordSlot (slot);
                const auto scenario = where + ", widest chord names, slot " + juce::String (slot + 1) + " selected";
                // The first three slots hold the names that are widest on the pads, so these are
                // audited across the whole editor. For the others only the chord stock area is
                // inspected, which keeps the number of full passes down.
                if (slot < 3)
                    audit (editor, scenario);
                else
                    audit (editor.getChordStockArea(), scenario);
            }

            graph.sequenceDataFocusManager.focusSingle (0);
            audit (editor.getChordStockArea(), where + ", widest chord names, step 1 selected");
            filterMode.setMode (previousFilterMode);
        }

        void auditOverlays (KestrixVelvanePluginAudioProcessorEditor& editor, const juce::String& where)
        {
            for (const auto mode : { ChordRecommendModeManager::standardMode, ChordRecommendModeManager::performanceMode })
            {
                graph.chordRecommendModeManager.setMode (mode);
                editor.getHelpButton().triggerClick();
                // JUCE delivers triggerClick as a posted message, so the overlay opens only once
                // messages have been handled.
                settle();
                audit (editor.getHelpWindow(), where + (mode == ChordRecommendModeManager::standardMode ? " Standard" : " Performance") + " help overlay");
                // Hidden again so that the next mode's click starts from a closed overlay.
                editor.getHelpWindow().setVisible (false);
            }

            editor.getInformationButton().triggerClick();
            audit (editor.getInformationWindow(), where + " information overlay");
            editor.getInformationWindow().setVisible (false);

            auto& popup = editor.getPopupWindow();
            // Pointers avoid copying the configurations; both are shown in turn in the same popup,
            // which is hidden after the last.
            for (const auto* config : { &popupConfigs::deleteChordset(), &popupConfigs::cannotModifyDefaultChordset() })
            {
                popup.show (*config);
                audit (popup, where + " message box \"" + config->title + "\"");
            }
            popup.setVisible (false);
        }

        InstanceGraph& graph;
        const std::function<void()>& settle;
        EditorTextFitReport& report;
    };
} // namespace

// Merges two rankings into at most `count` chords with distinct names. With a count of 8 and
// enough names, three come from the pad ranking and five from the slot ranking, where a name
// already taken is passed over.
std::vector<juce::Array<int>> widestChordNameFixtures (int count)
{
    // At the 1024-wide window: a slot's 14 plain, a pad's 16 plain.
    const auto onSlots = rankNames (ChordLabelStyle::chordStock, LayoutScaler::fontOfHeight (14.0f, juce::Font::plain));
    // This style ranks the chord table alone, as rankNames adds the vocabulary chords only for the
    // chord stock style.
    const auto onPads = rankNames (ChordLabelStyle::recommendationButton, LayoutScaler::fontOfHeight (16.0f, juce::Font::plain));

    std::vector<juce::Array<int>> fixtures;
    std::set<juce::String> taken;
    const auto take = [&] (const RankedName& name)
    {
        // The size is checked first, so once the list is full further calls change nothing.
        if ((int) fixtures.size() < count && taken.insert (name.mainText).second)
            fixtures.push_back (name.notes);
    };

    // The three widest on pads first: the audit shows their voicings on the pads.
    for (size_t i = 0; i < onPads.size() && i < 3; ++i)
        take (onPads[i]);
    for (const auto& name : onSlots)
        take (name);

    return fixtures;
}

EditorTextFitReport auditEditorTextFit (juce::AudioProcessor& processor, InstanceGraph& graph, const UserSettingsFile& settings,
                                        const std::function<void()>& letMessagesArrive)
{
    EditorTextFitReport report;
    Auditor auditor (graph, letMessagesArrive, report);

    for (const auto width : windowWidths)
    {
        // Stored before the editor is constructed with the same settings. After the run the file
        // keeps the setting for the last width, 2048.
        settings.writeWindowSize (WindowSizeController::settingOfWidth (width));
        KestrixVelvanePluginAudioProcessorEditor editor (processor, graph, settings);
        editor.setVisible (true);
        auditor.auditEditorAtSize (editor, width);
    }

    return report;
}

} // namespace chord_velvane::ui::simple
