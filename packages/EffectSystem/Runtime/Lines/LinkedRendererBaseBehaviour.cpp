/*
 * Drives a line between two transforms through the states of a link. `StartLink` sets the effect
 * up and empties the line; each `ManualUpdate` then places the transforms according to the link
 * state and hands their positions to `OnUpdate_Impl`, where derived classes draw. Outside manual
 * mode, `Update` or `LateUpdate` feeds the same drawing from the transforms as they stand. A
 * texture sheet can be animated on the line, its cells laid out by `RefreshSheetFromMaterial` and
 * stepped by `StepSheetAnimation`. `ResetRuntimeData` drops the binding and the running state when
 * the object is disabled or recycled.
 */
#include "EffectSystem/Runtime/Lines/LinkedRendererBaseBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Pools/ArrayPool.h"
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"
#include "EffectSystem/Runtime/Movement/IEffectMovementBehaviourModule.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(LightningBoltAnimationMode, None, Random, Loop, PingPong, Once);
PMR_REFLECT_ENUM(LinkedRendererBaseBehaviour::AnimatedTextureUVMode, TopLeft, BottomLeft);

PMR_REFLECT(LinkedRendererBaseBehaviour, Behaviour)
{
    PMR_FIELD(m_StartTransform);
    PMR_FIELD(m_EndTransfrom);
    PMR_FIELD(m_StartOffset);
    PMR_FIELD(m_EndOffset);
    PMR_FIELD(m_RunInLateUpdate);
    PMR_FIELD(m_TimeoutEvent);
    PMR_FIELD(m_StartLinkEvent);
    PMR_FIELD(m_EndLinkEvent);
    PMR_FIELD(m_LineRenderer);
    PMR_FIELD(Rows);
    PMR_FIELD(Columns);
    PMR_FIELD(AnimationMode);
    PMR_FIELD(m_AnimatedTextureUVMode);
    PMR_FIELD(m_UseMaterialPropertyBlock);
    PMR_FIELD(AnimationInterval);
    PMR_FIELD(m_ConnectedDuration);
    PMR_FIELD(m_ConnectSpeed);
    PMR_FIELD(m_DisconnectSpeed);
}

PMR_REFLECT(LinkedRendererBehaviour, LinkedRendererBaseBehaviour)
{
}

namespace
{

/// Within this distance the moving end has reached the final end.
constexpr float k_ArrivedSquared = 0.01f;
/// Added to the hold of a module after the link arrives, so that the line is seen whole before it shrinks.
constexpr float k_HoldMargin = 0.13333334f;
constexpr float k_FlatEpsilon = 1e-5f;

// Looked up on the first call and kept. The property carries the scale in x and y and the offset
// in z and w.
int MainTextureScaleOffsetID()
{
    static const int id = Shader::PropertyToID("_MainTex_ST");
    return id;
}

} // namespace

// Binding and the link.

void LinkedRendererBaseBehaviour::Bind(const Ref<EffectMovementGenericBehaviour>& movement)
{
    // The module is picked once, here, and is null when the active one is of another kind. A null
    // movement clears both references but still switches to manual mode.
    m_RuntimeLineRendererBehaviour = movement;
    m_RuntimeLineRendererModule =
        movement ? movement->activeModule().As<IEffectMovementBehaviourLineRendererModule>() : nullptr;
    m_ManualMode = true;
}

void LinkedRendererBaseBehaviour::StartLink()
{
    // Must come before the line is emptied: on a first start it runs the setup in which
    // `LinkedRendererBehaviour` records the line's authored point count.
    StartEffect();
    m_UpdateError = false;
    isUpdating = true;
    if (m_LineRenderer)
    {
        m_LineRenderer->setPositionCount(0);
    }
    // Raised last, so that listeners find the link already started.
    m_StartLinkEvent();
}

