#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Quaternion.h"
#include "Engine/Rendering/LODGroup.h"
#include "Engine/Rendering/Mesh.h"

#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// Something that culling by camera layer sees as a sphere.
class ITerrainVisibleSphere : public virtual Object
{
public:
    virtual float sphereRadius() const = 0;
    virtual Vector3 sphereCenter() const = 0;
    virtual bool isSupportCameraLayerCull() const = 0;
    virtual bool isVisibleSphereDataOnly() const = 0;
    virtual int cameraLayerCullDistanceIndex() const = 0;
    virtual void setCameraLayerCullDistanceIndex(int index) = 0;
};

/// The look of one level of detail of a template.
struct LODInfo
{
    Ref<Material> material;
    Ref<Mesh> mesh;
};

/// A template's levels of detail and the scene objects made from it.
struct LODGroupInfo
{
    int index = 0;
    std::string templateName;
    std::vector<LODInfo> lodInfo;
    std::vector<Ref<SceneObject>> sceneObjects;
};

/// One object placed in a bounding sphere, as the node-sort tools and the grass trunk file record it.
struct BoundingSphereTransform
{
    Vector3 pos;
    Vector3 scale;
    Quaternion rot;
    Ref<Renderer> renderer;
    Ref<LODGroup> lodGroup;
    LODGroupInfo lodGroupInfo;
};

/// A grid cell's box and the objects in it. This is the render-support record, not the framework culling record of
/// the same name.
struct BoundingSphereData
{
    /// The largest of the box's three extents.
    float radius() const;

    Vector3 gridPos;
    Bounds bounds;
    std::vector<BoundingSphereTransform> children;
};

} // namespace Palomir::SceneSystem::TerrainSupport
