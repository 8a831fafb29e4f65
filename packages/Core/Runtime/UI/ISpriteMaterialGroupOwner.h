#pragma once

#include "Engine/Canvas/Image.h"

#include <string>

namespace Palomir
{

/// Something that holds sprite-material groups and can put one of their entries on an image: style states and
/// tween-graph nodes switch looks through it without knowing the widget that owns the groups.
class ISpriteMaterialGroupOwner : public virtual Object
{
public:
    /// Applies the entry `materialId` of the set `groupId` to `image`.
    virtual void Apply(const std::string& groupId, const std::string& materialId, const Ref<Image>& image) = 0;
};

} // namespace Palomir
