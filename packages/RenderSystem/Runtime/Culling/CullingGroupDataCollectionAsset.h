#pragma once

#include "Engine/Maths/Vector4.h"
#include "Engine/Objects/Asset.h"

#include <string>
#include <vector>

namespace Palomir
{

/// A sphere with the caller's id of what it stands for.
struct BoundingSphereDataIndex
{
    Vector4 boundingSphere; ///< x, y, z: the centre; w: the radius.
    int dataId = 0;
};

/// The spheres a `CullingGroupSceneObjectManager` culls, authored in the editor.
class CullingGroupDataCollectionAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    const std::vector<BoundingSphereDataIndex>& boundingSphereDataIndexes() const
    {
        return m_BoundingSphereDataIndexes;
    }

private:
    std::vector<BoundingSphereDataIndex> m_BoundingSphereDataIndexes;
};

/// An asset path with a state, for the game code.
struct BoundingSphereData
{
    std::string assetPath;
    bool state = false;
};

} // namespace Palomir
