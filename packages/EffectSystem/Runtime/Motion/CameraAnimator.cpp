/*
 * Writes an animated distance offset to the framing transposer of the rig's first virtual camera
 * in late update, and passes impulse requests to an impulse source on the same object. The
 * transposer is cached on awake and on enable. PmrGameFrame::isEditorScene, which the marker node
 * raises and lowers, switches to a fresh lookup on every late update.
 */
#include "EffectSystem/Runtime/Motion/CameraAnimator.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/ImpulseForce.h"
#include "CameraRig/RigCore.h"
#include "CameraRig/VirtualCamera.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Logging/PmrDebug.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(CameraAnimator, Behaviour)
{
    PMR_FIELD(distanceOffset);
    PMR_METHOD(GenerateImpulse1F);
    PMR_METHOD(GenerateImpulseDown1F);
}

PMR_REFLECT(PostEffectAnimatorEditorNode, Behaviour)
{
}

void CameraAnimator::InitialCache()
{
    const Ref<VirtualCameraBase> first = RigCore::instance()->firstVirtualCamera();
    if (!first)
    {
        m_FramingTransposer = nullptr;
        m_Updating = false;
        return;
    }
    // A first camera of another kind leaves the cached transposer and the updating flag as they
    // were.
    if (const Ref<VirtualCamera> plain = first.As<VirtualCamera>())
    {
        m_FramingTransposer = plain->GetComponent<FramingTransposer>();
        m_Updating = m_FramingTransposer != nullptr;
    }
}

void CameraAnimator::Awake()
{
    InitialCache();
}

void CameraAnimator::OnEnable()
{
    InitialCache();
}

void CameraAnimator::OnDisable()
{
    if (m_FramingTransposer)
    {
        // The transposer keeps the last offset written to it, so without this reset the camera
        // would stay displaced.
        m_FramingTransposer->cameraDistanceOffset = 0.0f;
    }
}

void CameraAnimator::LateUpdate()
{
    if (PmrGameFrame::isEditorScene)
    {
        InitialCache();
        m_Updating = true;
    }
    else if (!m_Updating)
    {
        return;
    }
    if (m_FramingTransposer)
    {
        m_FramingTransposer->cameraDistanceOffset = distanceOffset;
    }
    else if (!PmrGameFrame::isEditorScene)
    {
        // Stops the per-frame work until the next enable looks for a transposer again.
        m_Updating = false;
    }
}

void CameraAnimator::GenerateImpulse1F(float f)
{
    if (const Ref<ImpulseSource> source = GetComponent<ImpulseSource>())
    {
        GenerateImpulseWithForce(*source, f);
    }
}

void CameraAnimator::GenerateImpulseDown1F(float f)
{
    if (const Ref<ImpulseSource> source = GetComponent<ImpulseSource>())
    {
        source->GenerateImpulse({0, -f, 0});
    }
}

void PostEffectAnimatorEditorNode::Awake()
{
    PmrGameFrame::isEditorScene = true;
}

void PostEffectAnimatorEditorNode::Update()
{
    // The flag is shared, so it is raised again every frame in case other code lowered it.
    PmrGameFrame::isEditorScene = true;
}

void PostEffectAnimatorEditorNode::OnDestroy()
{
    PmrGameFrame::isEditorScene = false;
    PmrDebug::LogWarning("GameFrame.isEditorScene = false");
}

} // namespace Palomir::EffectSystem
