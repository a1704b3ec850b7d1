#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace chord_velvane::ui::simple
{

/** One text the audit found unreadable. */
struct TextFitProblem
{
    juce::String componentPath; // the component's path from the audited root (see componentPath)
    juce::String text;          // the characters it drew
    juce::String reason;        // what is wrong, for a person to read

    juce::String describe() const;
};

/** Checks that every text drawn under a root component can be read in full.

    Each visible component is painted on its own, inside the area its parents let it paint, into
    a graphics context that records the glyphs and shapes it draws; the glyphs are measured from
    their outlines in the font they are drawn with. A text is reported when
    - a glyph's ink reaches outside the area the component may paint (cut mid-character);
    - it holds an ellipsis ("...") that its own text does not: letters were left out;
    - a label or button drew some but not all of its text's characters (a label all of them);
    - a glyph covers a glyph of another component or of another line of the same component;
    - a glyph is partly covered by a shape its own component or its parent drew beside it (a
      combo box's arrow), or by a shape of a component painted later that is not its ancestor.
    Shapes that enclose a glyph whole (backgrounds, frames) are not overlaps. */
std::vector<TextFitProblem> auditTextFit (juce::Component& root);

/** The name of a component for a person to read: its component name, else its class name. */
juce::String componentName (const juce::Component&);

/** The names of the component and its parents up to (not including) `root`, joined by "/",
    with "#n" on the n-th visible sibling of an equal name (as render_editor's layout lists them). */
juce::String componentPath (const juce::Component&, const juce::Component& root);

} // namespace chord_velvane::ui::simple
