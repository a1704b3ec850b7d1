/*
 * Paints a component tree into an off-screen image, noting each glyph and shape as a rectangle in
 * the root's pixels, and then searches those notes for text that is cut, missing or covered.
 * AuditPainter walks the tree and appends each component it visits to its painted list;
 * RecordingContext tags what is drawn with the index in that list, which is the key that joins all
 * the records. Parents enter the list before their children and lower siblings before higher ones,
 * so a larger index means a later first painting. The checks run once the painting is complete and
 * report through one ProblemCollector.
 */
#include "ui/audit/TextFitAudit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <typeinfo>
#include <unordered_map>

namespace chord_velvane::ui::simple
{

namespace
{
    // Outlines are exact; antialiasing spreads a glyph by less than a pixel, so ink this close to
    // an edge or to another glyph is not a visible fault.
    constexpr float inkTolerance = 0.75f;
    // An overlap has to exceed this in width and in height, so two boxes that share a strip of 5
    // by 0.8 pixels do not count.
    constexpr float overlapTolerance = 1.0f;

    struct DrawnGlyph
    {
        // The whole outline box, even where the clip hides part of it; enclosure and cutting are
        // judged by this, overlaps by the visible part.
        juce::Rectangle<float> ink;     // window pixels, as drawn
        juce::Rectangle<float> visible; // the part inside the clip
        // The y of the glyph's origin in window pixels. With fontHeight, also in window pixels, it
        // decides which glyphs share a line (see sameLine).
        float baseline;
        float fontHeight;
        int component;
        juce::juce_wchar character;
        bool clipped;
    };

    // A filled shape, line or image, reduced to its bounding box and cut to the clip. The
    // component is an index into AuditPainter::painted, as it is for a glyph.
    struct DrawnMark
    {
        juce::Rectangle<float> bounds;
        int component;
    };

    struct PaintedComponent
    {
        // Not owned: the tree must stay as it is until the checks have read the names and texts.
        const juce::Component* component;
        // Ordered from the outermost inwards, so the last one is the direct parent; empty for a
        // child of the root.
        std::vector<int> ancestors; // indices of the painted ancestors below the root
    };

    /** Turns glyph numbers back into characters, for the printable ASCII range and the ellipsis. */
    class GlyphDecoder
    {
    public:
        // Builds the reverse table of a typeface on its first use. A glyph outside the table
        // becomes '?', which still counts as one character when checkEachText compares lengths.
        juce::juce_wchar decode (const juce::Font& font, int glyph)
        {
            auto face = font.getTypefacePtr();
            if (face == nullptr)
                return '?';

            auto& table = tables[face.get()];
            if (table.empty())
            {
                // The table is keyed by the address of the face. Holding a reference keeps the
                // face alive, so that another one cannot turn up at the same address and be read
                // with the wrong table.
                keptFaces.add (face);
                for (juce::juce_wchar c = 32; c < 127; ++c)
                    addCharacter (*face, c, table);
                addCharacter (*face, 0x2026, table);
            }

            const auto found = table.find (glyph);
            return found != table.end() ? found->second : '?';
        }

    private:
        static void addCharacter (juce::Typeface& face, juce::juce_wchar c, std::unordered_map<int, juce::juce_wchar>& table)
        {
            juce::Array<int> glyphs;
            juce::Array<float> offsets;
            face.getGlyphPositions (juce::String::charToString (c), glyphs, offsets);
            // Only a character that gives exactly one glyph can be traced back. If two characters
            // share a glyph, emplace keeps the one entered first.
            if (glyphs.size() == 1)
                table.emplace (glyphs.getFirst(), c);
        }

        std::map<const juce::Typeface*, std::unordered_map<int, juce::juce_wchar>> tables;
        juce::ReferenceCountedArray<juce::Typeface> keptFaces;
    };

    /** Passes every call on to a real renderer and notes the glyphs and shapes drawn, in window
        pixels, for the component being painted. */
    class RecordingContext : public juce::LowLevelGraphicsContext
    {
    public:
        explicit RecordingContext (juce::LowLevelGraphicsContext& targetToUse)
            : target (targetToUse)
        {
            // The base state, with no transform. The restoring methods leave the last state in
            // place, so state() has one to return.
            states.emplace_back();
        }

