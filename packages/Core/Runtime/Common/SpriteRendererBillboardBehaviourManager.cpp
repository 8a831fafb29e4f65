/*
 * Keeps a list of pooled entries and gives the active ones a shared rotation taken from the main
 * map camera. Adding appends an entry, while removing leaves a null gap and sets `m_RemoveNull`.
 * The next `LateUpdate` closes the gaps before it walks the list, an order `TurnAll` depends on.
 */
#include "Core/Runtime/Common/SpriteRendererBillboardBehaviourManager.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"

#include <algorithm>
#include <utility>

namespace Palomir
{

PMR_REFLECT(SpriteRendererBillboardBehaviourManager, Behaviour)
{
}

PMR_REFLECT(SpriteRendererBillboardBehaviour, Behaviour)
{
}

PMR_REFLECT(SpriteRendererBillboardModule)
{
    PMR_FIELD(m_AngleOffset);
}

bool BillboardUpdate::isActive() const
{
    return m_CheckBehaviourEnabled ? behaviour->isActiveAndEnabled() : sceneObject->activeInHierarchy();
}

bool BillboardUpdate::isOrphaned() const
{
    // The behaviour is asked whether it was destroyed, not compared with null, because an entry
    // added by transform never had one.
    return !transform || behaviour.isDestroyed();
}

void BillboardUpdate::Recycle()
{
    // The references are dropped before pooling so that an idle entry holds on to no scene
    // objects. `m_CheckBehaviourEnabled` may stay, as `AddEntry` overwrites it.
    transform = nullptr;
    sceneObject = nullptr;
    behaviour = nullptr;
    s_Pool()->Recycle(this);
}

void SpriteRendererBillboardBehaviourManager::Add(const Ref<Transform>& transform)
{
    AddEntry(transform, nullptr);
}

void SpriteRendererBillboardBehaviourManager::Add(const Ref<Behaviour>& behaviour)
{
    AddEntry(behaviour->transform(), behaviour);
}

void SpriteRendererBillboardBehaviourManager::Remove(const Ref<Transform>& transform)
{
    // Entries added by behaviour also store their transform, so this can match those too.
    RemoveEntry([&](const BillboardUpdate& entry) { return entry.transform == transform; });
}

void SpriteRendererBillboardBehaviourManager::Remove(const Ref<Behaviour>& behaviour)
{
    RemoveEntry([&](const BillboardUpdate& entry) { return entry.behaviour == behaviour; });
}

void SpriteRendererBillboardBehaviourManager::LateUpdate()
{
    // Compaction runs even in a frame without a camera.
    if (std::exchange(m_RemoveNull, false))
    {
        Compact();
    }
    if (const Ref<Camera> camera = PmrGameFrame::mainMapCamera())
    {
        const Vector3 angles = camera->transform()->eulerAngles();
        // Roll is left out: camera angles of (30, 45, 10) give (30, 45, 0). An error in the pass
        // makes `Guard` return false, which schedules a compaction to drop the destroyed entry
        // next frame.
        m_RemoveNull = !Guard([&] { TurnAll(Quaternion::Euler(angles.x, angles.y, 0.0f)); });
    }
}

void SpriteRendererBillboardBehaviourManager::AddEntry(const Ref<Transform>& transform, const Ref<Behaviour>& behaviour)
{
    Ref<BillboardUpdate> entry = ObjectPoolExtensions::Get(BillboardUpdate::s_Pool());
    entry->transform = transform;
    entry->sceneObject = transform->sceneObject();
    entry->behaviour = behaviour;
    entry->m_CheckBehaviourEnabled = behaviour != nullptr;
    // Duplicates are not checked: a transform added twice has two entries and needs two removals.
    m_BillboardTransform.push_back(std::move(entry));
}

void SpriteRendererBillboardBehaviourManager::RemoveEntry(FunctionRef<bool(const BillboardUpdate&)> isMatch)
{
    // Gaps from earlier removals may still be in the list, hence the null test.
    const auto found =
        std::ranges::find_if(m_BillboardTransform, [&](const auto& entry) { return entry && isMatch(*entry); });
    if (found != m_BillboardTransform.end())
    {
        std::exchange(*found, nullptr)->Recycle();
        m_RemoveNull = true;
    }
}

void SpriteRendererBillboardBehaviourManager::Compact()
{
    for (Ref<BillboardUpdate>& entry : m_BillboardTransform)
    {
        // Finds what was destroyed without being removed; such entries go back to the pool before
        // the gaps are erased.
        if (entry && entry->isOrphaned())
        {
            std::exchange(entry, nullptr)->Recycle();
        }
    }
    std::erase(m_BillboardTransform, nullptr);
}

void SpriteRendererBillboardBehaviourManager::TurnAll(Quaternion rotation) const
{
    for (const Ref<BillboardUpdate>& entry : m_BillboardTransform)
    {
        // No null test is needed here, since `LateUpdate` has just closed the gaps.
        if (entry->isActive())
        {
            entry->transform->setRotation(rotation);
        }
    }
}

void SpriteRendererBillboardBehaviour::Awake()
{
    // Registers the transform and not the behaviour, so disabling this component alone does not
    // stop the turning.
    SpriteRendererBillboardBehaviourManager::Instance()->Add(transform());
}

void SpriteRendererBillboardBehaviour::OnDestroy()
{
    // The manager may be destroyed before this component, and then there is no list to leave.
    if (SpriteRendererBillboardBehaviourManager::hasInstance())
    {
        SpriteRendererBillboardBehaviourManager::Instance()->Remove(transform());
    }
}

} // namespace Palomir
