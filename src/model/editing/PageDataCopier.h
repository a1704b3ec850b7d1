#pragma once

#include "model/PageData.h"

#include <memory>

namespace chord_velvane
{

/** The page a bar button copies while its page is dragged onto another bar. It refers to the
    live page as long as that page is unchanged, and to a snapshot taken at copy time as soon as
    any step of the page changes. */
class PageDataCopier : private BaseStepData::Listener
{
public:
    PageDataCopier();
    ~PageDataCopier() override;

    /** Takes the page as the source, with a snapshot of its sixteen steps. */
    void copyPage (std::shared_ptr<PageData> page);

    bool hasCopiedPage() const noexcept { return source != nullptr; }

    /** The live page while unchanged, else the snapshot; null before the first copy. */
    std::shared_ptr<PageData> getSource() const { return source; }

private:
    void stepDataChanged (BaseStepData&) override;
    void stopListening();

    std::shared_ptr<PageData> source;
    std::shared_ptr<PageData> listenedPage;
    const std::shared_ptr<PageData> snapshot;

    JUCE_DECLARE_NON_COPYABLE (PageDataCopier)
};

} // namespace chord_velvane