bool LinkedRendererBaseBehaviour::ManualUpdate(float deltaTime, Vector3 startPos, Vector3 currentPos, Vector3 endPos)
{
    if (!m_ManualMode || !m_StartTransform || !m_EndTransfrom)
    {
        return isUpdating;
    }
    // Places the transforms first, because the drawing call reads their positions back.
    UpdateStartAndEndPosition(startPos, currentPos, endPos, deltaTime);
    OnUpdate_Impl(deltaTime, m_StartTransform->position(), m_EndTransfrom->position());
    return isUpdating;
}

void LinkedRendererBaseBehaviour::OnRecycle()
{
    ResetRuntimeData();
    // Cleared here and not in `ResetRuntimeData`, so disabling the object alone leaves the flag as
    // it was.
    isUpdating = false;
}

void LinkedRendererBaseBehaviour::StartEffect()
{
    // A running copy, because the Once mode switches it to None when it ends; each start brings
    // the authored mode back.
    m_CurrentAnimationMode = AnimationMode;
    if (!m_Intialized)
    {
        // Set before the setup calls, so that a nested start does not run them again. `Start`
        // makes the same test, and whichever comes first does the setup.
        m_Intialized = true;
        IntializeTransform();
        OnIntializeEffect();
    }
}

void LinkedRendererBaseBehaviour::Start()
{
    if (!m_Intialized)
    {
        m_Intialized = true;
        IntializeTransform();
        OnIntializeEffect();
    }
}

void LinkedRendererBaseBehaviour::OnDestroy()
{
    ReleasePositions();
}

void LinkedRendererBaseBehaviour::OnDisable()
{
    ResetRuntimeData();
}

void LinkedRendererBaseBehaviour::OnValidate()
{
    OnChangeLightningBoltAnimationMode();
}

void LinkedRendererBaseBehaviour::ResetRuntimeData()
{
    m_AnimationTimePass = 0.0f;
    m_LinkEffectState = LinkEffectState::Disconnected;
    m_CurrentAnimationMode = AnimationMode;
    m_AnimationOffsetIndex = 0;
    m_AnimationPingPongDirection = 1;
    m_RuntimeLineRendererBehaviour = nullptr;
    m_RuntimeLineRendererModule = nullptr;
    m_UpdateError = false;
    ReleasePositions();
    // Outside play the line keeps its points, so disabling the object while editing does not wipe
    // it.
    if (PmrGameFrame::isPlaying && m_LineRenderer)
    {
        m_LineRenderer->setPositionCount(0);
    }
}

void LinkedRendererBaseBehaviour::SelfUpdate()
{
    // Playing forces manual mode, so the self-driven update below runs outside play. A link in
    // progress that has lost its movement is marked as failed, which stops `OnUpdate` until
    // `StartLink` or a reset clears the mark.
    if (PmrGameFrame::isPlaying)
    {
        m_ManualMode = true;
        if (m_LinkEffectState != LinkEffectState::Disconnected && !m_RuntimeLineRendererBehaviour)
        {
            m_UpdateError = true;
        }
    }
    if (!m_ManualMode)
    {
        OnUpdate(Time::deltaTime());
    }
}

void LinkedRendererBaseBehaviour::Update()
{
    // `LateUpdate` tests the same flag the other way round, so one of the two does the work in a
    // frame.
    if (!m_RunInLateUpdate)
    {
        SelfUpdate();
    }
}

void LinkedRendererBaseBehaviour::LateUpdate()
{
    if (m_RunInLateUpdate)
    {
        SelfUpdate();
    }
}

void LinkedRendererBaseBehaviour::OnUpdate(float deltaTime)
{
    if (m_UpdateError || !m_StartTransform || !m_EndTransfrom)
    {
        return;
    }
    Vector3 start;
    Vector3 end;
    // The offsets go into local copies; unlike the manual path, this one does not move the
    // transforms.
    GetWorldPosition(m_StartTransform->position(), m_EndTransfrom->position(), start, end);
    OnUpdate_Impl(deltaTime, start, end);
}

