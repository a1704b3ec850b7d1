#pragma once

#include <array>
#include <cstddef>

namespace chord_velvane
{

/** A row of on/off filter flags, all on at first, with the toggle rule of the filter buttons:
    the first click isolates a value, later clicks add or remove values, and removing the last
    one brings back "all". */
template <std::size_t numFlags>
class FilterFlags
{
public:
    FilterFlags() { flags.fill (true); }

    static constexpr int size() noexcept { return static_cast<int> (numFlags); }

    bool isOn (int index) const noexcept
    {
        return isValidIndex (index) && flags[static_cast<std::size_t> (index)];
    }

    /** True when every flag equals value. */
    bool allEqual (bool value) const noexcept
    {
        for (auto flag : flags)
            if (flag != value)
                return false;

        return true;
    }

    /** Applies the toggle rule; returns false (and changes nothing) for an index out of range. */
    bool toggle (int index) noexcept
    {
        if (!isValidIndex (index))
            return false;

        const auto i = static_cast<std::size_t> (index);

        if (allEqual (true))
        {
            flags.fill (false);
            flags[i] = true;
            return true;
        }

        flags[i] = !flags[i];

        if (allEqual (false))
            flags.fill (true);

        return true;
    }

    using Values = std::array<bool, numFlags>;

    const Values& values() const noexcept { return flags; }

    /** Takes the flags as given; returns false (and changes nothing) when none is on, a state
        the toggle rule never reaches. */
    bool assign (const Values& newFlags) noexcept
    {
        for (auto flag : newFlags)
            if (flag)
            {
                flags = newFlags;
                return true;
            }

        return false;
    }

private:
    static constexpr bool isValidIndex (int index) noexcept
    {
        return index >= 0 && index < static_cast<int> (numFlags);
    }

    std::array<bool, numFlags> flags;
};

} // namespace chord_velvane
