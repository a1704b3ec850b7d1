#pragma once

#include "recommend/RootPolyStateManager.h"
#include "ui/look/RecommendLooks.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace chord_velvane::ui::simple
{

/** A row of filter toggle buttons; a click toggles that flag of its manager, and the buttons
    show the manager's flags. */
class FilterGroup : public juce::Component
{
public:
    /** buttonWidth: design width of each button (22 for the roots, 20 for the note counts);
        the buttons use the look, which their owner keeps alive. */
    FilterGroup (const juce::String& name,
                 const juce::StringArray& captions,
                 int buttonWidth,
                 juce::LookAndFeel& look,
                 std::function<void (int)> toggleFlag,
                 std::function<bool (int)> isFlagOn);
    ~FilterGroup() override;

    /** Shows the manager's flags (without notification). */
    void refresh();

    void resized() override;

    int getNumButtons() const noexcept { return buttons.size(); }
    juce::Button& getButton (int index) { return *buttons[index]; }

private:
    LayoutScaler scaler { *this, 294 };
    const int buttonWidth;
    juce::OwnedArray<juce::TextButton> buttons;
    std::function<bool (int)> isFlagOn;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterGroup)
};

/** The "FILTERS" caption over the root filter (C .. B) and the note-count filter (3 .. 6) of one
    recommendation pane. */
class FiltersArea : public juce::Component
    , private RootPolyStateManager::Listener
{
public:
    explicit FiltersArea (RootPolyStateManager& rootPoly);
    ~FiltersArea() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    FilterGroup& getRootGroup() noexcept { return rootGroup; }
    FilterGroup& getPolyGroup() noexcept { return polyGroup; }

private:
    void rootFilterChanged() override { rootGroup.refresh(); }
    void noteCountFilterChanged() override { polyGroup.refresh(); }
    juce::Rectangle<int> captionBounds() const;

    RootPolyStateManager& rootPoly;
    LayoutScaler scaler { *this, 294 };
    FilterGroupLook look { *this };
    FilterGroup rootGroup;
    FilterGroup polyGroup;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FiltersArea)
};

} // namespace chord_velvane::ui::simple
