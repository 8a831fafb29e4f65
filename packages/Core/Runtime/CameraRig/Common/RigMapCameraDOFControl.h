#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Engine
{
class FramingTransposer;
class PostProcessingExtension;
class VirtualCamera;
} // namespace Engine

namespace Palomir
{

/// Settles, on its first frame, where a virtual camera's depth of field comes from, and disables itself when there is
/// nothing to control. The effect itself is the renderer's.
class RigMapCameraDOFControl : public Behaviour
{
    PMR_DESCRIBED;

public:
    enum class CameraMode
    {
        RigMapCamera = 0,
        CameraRigVirtualCamera = 1,
        PostProcessVolume = 2,
    };

    float minimumDistanceLengthOffset = 1.0f; ///< Kept for the game code.

protected:
    void Start() override;

private:
    /// Answers whether there is something to control.
    bool SelectMode();

    CameraMode m_CameraMode = CameraMode::RigMapCamera;
    Ref<VirtualCamera> m_Owner;
    Ref<FramingTransposer> m_FramingTransposer; ///< The owner's body unless set.
    Ref<PostProcessingExtension> m_CameraRigPostProcessing;
};

} // namespace Palomir
