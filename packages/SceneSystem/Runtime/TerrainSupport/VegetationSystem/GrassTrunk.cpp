/*
 * Describes the fields of the grass test components to reflection and implements the few
 * components that act. The on-screen controls are immediate-mode: each GUI call passes in the
 * current value and stores what comes back, so no widget state is kept here. The frame counter
 * publishes itself through one shared weak slot when it wakes, starts its clock in Start, counts
 * in Update and shows the latest figure in OnGUI.
 */
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunk.h"

#include "Base/Numbers.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/SystemInfo.h"

namespace Terrain::VegetationSystem
{

PMR_REFLECT(GrassTrunk, Behaviour)
{
    PMR_FIELD(width);
    PMR_FIELD(depth);
    PMR_FIELD(m_RadiusScale);
    PMR_FIELD(drawGizmo);
}

PMR_REFLECT(GrassSystemInstancingBufferDemo, Behaviour)
{
    PMR_FIELD(grassTrunkTemplate);
    PMR_FIELD(width);
    PMR_FIELD(depth);
    PMR_FIELD(m_GrassTrunkArray);
    PMR_FIELD(useMeshRenderer);
    PMR_FIELD(meshRendererTemplate);
}

PMR_REFLECT(GrassManager, Behaviour)
{
    PMR_FIELD(instanceCount);
    PMR_FIELD(instanceMesh);
    PMR_FIELD(instanceMaterial);
    PMR_FIELD(subMeshIndex);
    PMR_FIELD(editorMode);
}

PMR_REFLECT(GrassGrid, Behaviour)
{
}

PMR_REFLECT(MoveCamera, Behaviour)
{
}

PMR_REFLECT(FPSCounter, Behaviour)
{
}

PMR_REFLECT(TerrainGrassTemplateManager, Behaviour)
{
}

PMR_REFLECT(TerrainInstancingBehavior, Behaviour)
{
    PMR_FIELD(materialUseCount);
}

namespace
{

// The slot is weak so that it does not keep the counter alive; locking it without a live counter
// gives an empty reference.
Weak<FPSCounter>& s_FpsCounter()
{
    return Immortal<Weak<FPSCounter>, FPSCounter>();
}

} // namespace

void GrassTrunk::Awake()
{
    m_TrunkData->currentDistanceIndex = 0;
}

void GrassManager::OnGUI()
{
    ImmediateGui::Label(Rect(265, 25, 200, 30), Format("Instance Count: {0}", instanceCount));
    // The slider works in floats, which hold every whole number up to 16777216 exactly, so no
    // count up to 5000000 is rounded on the way through.
    instanceCount = ToInt(
        ImmediateGui::HorizontalSlider(Rect(25, 20, 200, 30), static_cast<float>(instanceCount), 1.0f, 5000000.0f));
}

void MoveCamera::OnGUI()
{
    constexpr float k_Thumb = 1.0f;
    constexpr float k_Left = -1000.0f;
    constexpr float k_Right = 1000.0f;
    ImmediateGui::LayoutLabel(" ");
    Vector3 position = transform()->position();
    position.x = ImmediateGui::LayoutHorizontalScrollbar(position.x, k_Thumb, k_Left, k_Right);
    position.y = ImmediateGui::LayoutHorizontalScrollbar(position.y, k_Thumb, k_Left, k_Right);
    position.z = ImmediateGui::LayoutHorizontalScrollbar(position.z, k_Thumb, k_Left, k_Right);
    transform()->setPosition(position);
    ImmediateGui::LayoutLabel(Format("supportsInstancing : {0}", SystemInfo::supportsInstancing));
}

Ref<FPSCounter> FPSCounter::singleton()
{
    return s_FpsCounter().Lock();
}

void FPSCounter::Awake()
{
    s_FpsCounter() = Weak(this);
    setEnabled(false);
}

void FPSCounter::Start()
{
    // This applies to the whole application: with vertical sync the figure could not rise above
    // the display's refresh rate.
    Application::environment().vSyncCount = 0;
    m_NextTime = Time::realtimeSinceStartup() + k_Period;
    m_Style.fontSize = 24;
    m_Style.textColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
}

void FPSCounter::OnDestroy()
{
    s_FpsCounter() = nullptr;
}

void FPSCounter::Update()
{
    ++m_FrameCount;
    if (Time::realtimeSinceStartup() > m_NextTime)
    {
        // The count covers one period, so 30 frames in half a second give 60.
        m_CurrentFps = static_cast<float>(m_FrameCount) / k_Period;
        m_FrameCount = 0;
        // Stepping from the old deadline, not from the current time, keeps a late frame from
        // shifting the later periods.
        m_NextTime += k_Period;
    }
}

void FPSCounter::OnGUI()
{
    ImmediateGui::Label(Rect(0, 0, 30, 30), Format("FPS: {0}", m_CurrentFps), m_Style);
}

} // namespace Terrain::VegetationSystem
