#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Transform.h"

#include <string>

namespace Palomir::SceneSystem::TerrainSupport
{

/// The rules that decide which renderers of a map may and should be merged by static batching, and a counting pass
/// that reports material use to the map's build tools. The reason texts collect one note per line, each after the
/// renderer's name, for the tools to show.
class TerrainSystemBatchingUtils
{
public:
    /// A sink of the counting pass, implemented by the map's build tools.
    class IMaterialCounting : public virtual Object
    {
    public:
        virtual void OnMaterialCountBegin() = 0;
        /// `count` is the number of renderers that use the material (0 when it was not counted), `rendererCount` the
        /// number of renderers looked at. The reason is emptied after each call.
        virtual void OnMaterialCount(const Ref<Material>& material, const Ref<Renderer>& renderer, int count,
                                     int rendererCount, std::string& reason) = 0;
        virtual void OnMaterialCountEnd() = 0;
    };

    /// Limits of `ShouldBatching`; a counting pass overwrites them with the values it is given.
    static inline int maxVertexCount = 2000;
    static inline int maxMaterialRefCount = 8;

    /// Nothing in the system reads it.
    static bool loadDesignerScene() { return s_LoadDesignerScene; }
    static void setLoadDesignerScene(bool value) { s_LoadDesignerScene = value; }

    /// Whether the renderer's kind can be merged at all: not skinned, not particles, and one material or a mesh of as
    /// many sub-meshes.
    static bool CanBatching(const Ref<Renderer>& renderer, std::string& reason);
    /// Whether the renderer should be merged, apart from its materials.
    static bool ShouldBatching(const Ref<Renderer>& renderer, std::string& reason);
    /// Whether the renderer should be merged for the material, used by that many renderers: by more than
    /// `maxMaterialRefCount` and with at most `maxVertexCount` vertices.
    static bool ShouldBatching(const Ref<Material>& material, const Ref<Renderer>& renderer, int materialRefCount,
                               std::string& reason);
    /// Whether a mirrored object has a normal-mapped first material.
    static bool IsNegtiveScale(const Ref<Renderer>& renderer);

    /// Sets the two limits, then counts the materials of the renderers on the transform and its active descendants.
    static void CountMaterial(const Ref<Transform>& root, IMaterialCounting& counting, int maxVertexCount,
                              int maxMaterialRefCount);
    static void CountMaterial(const Ref<Transform>& root, IMaterialCounting& counting);

private:
    static inline bool s_LoadDesignerScene = true;
};

} // namespace Palomir::SceneSystem::TerrainSupport
