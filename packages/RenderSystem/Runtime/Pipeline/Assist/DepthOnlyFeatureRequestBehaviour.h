#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Behaviour.h"

namespace BRASK::RP
{

using namespace Engine;

/// Keeps a depth-prepass request registered with `DepthOnlyFeature` while the renderer beside it is visible to a
/// camera. It also tags, for the editor's tools, the renderers that its grown bounds overlap with its rendering layers.
class DepthOnlyFeatureRequestBehaviour : public Behaviour, public IRendererReceiver
{
    PMR_DESCRIBED;

public:
    bool AnyRequestVisible() const;

    /// Registers a request unless one is held.
    void EnableRequest();
    /// Removes the request held, if any.
    void DisableRequest();

    /// Grows the bounds by what the main camera's pitch foreshortens: (2e / sin(pitch) - 2e) / 2 per axis.
    void CalcutleBoundOffset();
    /// Moves the behaviours' rendering layers from every renderer to those that their grown bounds overlap.
    static void CollectAllDepthPrepassRenderers();

    unsigned renderingLayerMask() const { return m_RenderingLayerMask; }
    void setRenderingLayerMask(unsigned mask) { m_RenderingLayerMask = mask; }
    Vector3 boundsOffset() const { return m_BoundsOffset; }
    int request() const { return req; }

protected:
    void OnBecomeVisible() override;
    void OnBeforeObjectRender() override;
    void OnBecomeInvisible() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDrawGizmosSelected() override;

private:
    /// Its renderer's bounds, the half size on each axis grown by half the offset.
    Bounds GrownBounds(const Renderer& renderer) const;

    int req = 0;
    unsigned m_RenderingLayerMask = 0;
    Vector3 m_BoundsOffset;
};

} // namespace BRASK::RP
