#pragma once

#include "common/Observable.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <cstdint>

namespace chord_velvane
{

/** How the sequencer walks through the 16 steps of a page (a 4 x 4 grid numbered row by row):
    the visiting order, whether it runs reversed, and whether it switches back and forth.

    Written on the message thread (the editor's direction buttons); the audio thread reads the
    three atomics once per new step. */
class RunningDirectionModeManager : public Observable<RunningDirectionModeManager>
{
public:
    struct Listener : ListenerInterface
    {
        virtual void runningDirectionChanged() {}
    };

    enum Direction
    {
        right = 0,
        down = 1,
        clockwise = 2,
        counterClockwise = 3
    };

    static constexpr int numDirections = 4;
    static constexpr int stepsPerPage = 16;
    using StepOrder = std::array<std::int32_t, stepsPerPage>;

    static constexpr std::array<StepOrder, numDirections> orders { {
        { { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        { { 0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15 } },
        { { 0, 1, 2, 3, 7, 11, 15, 14, 13, 12, 8, 4, 5, 6, 10, 9 } },
        { { 0, 4, 8, 12, 13, 14, 15, 11, 7, 3, 2, 1, 5, 9, 10, 6 } },
    } };

    RunningDirectionModeManager() = default;

    /** The three values together, as the sequencer uses them for one step. */
    struct Setting
    {
        int direction = right;
        bool reverse = false;
        bool switchBack = false;
    };

    Setting getSetting() const noexcept { return { direction.load(), reverse.load(), switchBack.load() }; }

    int getDirection() const noexcept { return direction.load(); }
    bool isReverse() const noexcept { return reverse.load(); }
    bool isSwitchBack() const noexcept { return switchBack.load(); }
    static const StepOrder& getOrder (int directionValue) noexcept;

    /** Values outside 0..3 are ignored. */
    void setDirection (int newDirection);
    void toggleReverse();
    void toggleSwitchBack();

private:
    void notifyListeners();

    std::atomic<std::int32_t> direction { right };
    std::atomic<bool> reverse { false };
    std::atomic<bool> switchBack { false };

    JUCE_DECLARE_NON_COPYABLE (RunningDirectionModeManager)
};

} // namespace chord_velvane