        // Set by AuditPainter before each painting; the checks use it as an index without a range
        // test, so nothing may be drawn while it is -1.
        int currentComponent = -1;
        std::vector<DrawnGlyph> glyphs;
        std::vector<DrawnMark> marks;

        bool isVectorDevice() const override { return false; }

        void setOrigin (juce::Point<int> origin) override
        {
            target.setOrigin (origin);
            // The new offset applies first and the older transform after it: an origin of (10, 5)
            // set inside a state that is already at (100, 50) puts the local point (0, 0) at (110,
            // 55).
            state().transform = juce::AffineTransform::translation (origin.toFloat()).followedBy (state().transform);
        }

        void addTransform (const juce::AffineTransform& t) override
        {
            target.addTransform (t);
            state().transform = t.followedBy (state().transform);
        }

        float getPhysicalPixelScaleFactor() override { return target.getPhysicalPixelScaleFactor(); }
        // Clips are not mirrored here. The target keeps them, and drawGlyph and noteMark ask it
        // for the current bounds, which are in local coordinates.
        bool clipToRectangle (const juce::Rectangle<int>& r) override { return target.clipToRectangle (r); }
        bool clipToRectangleList (const juce::RectangleList<int>& r) override { return target.clipToRectangleList (r); }
        void excludeClipRectangle (const juce::Rectangle<int>& r) override { target.excludeClipRectangle (r); }
        void clipToPath (const juce::Path& p, const juce::AffineTransform& t) override { target.clipToPath (p, t); }
        void clipToImageAlpha (const juce::Image& i, const juce::AffineTransform& t) override { target.clipToImageAlpha (i, t); }
        bool clipRegionIntersects (const juce::Rectangle<int>& r) override { return target.clipRegionIntersects (r); }
        juce::Rectangle<int> getClipBounds() const override { return target.getClipBounds(); }
        bool isClipEmpty() const override { return target.isClipEmpty(); }

        void saveState() override
        {
            target.saveState();
            // Has to stay in step with the target's own stack: a missed push or pop would place
            // everything drawn afterwards in the wrong spot.
            states.push_back (states.back());
        }

        void restoreState() override
        {
            target.restoreState();
            if (states.size() > 1)
                states.pop_back();
        }

        void beginTransparencyLayer (float opacity) override
        {
            target.beginTransparencyLayer (opacity);
            // A layer counts as a saved state, so an origin or fill set inside it is dropped when
            // the layer ends.
            states.push_back (states.back());
        }

        void endTransparencyLayer() override
        {
            target.endTransparencyLayer();
            if (states.size() > 1)
                states.pop_back();
        }

        void setFill (const juce::FillType& fill) override
        {
            target.setFill (fill);
            // Copied because the target is not asked for its fill; the copy tells whether a glyph
            // or shape leaves anything to see.
            state().fill = fill;
        }

        void setOpacity (float opacity) override
        {
            target.setOpacity (opacity);
            state().fill.setOpacity (opacity);
        }

        void setInterpolationQuality (juce::Graphics::ResamplingQuality q) override { target.setInterpolationQuality (q); }

        void fillRect (const juce::Rectangle<int>& r, bool replace) override
        {
            target.fillRect (r, replace);
            noteMark (r.toFloat());
        }

        void fillRect (const juce::Rectangle<float>& r) override
        {
            target.fillRect (r);
            noteMark (r);
        }

        void fillRectList (const juce::RectangleList<float>& list) override
        {
            target.fillRectList (list);
            // Noted one by one, so that the gaps between the rectangles do not count as covered.
            for (const auto& r : list)
                noteMark (r);
        }

        void fillPath (const juce::Path& path, const juce::AffineTransform& t) override
        {
            target.fillPath (path, t);
            // The box around the path stands for the path. A stroked frame therefore encloses the
            // text inside it, although its line runs only along the edge.
            noteMark (path.getBoundsTransformed (t));
        }

