#pragma once

#include "Engine/Rendering/Camera.h"

#include <vector>

namespace Engine
{

enum class CameraRenderType
{
    Base = 0,    ///< Rendered in its turn by depth, followed by its stack.
    Overlay = 1, ///< Rendered only where it stands in a base camera's stack.
};

enum class AntialiasingMode
{
    None = 0,
    FastApproximate = 1,
    SubpixelMorphological = 2,
    Temporal = 3,
};

/// The render pipeline's settings for the camera beside it. A camera without one is a base camera with no stack.
class PipelineCameraData : public Component
{
    PMR_DESCRIBED;

public:
    /// The camera's data, added when it has none.
    static Ref<PipelineCameraData> Of(const Ref<Camera>& camera);

    /// Chooses one of the pipeline's renderers; -1 is its default one.
    void SetRenderer(int index) { m_RendererIndex = index; }
    int rendererIndex() const { return m_RendererIndex; }

    CameraRenderType renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> cameraStack; ///< Drawn over this camera, in order; those not enabled are skipped.
    bool renderPostProcessing = false;
    bool renderShadows = true;          ///< Whether the main light's shadow is drawn for this camera.
    bool requiresDepthTexture = false;  ///< Whether the camera makes a copy of its depth for shaders to read.
    bool requiresOpaqueTexture = false; ///< Whether it makes a copy of its colour after the opaque objects.
    AntialiasingMode antialiasing = AntialiasingMode::None;

private:
    int m_RendererIndex = -1;
};

} // namespace Engine