// Turns both offsets to face from start to end on the ground plane, ignoring height. From (0, 0,
// 0) to (10, 5, 0) the facing is +x, so an offset of (0, 0, 1) moves its end by 1 along x.
void LinkedRendererBaseBehaviour::GetWorldPosition(Vector3 startPos, Vector3 endPos, Vector3& outStartPos,
                                                   Vector3& outEndPos) const
{
    Vector3 flat = endPos - startPos;
    flat.y = 0.0f;
    const float length = flat.magnitude();
    // Ends straight above one another have no flat direction; zero stands in for a division by
    // almost nothing.
    const Vector3 direction = length > k_FlatEpsilon ? flat / length : Vector3::zero;
    const Quaternion facing = Quaternion::LookRotation(direction);
    outStartPos = startPos + facing * m_StartOffset;
    outEndPos = endPos + facing * m_EndOffset;
}

// Runs the setup again even if it was done before, restarts the sheet animation and draws once
// from the current transforms.
void LinkedRendererBaseBehaviour::RecreateLightBolt()
{
    m_CurrentAnimationMode = AnimationMode;
    m_AnimationTimePass = 0.0f;
    m_AnimationOffsetIndex = 0;
    m_AnimationPingPongDirection = 1;
    m_Intialized = true;
    IntializeTransform();
    OnIntializeEffect();
    OnUpdate(Time::deltaTime());
}

void LinkedRendererBaseBehaviour::StopUpdateAndClearLineRenderer()
{
    if (m_LineRenderer)
    {
        m_LineRenderer->setPositionCount(0);
    }
    isUpdating = false;
    // Raised after the flag is cleared, so a listener that starts a new link does not have it
    // switched off again.
    m_TimeoutEvent();
}

std::string LinkedRendererBaseBehaviour::ShowPositions() const
{
    return Format("m_PositionCount = {0}", m_LineRenderer ? m_LineRenderer->positionCount() : 0);
}

// Placing the ends.

void LinkedRendererBaseBehaviour::UpdateStartAndEndPosition(Vector3 startPos, Vector3 currentPos, Vector3 endPos,
                                                            float deltaTime)
{
    Vector3 start;
    Vector3 end;
    GetWorldPosition(startPos, endPos, start, end);
    switch (m_LinkEffectState)
    {
    case LinkEffectState::Connecting:
        // Of the states here, this one alone places the start; the later ones measure from where
        // it was left.
        m_StartTransform->setPosition(start);
        // With a connect speed the drawn end trails `currentPos`: at speed 20 and a step of 0.1 s
        // it moves at most 2 units. Otherwise it sits right on it.
        m_EndTransfrom->setPosition(m_ConnectSpeed > 0.0f ? Vector3::MoveTowards(m_EndTransfrom->position(), currentPos,
                                                                                 m_ConnectSpeed * deltaTime)
                                                          : currentPos);
        // Arrival is judged by `currentPos`, not by the drawn end, which may still lag. The
        // distance is squared, so anything under 0.1 units counts.
        if ((currentPos - end).sqrMagnitude() >= k_ArrivedSquared)
        {
            return;
        }
        m_EndLinkEvent();
        m_ConnectedTimePass = 0.0f;
        // Brings a lagging end up to the arrived position before the length is measured below.
        m_EndTransfrom->setPosition(currentPos);
        m_LinkEffectState = LinkEffectState::Connected;
        // Without a disconnect speed the link ends at once, skipping the hold. Returning here also
        // keeps the division below from a zero divisor.
        if (m_DisconnectSpeed <= 0.0f)
        {
            m_LinkEffectState = LinkEffectState::Disconnected;
            m_EndTransfrom->setPosition(end);
            return;
        }
        if (m_RuntimeLineRendererModule)
        {
            const float length = Vector3::Distance(m_StartTransform->position(), m_EndTransfrom->position());
            // The line's length over the disconnect speed, plus the margin: 6 units at speed 12
            // ask for about 0.633 s.
            m_RuntimeLineRendererModule->AppendHitEvent(length / m_DisconnectSpeed + k_HoldMargin);
        }
        // The frame of arrival counts towards the hold. If that already uses it up, the
        // disconnecting step follows in the same frame.
        UpdateConnected(end, deltaTime);
        if (m_LinkEffectState == LinkEffectState::Disconnecting)
        {
            UpdateDisconnecting(currentPos, deltaTime);
        }
        return;
    case LinkEffectState::Connected:
        UpdateConnected(end, deltaTime);
        if (m_LinkEffectState == LinkEffectState::Disconnecting)
        {
            UpdateDisconnecting(currentPos, deltaTime);
        }
        return;
    case LinkEffectState::Disconnecting:
        UpdateDisconnecting(currentPos, deltaTime);
        return;
    case LinkEffectState::Disconnected:
        m_EndTransfrom->setPosition(end);
        return;
    }
}