        void drawImage (const juce::Image& image, const juce::AffineTransform& t) override
        {
            target.drawImage (image, t);
            noteMark (image.getBounds().toFloat().transformedBy (t));
        }

        void drawLine (const juce::Line<float>& line) override
        {
            target.drawLine (line);
            noteMark (juce::Rectangle<float> (line.getStart(), line.getEnd()));
        }

        void setFont (const juce::Font& font) override { target.setFont (font); }
        const juce::Font& getFont() override { return target.getFont(); }

        // Draws the glyph first, then measures it. The record is skipped where nothing can show:
        // an invisible fill, an empty clip, no typeface or an outline without ink.
        void drawGlyph (int glyph, const juce::AffineTransform& t) override
        {
            target.drawGlyph (glyph, t);
            if (state().fill.isInvisible() || target.isClipEmpty())
                return;

            const auto& font = target.getFont();
            auto face = font.getTypefacePtr();
            if (face == nullptr)
                return;

            juce::Path outline;
            face->getOutlineForGlyph (glyph, outline);
            const auto height = font.getHeight();
            // The outline comes at a font height of 1, so it is scaled to the font, then placed by
            // the glyph's transform and then by the state's. With a height of 20 and a horizontal
            // scale of 0.9, an outline 0.5 wide and 0.7 high becomes 9 by 14.
            const auto placed = juce::AffineTransform::scale (height * font.getHorizontalScale(), height).followedBy (t).followedBy (state().transform);
            const auto ink = outline.getBoundsTransformed (placed);
            // A space ends here, which is why the checks strip whitespace from the expected text
            // before they compare.
            if (ink.isEmpty())
                return;

            const auto clip = toWindow (target.getClipBounds().toFloat());
            const auto origin = juce::Point<float>().transformedBy (t.followedBy (state().transform));
            // With the clip's left edge at 100, ink that starts at 99.5 passes and ink that starts
            // at 99 is cut, as the limit is 99.25.
            const bool clipped = ink.getX() < clip.getX() - inkTolerance || ink.getY() < clip.getY() - inkTolerance
                              || ink.getRight() > clip.getRight() + inkTolerance || ink.getBottom() > clip.getBottom() + inkTolerance;
            // The determinant is the factor by which the transform changes areas, and its root the
            // factor for lengths: at twice the size it is 4, so a font of 15 counts as 30.
            glyphs.push_back ({ ink, ink.getIntersection (clip), origin.y, height * std::sqrt (std::abs (state().transform.getDeterminant())), currentComponent,
                                decoder.decode (font, glyph), clipped });
        }

    private:
        struct State
        {
            juce::AffineTransform transform;
            juce::FillType fill;
        };

        State& state() { return states.back(); }

        // From the coordinates of the current state to window pixels; under a rotation the result
        // is the box around the turned rectangle.
        juce::Rectangle<float> toWindow (juce::Rectangle<float> r) const { return r.transformedBy (states.back().transform); }

        void noteMark (juce::Rectangle<float> bounds)
        {
            // A link's underline is drawn with its text, in its underlined font: part of the text.
            if (state().fill.isInvisible() || target.isClipEmpty() || target.getFont().isUnderlined())
                return;

            const auto clip = toWindow (target.getClipBounds().toFloat());
            // Just the part that shows is kept, so a shape hidden by its clip cannot be said to
            // cover text elsewhere.
            const auto visible = toWindow (bounds).getIntersection (clip);
            if (!visible.isEmpty())
                marks.push_back ({ visible, currentComponent });
        }

        juce::LowLevelGraphicsContext& target;
        std::vector<State> states;
        GlyphDecoder decoder;
    };

    /** Paints the visible components under the root one at a time, children after their parent
        and in their z-order, each clipped to the parts of itself and its ancestors inside the
        root, and records what each draws. */
    class AuditPainter
    {
    public:
        AuditPainter (juce::Component& rootToPaint, RecordingContext& contextToUse)
            : root (rootToPaint)
            , context (contextToUse)
        {
        }

        std::vector<PaintedComponent> painted;

