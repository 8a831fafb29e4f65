#pragma once

#include "SceneSystem/Runtime/SceneEditor/SEVisibleSphere.h"

namespace Palomir::SceneSystem::SceneEditor
{

/// A source of the load trigger's baked tree: its sphere gives the item's ground square and `dataID` its id.
class QuadTreeNodeDataBehaviour : public SEVisibleSphere
{
    PMR_DESCRIBED;

public:
    std::int32_t dataID = 0;
};

} // namespace Palomir::SceneSystem::SceneEditor
