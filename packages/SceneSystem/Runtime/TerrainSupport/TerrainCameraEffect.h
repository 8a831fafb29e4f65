#pragma once

#include "Core/Runtime/Common/TransformSync.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// An effect that travels with the camera, such as particles around it. It must sit at its parent's origin, unturned
/// and unscaled; otherwise it shows a warning on screen.
class TerrainCameraEffect : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view k_PlacementWarning = "TerrainCameraEffect 局部坐标，旋转必须为0， 局部缩放为1";

    bool disableOnGUI() const { return m_DisableOnGUI; }
    void setDisableOnGUI(bool value) { m_DisableOnGUI = value; }

private:
    void OnGUI() override;

    bool m_DisableOnGUI = false;
};

/// The root of the camera effects: follows its source transform as any transform sync does.
class TerrainCameraEffectRoot : public TransformSync
{
    PMR_DESCRIBED;
};

} // namespace Palomir::SceneSystem::TerrainSupport