        // A hidden or fully transparent child is left out together with everything below it.
        // Children come in z-order, back to front, so indices grow towards the front.
        void paintChildrenOf (juce::Component& parent, const std::vector<int>& ancestors)
        {
            for (auto* child : parent.getChildren())
                if (child->isVisible() && child->getAlpha() > 0.0f)
                    paintTree (*child, ancestors);
        }

    private:
        // The ancestors are passed by value because this component adds its own index for its
        // children alone; its siblings must not see it.
        void paintTree (juce::Component& component, std::vector<int> ancestors)
        {
            const auto index = static_cast<int> (painted.size());
            // Entered before the area is tested, so a label that lies wholly outside its parent
            // still gets an index and is reported for drawing none of its text.
            painted.push_back ({ &component, ancestors });

            const auto area = visibleArea (component);
            // The children can be skipped too, since their areas are cut to this one and would be
            // empty as well.
            if (area.isEmpty())
                return;

            paintWith (component, area, index, [&component] (juce::Graphics& g) { component.paint (g); });
            ancestors.push_back (index);
            paintChildrenOf (component, ancestors);
            // Same index as the first painting, although the children were painted in between:
            // what is drawn here belongs to this component.
            paintWith (component, area, index, [&component] (juce::Graphics& g) { component.paintOverChildren (g); });
        }

        /** The part of the component, in root coordinates, that it and all its ancestors cover. */
        juce::Rectangle<int> visibleArea (const juce::Component& component) const
        {
            auto area = root.getLocalArea (&component, component.getLocalBounds());
            // Each parent on the way up cuts the area further. A child that spans 50 to 150 in a
            // parent that ends at 120 keeps 50 to 120.
            for (auto* parent = component.getParentComponent(); parent != nullptr && parent != &root; parent = parent->getParentComponent())
                area = area.getIntersection (root.getLocalArea (parent, parent->getLocalBounds()));
            return area.getIntersection (root.getLocalBounds());
        }

        // Runs one painting in the component's own coordinates. The state is saved around it, so
        // its origin, clip and fill do not leak into the next component.
        template <typename Painting>
        void paintWith (juce::Component& component, juce::Rectangle<int> area, int index, Painting&& painting)
        {
            const auto origin = root.getLocalPoint (&component, juce::Point<int>());
            context.saveState();
            context.setOrigin (origin);
            // The origin has moved already, so the area, given in root coordinates, is shifted
            // back by it. False means that nothing is left to paint.
            if (context.clipToRectangle (area - origin))
            {
                context.currentComponent = index;
                juce::Graphics g (context);
                painting (g);
            }
            context.restoreState();
        }

        juce::Component& root;
        RecordingContext& context;
    };

    // The text a component ought to show; mustDrawAll tells whether drawing none of it is a
    // problem too. A label under editing expects nothing, as its editor shows the text. A button
    // may draw an icon instead, so it is held to its text only once it has drawn some. Other
    // components give an empty text and skip the count.
    juce::String expectedTextOf (const juce::Component& component, bool& mustDrawAll)
    {
        mustDrawAll = false;
        if (auto* label = dynamic_cast<const juce::Label*> (&component))
        {
            mustDrawAll = !label->isBeingEdited();
            return label->isBeingEdited() ? juce::String() : label->getText();
        }

        if (auto* button = dynamic_cast<const juce::Button*> (&component))
            return button->getButtonText();

        return {};
    }

    juce::String withoutWhitespace (const juce::String& text)
    {
        return text.removeCharacters (" \t\r\n");
    }

    bool sameLine (const DrawnGlyph& a, const DrawnGlyph& b)
    {
        // Half the smaller font is the limit: for heights 20 and 12 it is 6 pixels, so a raised
        // suffix 5 pixels higher stays on its line and one 7 pixels higher starts another.
        return std::abs (a.baseline - b.baseline) < 0.5f * juce::jmin (a.fontHeight, b.fontHeight);
    }

    bool overlapsVisibly (juce::Rectangle<float> a, juce::Rectangle<float> b)
    {
        const auto common = a.getIntersection (b);
        return common.getWidth() > overlapTolerance && common.getHeight() > overlapTolerance;
    }

