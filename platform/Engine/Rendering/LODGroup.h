#pragma once

#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine
{

class Camera;

/// One level of detail: the renderers drawn while the object covers at least that much of the screen's height.
struct LOD
{
    float screenRelativeTransitionHeight = 0.0f; ///< From 1 (the whole height) down to 0.
    std::vector<Ref<Renderer>> renderers;
};

/// Switches between sets of renderers by how large the object looks. In every camera's turn, while the group is active
/// and enabled, it measures how much of the view's height it covers: its world size over the view's height at its
/// distance from the eye (twice the orthographic size for an orthographic camera), times `QualitySettings::lodBias`.
/// The first level whose transition height that reaches is chosen, or none when the object is smaller than the last
/// level's; a level finer than `QualitySettings::maximumLODLevel` gives way to that one (or to the coarsest, for a
/// group with fewer levels). Only the chosen level's renderers pass that camera's culling; renderers of no level are
/// culled as any other.
class LODGroup : public EngineComponent
{
public:
    std::vector<LOD> lods;       ///< The most detailed first.
    float size = 1.0f;           ///< The object's height in its own space, which the transform's largest scale scales.
    Vector3 localReferencePoint; ///< Its centre in its own space, from which the camera's distance is measured.

protected:
    LiveComponents& liveList() const final;

private:
    friend class RenderPipeline;

    static LiveComponents& live();

    /// The level for the camera: an index into `lods`, or -1 for none.
    int LevelFor(const Camera& camera) const;
    /// Chooses the level for the camera's turn `turn` and marks its renderers as drawn or not in it.
    void ChooseFor(const Camera& camera, int turn);
};

} // namespace Engine