void LinkedRendererBaseBehaviour::UpdateConnected(Vector3 endPos, float deltaTime)
{
    m_ConnectedTimePass += deltaTime;
    // A duration of 0 or less holds the link without a time limit. Time exactly equal to the
    // duration still counts as connected.
    if (m_ConnectedDuration <= 0.0f || m_ConnectedTimePass <= m_ConnectedDuration)
    {
        return;
    }
    if (m_DisconnectSpeed > 0.0f)
    {
        // The caller looks at the state after this call and runs the disconnecting step itself.
        m_LinkEffectState = LinkEffectState::Disconnecting;
        return;
    }
    m_LinkEffectState = LinkEffectState::Disconnected;
    m_EndTransfrom->setPosition(endPos);
}

void LinkedRendererBaseBehaviour::UpdateDisconnecting(Vector3 currentPos, float deltaTime)
{
    m_EndTransfrom->setPosition(currentPos);
    const Vector3 start = m_StartTransform->position();
    const float step = m_DisconnectSpeed * deltaTime;
    const float distance = Vector3::Distance(start, currentPos);
    // A line no longer than one step, or of no length, keeps its end on `currentPos`. Otherwise,
    // at speed 10 and 0.05 s, the end lies 0.5 units from the start; the step is not summed over
    // frames.
    if (distance == 0.0f || distance <= step)
    {
        return;
    }
    // A shrinking link is drawn as a stub of one step from its start.
    m_EndTransfrom->setPosition(Vector3::MoveTowards(start, currentPos, step));
}

// The texture sheet.

void LinkedRendererBaseBehaviour::OnChangeLightningBoltAnimationMode()
{
    if (!m_LineRenderer)
    {
        m_LineRenderer = GetComponent<LineRenderer>();
    }
    if (!m_LineRenderer)
    {
        return;
    }
    RefreshSheetFromMaterial();
    if (m_CurrentAnimationMode == LightningBoltAnimationMode::None)
    {
        // Drops the overrides, so that the material's own scale and offset apply again.
        m_LineRenderer->SetPropertyBlock(nullptr);
    }
}

// Lays the cells out row by row, so with 4 columns row 1, column 2 is cell 6. Needs
// `m_LineRenderer`, which the caller has checked.
void LinkedRendererBaseBehaviour::RefreshSheetFromMaterial()
{
    // Counts below 1 are taken as 1, which keeps the divisions below valid.
    const int columns = std::max(Columns, 1);
    const int rows = std::max(Rows, 1);
    size = {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    if (offsets.size() != cells)
    {
        offsets.assign(cells, Vector2::zero);
    }
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < columns; ++c)
        {
            const float u = static_cast<float>(c) / static_cast<float>(columns);
            // v grows upwards, so TopLeft counts rows from the top: of 4 rows, row 0 starts at
            // 0.75 and row 3 at 0. BottomLeft gives 0 and 0.75.
            const float v = m_AnimatedTextureUVMode == AnimatedTextureUVMode::TopLeft
                                ? 1.0f - static_cast<float>(r + 1) / static_cast<float>(rows)
                                : static_cast<float>(r) / static_cast<float>(rows);
            offsets[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)] = {
                u, v};
        }
    }
    if (const Ref<Material> shared = m_LineRenderer->sharedMaterial())
    {
        // Read before the scale is set: the property block takes all four values together, and
        // `SetTextureScale` replaces just x and y.
        m_MainTextureScaleOffset = shared->mainTextureScaleOffset();
    }
    if (m_CurrentAnimationMode != LightningBoltAnimationMode::None)
    {
        SetTextureScale(size);
    }
}