    bool encloses (juce::Rectangle<float> outer, juce::Rectangle<float> inner)
    {
        // Widened by the tolerance, so that ink reaching 0.5 pixels over a background's edge still
        // counts as inside it.
        return outer.expanded (inkTolerance).contains (inner);
    }

    bool contains (const std::vector<int>& list, int value)
    {
        return std::find (list.begin(), list.end(), value) != list.end();
    }

    // Gathers the problems and drops repeats. It holds references to the painter's and the
    // context's lists, so both must outlive it.
    class ProblemCollector
    {
    public:
        ProblemCollector (const juce::Component& rootToUse, const std::vector<PaintedComponent>& paintedToUse, const std::vector<DrawnGlyph>& glyphsToUse)
            : root (rootToUse)
            , painted (paintedToUse)
            , glyphs (glyphsToUse)
        {
        }

        void add (int component, const juce::String& reason)
        {
            // Checks call this once per glyph or pair; the key makes ten cut glyphs of one
            // component a single problem, while a different reason for it is still added.
            const auto key = juce::String (component) + reason;
            if (reported.contains (key))
                return;

            reported.add (key);
            problems.push_back ({ componentPath (*painted[(size_t) component].component, root), drawnText (component), reason });
        }

        // Joins the component's glyphs in the order they were drawn, with "|" where the line
        // changes. Spaces leave no glyph, so "Key of C" reads "KeyofC".
        juce::String drawnText (int component) const
        {
            juce::String text;
            const DrawnGlyph* previous = nullptr;
            for (const auto& glyph : glyphs)
            {
                if (glyph.component != component)
                    continue;
                if (previous != nullptr && !sameLine (*previous, glyph))
                    text << "|";
                text << juce::String::charToString (glyph.character);
                previous = &glyph;
            }
            return text;
        }

        std::vector<TextFitProblem> problems;

    private:
        const juce::Component& root;
        const std::vector<PaintedComponent>& painted;
        const std::vector<DrawnGlyph>& glyphs;
        juce::StringArray reported;
    };

    void checkEachText (const std::vector<PaintedComponent>& painted, const std::vector<DrawnGlyph>& glyphs, ProblemCollector& problems)
    {
        for (const auto& glyph : glyphs)
            if (glyph.clipped)
                problems.add (glyph.component, "cut off at the edge of the area it may paint");

        for (int index = 0; index < (int) painted.size(); ++index)
        {
            // The "|" marks were put in by drawnText and would otherwise count as drawn
            // characters.
            const auto drawn = withoutWhitespace (problems.drawnText (index).removeCharacters ("|"));
            bool mustDrawAll = false;
            const auto expected = withoutWhitespace (expectedTextOf (*painted[(size_t) index].component, mustDrawAll));

            // Tested first, with the count in the else branch, so that one shortened text is not
            // reported twice. Dots that belong to the component's own text are accepted.
            if (drawn.contains ("...") && !expected.contains ("..."))
                problems.add (index, "shortened with an ellipsis");
            else if (expected.isNotEmpty() && drawn.length() < expected.length() && (mustDrawAll || drawn.isNotEmpty()))
                problems.add (index, "drew " + juce::String (drawn.length()) + " of the " + juce::String (expected.length()) + " characters of \"" + expected + "\"");
        }
    }

