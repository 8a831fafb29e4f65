/*
 * Turns the movement of the map camera's follow target into query rectangles for a subclass.
 * Update saves up frame time, looks up the target once a tick is full, and compares its ground
 * position with the one kept in m_QueryTargetCenter. A target that has moved goes to QueryTree,
 * which records the box centre and passes the rectangle to OnQueryTree. Losing the target
 * overwrites the kept position, so the next target found counts as moved.
 */
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceBuilder.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/Configuration/PmrConstPath.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir::SceneSystem::Quadtree
{

PMR_REFLECT(QuadTreeOnceBuilder, Behaviour)
{
    PMR_FIELD(m_SystemEnabled);
    PMR_FIELD(m_InvisibleLayer);
    PMR_FIELD(m_TreeSize);
    PMR_FIELD(m_QuadTreeData);
    PMR_FIELD(m_QueryBounds);
    PMR_FIELD(m_ForwardScale);
    PMR_FIELD(m_UpdateTick);
    PMR_FIELD(m_UpdateOnInitTarget);
    PMR_FIELD(m_DrawGizmos);
    PMR_FIELD(m_DebugQueryCenter);
    PMR_RUNTIME_FIELD(m_UpdateTickPass);
    PMR_RUNTIME_FIELD(m_QueryTargetCenter);
    PMR_RUNTIME_FIELD(m_QueryTranform);
}

namespace
{

const Vector3 k_NoTarget{-1000.0f, -1000.0f, -1000.0f};
constexpr float k_MinForwardLength = 1e-5f;

} // namespace

void QuadTreeOnceBuilder::Awake()
{
    // Tested before the asset, so a component switched off here stays enabled even when it has no
    // data.
    if (!m_SystemEnabled)
    {
        return;
    }
    if (!m_QuadTreeData)
    {
        setEnabled(false);
        return;
    }
    OnCreated();
}

void QuadTreeOnceBuilder::Update()
{
    if (!m_SystemEnabled)
    {
        return;
    }
    m_UpdateTickPass += Time::deltaTime();
    if (m_UpdateTickPass < m_UpdateTick)
    {
        return;
    }
    // Starts again from zero instead of carrying the excess over: with a tick of 0.05 and frames
    // of 0.03 s, checks come every second frame, 0.06 s apart.
    m_UpdateTickPass = 0.0f;
    if (!GetQueryTranform())
    {
        return;
    }
    const Vector3 target = m_QueryTranform->position();
    const float dx = m_QueryTargetCenter.x - target.x;
    const float dz = m_QueryTargetCenter.z - target.z;
    // Must follow the two differences, which are measured from the old value. Height takes no
    // part, so a target that only rises or falls starts no query.
    m_QueryTargetCenter = target;
    if (Maths::Approximately(dx * dx + dz * dz, 0.0f))
    {
        return;
    }
    QueryTree(target, m_QueryTranform->forward());
}

bool QuadTreeOnceBuilder::GetQueryTranform()
{
    const Ref<IPmrMainCameraService> service = PmrCameraLocator::mainCameraService();
    if (service && service->mainMapCameraIsActiveAndEnabled())
    {
        const Ref<IPmrMapCamera> mapCamera = PmrCameraLocator::mainMapCamera();
        Ref<Transform> target;
        if (mapCamera && mapCamera->GetFollowTarget(target) && target)
        {
            m_QueryTranform = target;
            return true;
        }
    }
    m_QueryTranform = nullptr;
    // A far-off position makes a target that returns to the same spot differ from the kept one, so
    // it is queried again.
    m_QueryTargetCenter = k_NoTarget;
    return false;
}

Engine::Rect QuadTreeOnceBuilder::AheadRect(Vector3 targetPos, Vector3 targetForward, float forwardScale,
                                            Vector2 extents, Vector3* centre)
{
    Vector3 direction(targetForward.x, 0.0f, targetForward.z);
    const float length = direction.magnitude();
    // A target looking straight up or down has almost no ground direction; zero avoids dividing by
    // that length and centres the rectangle on the target itself.
    direction = length > k_MinForwardLength ? direction / length : Vector3::zero;
    const Vector3 at(targetPos.x + direction.x * forwardScale, targetPos.y, targetPos.z + direction.z * forwardScale);
    if (centre != nullptr)
    {
        *centre = at;
    }
    // World z becomes the rectangle's y, and the corner is the minimum one. A target at (10, 0,
    // 20) facing +z with scale 1 and extents of 20 gives centre (10, 0, 21) and the rectangle
    // (-10, 1, 40, 40).
    return {at.x - extents.x, at.z - extents.y, 2.0f * extents.x, 2.0f * extents.y};
}

void QuadTreeOnceBuilder::QueryTree(Vector3 targetPos, Vector3 targetForward)
{
    Vector3 centre;
    const Engine::Rect rect = AheadRect(targetPos, targetForward, m_ForwardScale,
                                        {m_QueryBounds.extents.x, m_QueryBounds.extents.z}, &centre);
    m_QueryBounds.center = centre;
    OnQueryTree(rect);
}

std::string QuadTreeOnceBuilder::GetDataPath()
{
    const Ref<Scene> scene = Scenes::activeScene();
    return PmrConstPath::GetOutputSceneMapDataPath(scene ? scene->name() : std::string()) + "/" +
           std::string(k_DataFileName);
}

void QuadTreeOnceBuilder::OnDrawGizmos()
{
    if (!m_DrawGizmos)
    {
        return;
    }
    Gizmos::color = Color::white;
    const Vector3 centre(m_QueryBounds.center.x, 0.0f, m_QueryBounds.center.z);
    // The cube takes full sizes, hence the doubled extents.
    Gizmos::DrawWireCube(centre, {2.0f * m_QueryBounds.extents.x, 1.0f, 2.0f * m_QueryBounds.extents.z});
    OnQueryTreeDrawGizmos();
}

} // namespace Palomir::SceneSystem::Quadtree
