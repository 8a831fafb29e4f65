/*
 * Watches the local placement of a camera effect in each GUI pass and draws a red warning box when
 * it differs from the parent's origin, orientation or unit scale. The placement is only reported,
 * not corrected.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraEffect.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/DebugDrawing/ImmediateGui.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainCameraEffect, Behaviour)
{
    PMR_FIELD(m_DisableOnGUI);
    PMR_PROPERTY(disableOnGUI, setDisableOnGUI);
}

PMR_REFLECT(TerrainCameraEffectRoot, TransformSync)
{
}

void TerrainCameraEffect::OnGUI()
{
    if (m_DisableOnGUI)
    {
        return;
    }
    const Ref<Transform> placement = transform();
    const Vector3 position = placement->localPosition();
    const Quaternion rotation = placement->localRotation();
    const Vector3 scaleOff = placement->localScale() - Vector3(1.0f, 1.0f, 1.0f);
    // Squared length against 1e-10, so an offset under 0.00001 units passes as rounding noise.
    const bool moved = Vector3::Dot(position, position) >= 1e-10f;
    // The dot with identity is the cosine of half the turn, so 0.999999 tolerates about 0.16
    // degrees.
    const bool turned = Quaternion::Dot(rotation, Quaternion::identity) <= 0.999999f;
    const bool scaled = Vector3::Dot(scaleOff, scaleOff) >= 1e-10f;
    if (moved || turned || scaled)
    {
        GuiStyle style = ImmediateGui::boxStyle();
        style.textColor = Color::red;
        ImmediateGui::Space(static_cast<float>(Application::environment().screenHeight - 24));
        ImmediateGui::LayoutBox(k_PlacementWarning, style);
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
