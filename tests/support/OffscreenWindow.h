/*
 * Stands in for a native window so that component painting can be run and measured. Repaint
 * requests gather in a dirty region, performAnyPendingRepaintsNow renders that region in software,
 * and totals of pixels, area and CPU time build up until a take method reads and resets them.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <ctime>
#include <utility>

namespace chord_velvane::test
{

/** CPU time the calling thread has used, in seconds. */
inline double threadCpuSeconds()
{
    // The thread's own CPU clock leaves out waiting and the work of other threads, so timings vary
    // less than with wall time.
    timespec now {};
    ::clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
}

/** A window peer without a native window: it keeps the invalidated regions and paints them into
    an image on performAnyPendingRepaintsNow, as a real peer does on its repaint timer. */
class OffscreenPeer : public juce::ComponentPeer
{
public:
    explicit OffscreenPeer (juce::Component& peerComponent)
        : juce::ComponentPeer (peerComponent, 0)
    {
    }

    // Areas are relative to the window's own corner, so they are clipped to the bounds moved to
    // the origin: a 100 by 50 window at (30, 20) clips to (0, 0, 100, 50).
    void repaint (const juce::Rectangle<int>& area) override { dirty.add (area.getIntersection (bounds.withZeroOrigin())); }

    void performAnyPendingRepaintsNow() override
    {
        if (dirty.isEmpty())
            return;

        // A size change starts a new, cleared image. The minimum of 1 keeps the image valid if a
        // side is zero.
        if (image.getBounds() != bounds.withZeroOrigin())
            image = juce::Image (juce::Image::ARGB, juce::jmax (1, bounds.getWidth()), juce::jmax (1, bounds.getHeight()), true);

        const auto cpuStart = threadCpuSeconds();
        {
            // The inner scope destroys the renderer before the clock is read again, so its
            // clean-up is counted too.
            juce::LowLevelGraphicsSoftwareRenderer context (image);
            context.clipToRectangleList (dirty);
            handlePaint (context);
        }
        paintingSeconds += threadCpuSeconds() - cpuStart;

        // The rectangles in a RectangleList do not overlap, so no pixel counts twice within one
        // pass. Painting the same 10 by 10 area in two passes adds 200 pixels here, but
        // paintedRegion still covers only 100.
        for (const auto& r : dirty)
            paintedPixels += (double) r.getWidth() * r.getHeight();

        paintedRegion.add (dirty);

        dirty.clear();
    }

    double takePaintedPixels() { return std::exchange (paintedPixels, 0.0); }
    juce::RectangleList<int> takePaintedRegion() { return std::exchange (paintedRegion, {}); }
    double takePaintingSeconds() { return std::exchange (paintingSeconds, 0.0); }

    void* getNativeHandle() const override { return nullptr; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    // Only stores the bounds; the component is not told of a move or resize from here.
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    using juce::ComponentPeer::globalToLocal;
    using juce::ComponentPeer::localToGlobal;
    void setMinimised (bool) override {}
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop (bool) override { return true; }
    void toFront (bool) override {}
    void toBehind (juce::ComponentPeer*) override {}
    bool isFocused() const override { return false; }
    void grabFocus() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return { "Software Renderer" }; }
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

private:
    juce::Rectangle<int> bounds;
    juce::RectangleList<int> dirty;
    juce::Image image;
    juce::RectangleList<int> paintedRegion;
    double paintedPixels = 0.0;
    double paintingSeconds = 0.0;
};

/** The top-level window the editor sits in, with an OffscreenPeer. */
class OffscreenWindow : public juce::Component
{
public:
    // JUCE deletes the peer when the component leaves the desktop.
    juce::ComponentPeer* createNewPeer (int, void*) override { return new OffscreenPeer (*this); }
};

} // namespace chord_velvane::test
