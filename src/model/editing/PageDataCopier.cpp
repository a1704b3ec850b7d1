/*
 * Remembers a page for pasting, copying its content up front and watching its steps. The first
 * step change ends the watching and makes the snapshot the source.
 */
#include "model/editing/PageDataCopier.h"

namespace chord_velvane
{

PageDataCopier::PageDataCopier()
    : snapshot (std::make_shared<PageData> (nullptr, -1))
{
}

PageDataCopier::~PageDataCopier()
{
    stopListening();
}

void PageDataCopier::copyPage (std::shared_ptr<PageData> page)
{
    if (page == nullptr)
        return;

    // Must come before listenedPage is replaced, since that pointer is what finds the old page's
    // steps to unregister from.
    stopListening();
    source = page;
    snapshot->copyFrom (*page);

    listenedPage = std::move (page);

    for (int i = 0; i < PageData::numSteps; ++i)
        listenedPage->getStep (i)->addListener (this);
}

void PageDataCopier::stepDataChanged (BaseStepData&)
{
    stopListening();
    source = snapshot;
}

void PageDataCopier::stopListening()
{
    if (listenedPage == nullptr)
        return;

    for (int i = 0; i < PageData::numSteps; ++i)
        listenedPage->getStep (i)->removeListener (this);

    listenedPage = nullptr;
}

} // namespace chord_velvane
