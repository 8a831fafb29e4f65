#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/BoundingSphereData.h"

#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// The data of the node-sort tools: bounding spheres, and their records by name. The tools themselves are editor
/// tooling; the map optimisation and the grass generator derive from it.
class TerrainNodeSortBase : public Behaviour
{
    PMR_DESCRIBED;

protected:
    std::vector<Vector4> m_BoundingSphere; ///< Centre in x, y, z and radius in w.
    OrderedMap<std::string, BoundingSphereData> m_BoundingSphereData;
};

/// Groups of scene objects, by mesh and then by material, that the tools switch on and off together.
class TerrainNodeSortTree : public Behaviour
{
    PMR_DESCRIBED;

public:
    struct MaterialGroup
    {
        bool enabled() const { return m_Enabled; }
        /// Activates or deactivates every object of the group.
        void setEnabled(bool value);

        bool m_Enabled = true;
        std::string name;
        std::vector<Ref<SceneObject>> sceneObjects;
    };

    struct MeshGroup
    {
        bool enabled() const { return m_Enabled; }
        /// Switches every material group of the group alike.
        void setEnabled(bool value);

        bool m_Enabled = true;
        std::string name;
        std::vector<MaterialGroup> materialGroup;
    };

    std::vector<MeshGroup> meshGroup;

private:
    std::vector<Vector4> m_BoundingSphere; ///< Centre in x, y, z and radius in w.
    OrderedMap<std::string, BoundingSphereData> m_BoundingSphereData;
};

} // namespace Palomir::SceneSystem::TerrainSupport
