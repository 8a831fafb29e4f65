/*
 * Reveals scene renderers one by one as query rectangles reach them, with each renderer's state
 * held in an item of a quadtree. Baking writes items by renderer index, and at start the file is
 * read back through `ReadFrom` and `Create`, which record each look and then hide it.
 * `OnQueryTree` passes what the tree finds to `OnCollide`, which freezes the item, starts its
 * tweens and asks the builder for dust. Dust objects circulate between a pool and the scheduler,
 * which returns them through `OnDespawnDustSceneObject`. The renderer list, the tree and the item
 * list must agree, so a new read begins with a new tree and an empty list.
 */
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceVisibleBuilderBehaviour.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Engine/Application/Application.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Maths/Random.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"

namespace Palomir::SceneSystem::Quadtree
{

PMR_REFLECT(QuadTreeOnceBuilderProfile, SettingsAsset)
{
    PMR_FIELD(m_ScaleDuration);
    PMR_FIELD(m_ScaleDelayMax);
    PMR_FIELD(m_ScaleEase);
    PMR_FIELD(m_LocalMoveYStart);
    PMR_FIELD(m_LocalMoveYDuration);
    PMR_FIELD(m_LocalMoveYDelayMax);
    PMR_FIELD(m_LocalMoveYEase);
}

PMR_REFLECT(QuadTreeOnceVisibleData)
{
    PMR_RUNTIME_FIELD(id);
    PMR_PROPERTY(isFreezed, setIsFreezed);
}

PMR_REFLECT(QuadTreeOnceVisibleBuilderBehaviour, QuadTreeOnceBuilder)
{
    // Baked ids are positions in this list, so reordering or removing entries without baking again
    // makes an id mean another renderer.
    PMR_FIELD(m_TargetRenderers);
    PMR_FIELD(m_TargetRoots);
    PMR_FIELD(m_CurrentQuadTreeOnceBuilderProfile);
    PMR_FIELD(m_QuadTreeOnceBuilderProfile);
    PMR_FIELD(m_DustEffectTemplate);
    PMR_FIELD(m_DustEffectDuration);
    PMR_FIELD(m_DustEffectInstanceMax);
    PMR_FIELD(m_MaxUpdatingCount);
    PMR_FIELD(m_DustEffectOffset);
}

namespace
{

// Room set aside up front, not a limit: the pool grows past it when more effects come back.
constexpr size_t k_DustPoolCapacity = 16;
/// The dust comes halfway through the drop.
constexpr float k_DustAtDropFraction = 0.5f;

} // namespace

bool QuadTreeOnceVisibleData::IsSameData(const Ref<IHasRect>& other) const
{
    // Another kind of item gives null here and so is never the same. Baking gives each item its
    // own index, so two baked items differ even when their rectangles match.
    const auto item = other.As<QuadTreeOnceVisibleData>();
    return item && item->id == id;
}

void QuadTreeOnceVisibleData::OnCollide(QuadTreeOnceVisibleBuilderBehaviour& builder)
{
    if (isFreezed())
    {
        return;
    }
    // Frozen before the tweens start, so a second hit returns above and later queries leave the
    // item out.
    setIsFreezed(true);
    const QuadTreeOnceBuilderProfile& profile = *builder.currentQuadTreeOnceBuilderProfile();
    targetSceneObject->setLayer(layer);
    DOScale(targetTransform, localScale, profile.m_ScaleDuration)
        .SetEase(profile.m_ScaleEase)
        .SetDelay(Random::Range(0.0f, profile.m_ScaleDelayMax));
    // Set before the tween is made, so the object waits out its delay at the lowered place. With a
    // resting y of 2 and a start of -5 it begins at -3 and moves to 2.
    targetTransform->setLocalPosition({localPosition.x, localPosition.y + profile.m_LocalMoveYStart, localPosition.z});
    const float dropDelay = Random::Range(0.0f, profile.m_LocalMoveYDelayMax);
    DOLocalMoveY(targetTransform, localPosition.y, profile.m_LocalMoveYDuration)
        .SetEase(profile.m_LocalMoveYEase)
        .SetDelay(dropDelay);
    // With a delay of 0.2 and a move of 0.5 seconds the dust is due after 0.2 + 0.5 * 0.5 = 0.45
    // seconds. It uses the resting world position, not the lowered one.
    builder.PlayEffect(dropDelay + k_DustAtDropFraction * profile.m_LocalMoveYDuration, position);
}

void QuadTreeOnceVisibleData::Restart()
{
    targetSceneObject->setLayer(layer);
    targetTransform->setLocalScale(localScale);
    targetTransform->setLocalPosition(localPosition);
}

Ref<QuadTreeOnceVisibleBuilderBehaviour::Tree> QuadTreeOnceVisibleBuilderBehaviour::NewTree() const
{
    return New<Tree>(Engine::Rect(0.0f, 0.0f, m_TreeSize.x, m_TreeSize.y));
}

void QuadTreeOnceVisibleBuilderBehaviour::NewItemList()
{
    m_QuadTreeOnceNodeData = ItemList();
    m_QuadTreeOnceNodeData.reserve(m_TargetRenderers.size());
}

void QuadTreeOnceVisibleBuilderBehaviour::OnCreated()
{
    m_Quadtree = NewTree();
    NewItemList();
    m_DustEffectInstancePool.reserve(k_DustPoolCapacity);
}

void QuadTreeOnceVisibleBuilderBehaviour::Start()
{
    // With the system off nothing is read, so no renderer is hidden and no scheduler exists.
    if (!m_SystemEnabled)
    {
        return;
    }
    // The scheduler comes first, so that the queries after a damaged file still find it.
    m_DelaySceneObjectSetActive = New<DelaySceneObjectSetActiveModule>(
        Bind(this, &QuadTreeOnceVisibleBuilderBehaviour::OnDespawnDustSceneObject), nullptr);
    ReadFile();
}

void QuadTreeOnceVisibleBuilderBehaviour::ReadFile()
{
    m_Quadtree->ReadFromFile(m_QuadTreeData->bytes(), *this);
}

void QuadTreeOnceVisibleBuilderBehaviour::OnDestroy()
{
    for (const Ref<QuadTreeOnceVisibleData>& item : m_QuadTreeOnceNodeData)
    {
        // Tweens start only in `OnCollide`, which freezes the item first, so unfrozen items are
        // passed over.
        if (item->isFreezed() && item->targetTransform)
        {
            Tweens::Kill(item->targetTransform, false);
        }
    }
}

void QuadTreeOnceVisibleBuilderBehaviour::OnValidate()
{
    // `OnCollide` reads its timings from the current profile, so a component without one gets a
    // profile of default values.
    if (!m_CurrentQuadTreeOnceBuilderProfile)
    {
        m_CurrentQuadTreeOnceBuilderProfile = CreateAsset<QuadTreeOnceBuilderProfile>();
    }
}

void QuadTreeOnceVisibleBuilderBehaviour::OnQueryTree(const Engine::Rect& queryRect)
{
    // The tree appends to this list, so the last results go first. They then stay until the next
    // query, for the gizmos.
    m_QueryQuadTreeNodeData.clear();
    m_Quadtree->Query(queryRect, m_QueryQuadTreeNodeData);
    for (size_t index = 0; index < m_QueryQuadTreeNodeData.size(); ++index)
    {
        const Ref<QuadTreeOnceVisibleData> item = m_QueryQuadTreeNodeData[index];
        item->OnCollide(*this);
    }
    // Comes after the reveals, so the scheduler already knows the dust they asked for.
    m_DelaySceneObjectSetActive->Update();
}

void QuadTreeOnceVisibleBuilderBehaviour::SetQueryBoundsSize(float x, float y, float forwardScale)
{
    // Extents are half sizes: 30 by 20 gives 15 along X and 10 along Z. The height is left alone.
    m_QueryBounds.extents.x = x * 0.5f;
    m_QueryBounds.extents.z = y * 0.5f;
    m_ForwardScale = forwardScale;
}

void QuadTreeOnceVisibleBuilderBehaviour::SwitchQuadTreeOnceBuilderProfile(std::string_view profileName)
{
    for (const Ref<QuadTreeOnceBuilderProfile>& profile : m_QuadTreeOnceBuilderProfile)
    {
        if (profile && profile->name() == profileName)
        {
            m_CurrentQuadTreeOnceBuilderProfile = profile;
            return;
        }
    }
}

void QuadTreeOnceVisibleBuilderBehaviour::Restart()
{
    if (!Application::isPlaying())
    {
        return;
    }
    // A reveal still running would regrow a renderer that the read below hides again.
    for (const Ref<QuadTreeOnceVisibleData>& item : m_QuadTreeOnceNodeData)
    {
        Tweens::Kill(item->targetTransform, false);
        // Must come before the read: `Create` records whatever look it finds, and for a hidden
        // renderer that would be zero scale and the invisible layer.
        item->Restart();
    }
    m_Quadtree = NewTree();
    NewItemList();
    ReadFile();
}

bool QuadTreeOnceVisibleBuilderBehaviour::CanSpawn() const
{
    // False while there is no scheduler, which lets `PlayEffect` use it without a test of its own.
    // A refused effect is dropped, not queued, and the reveal goes on without dust.
    return m_DelaySceneObjectSetActive && m_DelaySceneObjectSetActive->updatingCount() < m_MaxUpdatingCount;
}

void QuadTreeOnceVisibleBuilderBehaviour::PlayEffect(float delay, Vector3 playPos)
{
    if (!CanSpawn())
    {
        return;
    }
    Ref<SceneObject> effect;
    if (!m_DustEffectInstancePool.empty())
    {
        // Taken out of the pool while in use, so two reveals cannot share one object.
        effect = std::move(m_DustEffectInstancePool.back());
        m_DustEffectInstancePool.pop_back();
    }
    else
    {
        effect = CloneUtility::CloneSceneObject(m_DustEffectTemplate, transform(), true);
    }
    m_DelaySceneObjectSetActive->Spawn(delay, m_DustEffectDuration, playPos + m_DustEffectOffset, effect);
}

void QuadTreeOnceVisibleBuilderBehaviour::OnDespawnDustSceneObject(const Ref<SceneObject>& effect)
{
    m_DustEffectInstancePool.push_back(effect);
}

Ref<QuadTreeNode<QuadTreeOnceVisibleData>> QuadTreeOnceVisibleBuilderBehaviour::CreateQuadTreeNode()
{
    // This kind of node leaves frozen items out of its queries and learns which nodes have nothing
    // left to give.
    return New<QuadTreeNodeOnce<QuadTreeOnceVisibleData>>();
}

Ref<QuadTreeOnceVisibleData> QuadTreeOnceVisibleBuilderBehaviour::ReadFrom(CompactByteBuffer& buffer)
{
    // The reads must keep the order in which `WriteTo` writes: id, x, y, size.
    const std::uint32_t id = buffer.ReadUint();
    const float x = buffer.ReadFloat();
    const float y = buffer.ReadFloat();
    const float size = buffer.ReadFloat();
    // The id is compared unsigned, so a -1 written by `WriteTo` arrives as 4294967295 and is
    // refused as well.
    if (id >= m_TargetRenderers.size())
    {
        throw RangeError(Format("Renderer {0} is not among the {1} of the builder", id, m_TargetRenderers.size()));
    }
    return CreateHasRect(static_cast<std::int32_t>(id), x, y, size);
}

void QuadTreeOnceVisibleBuilderBehaviour::WriteTo(CompactByteBuffer& buffer,
                                                  QuadTreeNode<QuadTreeOnceVisibleData>& /*node*/,
                                                  const Ref<QuadTreeOnceVisibleData>& item)
{
    buffer.WriteUint(static_cast<std::uint32_t>(item->id));
    buffer.WriteFloat(item->Rectangle().x);
    buffer.WriteFloat(item->Rectangle().y);
    buffer.WriteFloat(item->Rectangle().width);
}

Ref<QuadTreeOnceVisibleData> QuadTreeOnceVisibleBuilderBehaviour::CreateHasRect(std::int32_t id, float x, float y,
                                                                                float size)
{
    const Ref<QuadTreeOnceVisibleData> item =
        Create(Engine::Rect(x, y, size, size), m_TargetRenderers[static_cast<size_t>(id)], true);
    // Kept, so that items read from the file tell their renderers apart and write back their own ids.
    item->id = id;
    return item;
}

Ref<QuadTreeOnceVisibleData> QuadTreeOnceVisibleBuilderBehaviour::Create(const Engine::Rect& rect,
                                                                         const Ref<Renderer>& renderer,
                                                                         bool initNodeForRendering)
{
    const auto item = New<QuadTreeOnceVisibleData>(rect);
    item->targetSceneObject = renderer->sceneObject();
    item->targetTransform = renderer->transform();
    // The look is read before anything is hidden, as `OnCollide` and `Restart` bring back exactly
    // these values.
    item->localPosition = item->targetTransform->localPosition();
    item->localScale = item->targetTransform->localScale();
    item->position = item->targetTransform->position();
    item->layer = item->targetSceneObject->layer();
    // Baking passes false, which leaves the scene's renderers as they are.
    if (initNodeForRendering)
    {
        item->targetTransform->setLocalScale(Vector3::zero);
        item->targetSceneObject->setLayer(m_InvisibleLayer);
    }
    m_QuadTreeOnceNodeData.push_back(item);
    return item;
}

void QuadTreeOnceVisibleBuilderBehaviour::BakeQuadTree()
{
    m_TargetRenderers.clear();
    for (const Ref<SceneObject>& root : m_TargetRoots)
    {
        for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>())
        {
            m_TargetRenderers.push_back(renderer);
        }
    }
    m_Quadtree = NewTree();
    NewItemList();
    for (size_t index = 0; index < m_TargetRenderers.size(); ++index)
    {
        // The ground rectangle takes world Z as its y. A center of (10, 0, 20) with extents of (2,
        // 1, 3) gives x 8, y 17, width 4 and height 6.
        const Bounds bounds = m_TargetRenderers[index]->bounds();
        const Engine::Rect rect(bounds.center.x - bounds.extents.x, bounds.center.z - bounds.extents.z,
                                2.0f * bounds.extents.x, 2.0f * bounds.extents.z);
        const Ref<QuadTreeOnceVisibleData> item = Create(rect, m_TargetRenderers[index], false);
        // `Create` leaves the id at 0, so it is set here, before the file is written from it.
        item->id = static_cast<std::int32_t>(index);
        m_Quadtree->Insert(item);
    }
    m_Quadtree->WriteToFile(GetDataPath(), *this);
    // The baking tree and its items are only needed for the write. The renderer list stays, as the
    // file's ids point into it.
    m_Quadtree = nullptr;
    m_QuadTreeOnceNodeData = ItemList();
}

void QuadTreeOnceVisibleBuilderBehaviour::OnQueryTreeDrawGizmos()
{
    // There is no tree after baking, until one is made again.
    if (!m_Quadtree)
    {
        return;
    }
    m_Quadtree->OnDrawGizmos();
    Gizmos::color = Color::red;
    for (const Ref<QuadTreeOnceVisibleData>& item : m_QueryQuadTreeNodeData)
    {
        // The rectangle's y goes back to world Z, drawn as a box one unit high around ground
        // level.
        const Engine::Rect& rect = item->Rectangle();
        Gizmos::DrawWireCube({rect.center().x, 0.0f, rect.center().y}, {rect.width, 1.0f, rect.height});
    }
}

} // namespace Palomir::SceneSystem::Quadtree