void LinkedRendererBaseBehaviour::StepSheetAnimation(float deltaTime)
{
    if (m_CurrentAnimationMode == LightningBoltAnimationMode::None || offsets.empty())
    {
        return;
    }
    m_AnimationTimePass += deltaTime;
    if (m_AnimationTimePass < AnimationInterval)
    {
        return;
    }
    // Subtracting keeps the remainder: 0.13 s at an interval of 0.1 carries 0.03 s over. A long
    // frame still advances one cell per call.
    m_AnimationTimePass -= AnimationInterval;
    const int count = static_cast<int>(offsets.size());
    switch (m_CurrentAnimationMode)
    {
    case LightningBoltAnimationMode::Loop:
        ShowCell(m_AnimationOffsetIndex);
        m_AnimationOffsetIndex = m_AnimationOffsetIndex + 1 >= count ? 0 : m_AnimationOffsetIndex + 1;
        break;
    case LightningBoltAnimationMode::Once:
        // Reached one step after the last cell, which is shown once more before the animation
        // stops: 4 cells give 0, 1, 2, 3, 3.
        if (m_AnimationOffsetIndex >= count)
        {
            ShowCell(count - 1);
            m_CurrentAnimationMode = LightningBoltAnimationMode::None;
            break;
        }
        ShowCell(m_AnimationOffsetIndex);
        ++m_AnimationOffsetIndex;
        break;
    case LightningBoltAnimationMode::PingPong:
        ShowCell(m_AnimationOffsetIndex);
        m_AnimationOffsetIndex += m_AnimationPingPongDirection;
        // Turning back skips the cell just shown, so 4 cells run 0, 1, 2, 3, 2, 1, 0, 1. The
        // limits keep a sheet of one cell at index 0.
        if (m_AnimationOffsetIndex >= count)
        {
            m_AnimationOffsetIndex = std::max(count - 2, 0);
            m_AnimationPingPongDirection = -1;
        }
        else if (m_AnimationOffsetIndex < 0)
        {
            m_AnimationOffsetIndex = std::min(1, count - 1);
            m_AnimationPingPongDirection = 1;
        }
        break;
    default:
        // Random ends up here, since None has returned above. The same cell may come up twice
        // running.
        ShowCell(RandomGenerator.Next(count));
        break;
    }
}

void LinkedRendererBaseBehaviour::ShowCell(int index)
{
    if (offsets.empty())
    {
        return;
    }
    // The running index can lie outside a sheet that has since been made smaller; cell 0 is shown
    // then.
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < offsets.size();
    SetTextureOffset(offsets[inside ? static_cast<std::size_t>(index) : 0]);
}

// Needs `m_LineRenderer`; both callers test it first.
Ref<Material> LinkedRendererBaseBehaviour::RenderingMaterial() const
{
    return PmrGameFrame::isEditorScene ? m_LineRenderer->sharedMaterial() : m_LineRenderer->material();
}

void LinkedRendererBaseBehaviour::SetTextureOffset(Vector2 offset)
{
    if (!m_LineRenderer)
    {
        return;
    }
    if (m_UseMaterialPropertyBlock)
    {
        if (!m_MainMaterialPropertyBlock)
        {
            m_MainMaterialPropertyBlock = New<MaterialPropertyBlock>();
        }
        // The renderer's present block is fetched first, so that writing it back keeps its other
        // properties.
        m_LineRenderer->GetPropertyBlock(m_MainMaterialPropertyBlock);
        // Only the offset half changes; x and y keep the scale stored earlier, because the vector
        // is sent whole.
        m_MainTextureScaleOffset.z = offset.x;
        m_MainTextureScaleOffset.w = offset.y;
        m_MainMaterialPropertyBlock->SetVector(MainTextureScaleOffsetID(), m_MainTextureScaleOffset);
        m_LineRenderer->SetPropertyBlock(m_MainMaterialPropertyBlock);
        return;
    }
    if (const Ref<Material> material = RenderingMaterial())
    {
        material->setMainTextureOffset(offset);
    }
}

