#pragma once

#include "Engine/Rendering/Camera.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunkData.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/IGrassSystem.h"

#include <span>
#include <vector>

namespace Terrain::VegetationSystem
{

/// Culls the trunks of a grass component by their bounding spheres and tells it when to rebuild its draw lists.
class ICullingGroupSystem : public virtual Object
{
public:
    /// Takes the trunks, whose sphere i is trunk i's, and the component that draws them.
    virtual void SetGrassTrunkData(const GrassTrunkDataArray& data, const Ref<IGrassSystem>& owner) = 0;
    /// The outer distances of the bands, ascending, in world units.
    virtual void SetCullingGroupBoundingDistances(std::span<const float> distances) = 0;
    virtual void SetLODSparse(std::span<const int> spares) = 0;
    /// A missing camera is ignored.
    virtual void SetCullingCamera(const Ref<Camera>& targetCamera) = 0;
    virtual int boundingSphereCount() const = 0;
    virtual const std::vector<int>& lodSparse() const = 0;
    /// Scene-view drawing of the spheres.
    virtual void DrawGizmos() = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
};

} // namespace Terrain::VegetationSystem
