#pragma once

#include <string>
#include <vector>

namespace chord_velvane::test
{

using Log = std::vector<std::string>;

/** Collects what listeners were told, in call order, as short strings like "A:page 0". */
struct CallLog
{
    std::vector<std::string> entries;

    void add (const std::string& entry) { entries.push_back (entry); }
    void clear() { entries.clear(); }
};

/** Names parameterised cases after their `name` field. */
struct CaseName
{
    template <typename ParamInfo>
    std::string operator() (const ParamInfo& caseInfo) const
    {
        return caseInfo.param.name;
    }
};

} // namespace chord_velvane::test