void LinkedRendererBaseBehaviour::SetTextureScale(Vector2 scale)
{
    if (!m_LineRenderer)
    {
        return;
    }
    if (m_UseMaterialPropertyBlock)
    {
        if (!m_MainMaterialPropertyBlock)
        {
            m_MainMaterialPropertyBlock = New<MaterialPropertyBlock>();
        }
        m_LineRenderer->GetPropertyBlock(m_MainMaterialPropertyBlock);
        // The counterpart of `SetTextureOffset`: z and w keep the current offset.
        m_MainTextureScaleOffset.x = scale.x;
        m_MainTextureScaleOffset.y = scale.y;
        m_MainMaterialPropertyBlock->SetVector(MainTextureScaleOffsetID(), m_MainTextureScaleOffset);
        m_LineRenderer->SetPropertyBlock(m_MainMaterialPropertyBlock);
        return;
    }
    if (const Ref<Material> material = RenderingMaterial())
    {
        material->setMainTextureScale(scale);
    }
}

// The straight line.

void LinkedRendererBehaviour::OnIntializeEffect()
{
    LinkedRendererBaseBehaviour::OnIntializeEffect();
    if (m_LineRenderer)
    {
        // At least 2, so that a line authored without points still gets both ends.
        m_AuthoredPositionCount = std::max(m_LineRenderer->positionCount(), 2);
    }
}

void LinkedRendererBehaviour::StartLink()
{
    LinkedRendererBaseBehaviour::StartLink();
    // The base empties the line; a straight line needs its points back, or a module-driven link draws nothing.
    if (m_LineRenderer)
    {
        m_LineRenderer->setPositionCount(m_AuthoredPositionCount);
    }
}

void LinkedRendererBehaviour::ReleasePositions()
{
    if (!m_Positions.empty())
    {
        ArrayPool::Recycle(std::move(m_Positions));
    }
    // Leaves the moved-from vector in a known, empty state. The count of -1 matches no real line,
    // so the next update fetches a new array.
    m_Positions.clear();
    m_PositionCount = -1;
}

void LinkedRendererBehaviour::OnUpdate_Impl(float deltaTime, Vector3 startPos, Vector3 endPos)
{
    if (!m_LineRenderer)
    {
        return;
    }
    const int count = m_LineRenderer->positionCount();
    // An emptied line has nothing to place, and index 0 below would be out of range.
    if (count == 0)
    {
        return;
    }
    // The array is kept from frame to frame and swapped when the line's point count changes. Each
    // entry is written below, so what it held before does not matter.
    if (count != m_PositionCount)
    {
        ReleasePositions();
        m_Positions = ArrayPool::Get<Vector3>(count, false);
        m_PositionCount = count;
    }
    m_Positions[0] = startPos;
    // With a single point this overwrites the start, and the line holds the end position.
    m_Positions[static_cast<std::size_t>(count - 1)] = endPos;
    for (int i = 1; i < count - 1; ++i)
    {
        // Spread by i / n, as authored lines expect, so the last inner point stops short of the end.
        const float share = Maths::Clamp01(static_cast<float>(i) / static_cast<float>(count));
        // Of 5 points, the inner ones lie at 0.2, 0.4 and 0.6 of the way, and the last at the end
        // itself.
        m_Positions[static_cast<std::size_t>(i)] = startPos + (endPos - startPos) * share;
    }
    for (int i = 0; i < count; ++i)
    {
        m_LineRenderer->SetPosition(i, m_Positions[static_cast<std::size_t>(i)]);
    }
    StepSheetAnimation(deltaTime);
}

} // namespace Palomir::EffectSystem