    void checkOverlaps (const std::vector<PaintedComponent>& painted, const std::vector<DrawnGlyph>& glyphs,
                        const std::vector<DrawnMark>& marks, ProblemCollector& problems, const juce::Component& root)
    {
        for (size_t i = 0; i < glyphs.size(); ++i)
        {
            const auto& glyph = glyphs[i];
            if (glyph.visible.isEmpty())
                continue;

            // Starting after i takes each pair once; the problem goes to the glyph that was drawn
            // first.
            for (size_t j = i + 1; j < glyphs.size(); ++j)
            {
                const auto& other = glyphs[j];
                // Neighbours in a line may touch or overlap through kerning and slant, so they are
                // not compared.
                if (other.component == glyph.component && sameLine (glyph, other))
                    continue;
                if (overlapsVisibly (glyph.visible, other.visible))
                {
                    const auto otherPath = componentPath (*painted[(size_t) other.component].component, root);
                    problems.add (glyph.component, other.component == glyph.component ? juce::String ("lines overlap")
                                                                                      : "overlaps the text of " + otherPath);
                }
            }

            const auto& owner = painted[(size_t) glyph.component];
            // For a child of the root this is -1, which matches no mark, as marks carry indices
            // from 0 up.
            const int parent = owner.ancestors.empty() ? -1 : owner.ancestors.back();

            for (const auto& mark : marks)
            {
                const bool besideIt = mark.component == glyph.component || mark.component == parent;
                // Shapes of components painted earlier, the parent aside, lie beneath the text and
                // are ignored. For a glyph of component 4, a mark of sibling 7 counts and one of
                // sibling 2 does not.
                const bool paintedOverIt = mark.component > glyph.component && !contains (owner.ancestors, mark.component);
                // For ink from 10 to 18, a background from 0 to 100 encloses it and is passed
                // over, while an arrow from 15 to 30 covers 3 pixels and is reported if they also
                // share enough height.
                if (!(besideIt || paintedOverIt) || encloses (mark.bounds, glyph.ink))
                    continue;
                if (overlapsVisibly (glyph.visible, mark.bounds))
                    problems.add (glyph.component, "runs into a shape drawn by " + componentPath (*painted[(size_t) mark.component].component, root));
            }
        }
    }
} // namespace

juce::String TextFitProblem::describe() const
{
    return componentPath + " \"" + text + "\": " + reason;
}

juce::String componentName (const juce::Component& component)
{
    if (component.getName().isNotEmpty())
        return component.getName().replaceCharacter (' ', '_');

    auto className = juce::String (typeid (component).name());
    // Itanium-mangled names: keep the last identifier, which is the class's own name.
    auto tail = className.trimCharactersAtEnd ("E");
    int end = tail.length();
    int start = end;
    // Walks back from the end to the digits that give the identifier's length: "N2ui9PageTitleE"
    // loses its final E and yields "PageTitle". If no letters stand at the end, the raw name is
    // returned.
    while (start > 0 && juce::CharacterFunctions::isLetterOrDigit (tail[start - 1]) && !juce::CharacterFunctions::isDigit (tail[start - 1]))
        --start;
    return start < end ? tail.substring (start, end) : className;
}

// Builds the path by recursion up the parents; the root, or a component without a parent, ends it
// with an empty string, so a path starts with "/".
juce::String componentPath (const juce::Component& component, const juce::Component& root)
{
    if (&component == &root || component.getParentComponent() == nullptr)
        return {};

    const auto name = componentName (component);
    int index = 0;
    for (auto* sibling : component.getParentComponent()->getChildren())
    {
        if (sibling == &component)
            break;
        // Counts the equal names in front of this one, so three visible siblings called Label
        // become Label, Label#1 and Label#2. Hidden siblings do not shift the numbers.
        if (sibling->isVisible() && componentName (*sibling) == name)
            ++index;
    }

    return componentPath (*component.getParentComponent(), root) + "/" + name + (index > 0 ? "#" + juce::String (index) : juce::String());
}

std::vector<TextFitProblem> auditTextFit (juce::Component& root)
{
    // The picture itself is thrown away; it gives the renderer something to clip against. A root
    // without a size still gets a canvas of one pixel.
    juce::Image canvas (juce::Image::ARGB, juce::jmax (1, root.getWidth()), juce::jmax (1, root.getHeight()), true);
    juce::LowLevelGraphicsSoftwareRenderer renderer (canvas);
    RecordingContext context (renderer);

    AuditPainter painter (root, context);
    painter.paintChildrenOf (root, {});

    ProblemCollector problems (root, painter.painted, context.glyphs);
    checkEachText (painter.painted, context.glyphs, problems);
    checkOverlaps (painter.painted, context.glyphs, context.marks, problems, root);
    return problems.problems;
}

} // namespace chord_velvane::ui::simple
