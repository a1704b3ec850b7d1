#pragma once

#include "model/PageData.h"

#include <memory>

namespace chord_velvane
{

/** A place where a copied page can be pasted: the sequence panel's bars. */
class PageDataPastableComponent
{
public:
    virtual ~PageDataPastableComponent() = default;

    virtual void pastePage (std::shared_ptr<PageData> source) = 0;
};

} // namespace chord_velvane
