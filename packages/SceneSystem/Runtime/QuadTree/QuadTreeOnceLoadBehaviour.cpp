/*
 * Bakes scene sources into a reveal-once tree, reads that tree back from the data asset, and
 * raises the items its queries find. Whether m_Quadtree is set decides what Restart does: an
 * existing tree is only unfrozen, a missing one is built and read. Baking therefore drops its own
 * tree before it restarts. The base class drives OnQueryTree as the target moves, while the
 * ForceQueryTree overloads reach it on demand.
 */
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceLoadBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "SceneSystem/Runtime/SceneEditor/QuadTreeNodeDataBehaviour.h"

namespace Palomir::SceneSystem::Quadtree
{

PMR_REFLECT(QuadTreeOnceLoadData)
{
    PMR_FIELD(id);
    // Goes through the setter, because a changed flag must also advance the count by which trees
    // notice that their copies are stale.
    PMR_PROPERTY(isFreezed, setIsFreezed);
}

PMR_REFLECT(QuadTreeOnceLoadBehaviour, QuadTreeOnceBuilder)
{
    PMR_FIELD(m_Root);
}

namespace
{

constexpr size_t k_QueryCapacity = 64;

} // namespace

bool QuadTreeOnceLoadData::IsSameData(const Ref<IHasRect>& other) const
{
    const auto item = other.As<QuadTreeOnceLoadData>();
    return item && item->id == id;
}

Ref<QuadTreeOnceLoadData> QuadTreeOnceLoadBehaviour::Create(const Engine::Rect& rect,
                                                            const Ref<SceneObject>& /*source*/,
                                                            QuadTreeOnceLoadBehaviour& /*builder*/)
{
    return New<QuadTreeOnceLoadData>(rect);
}

Ref<QuadTreeOnceLoadBehaviour::Tree> QuadTreeOnceLoadBehaviour::NewTree() const
{
    // Baking and loading both start from this rectangle, with its corner at the origin and the
    // size taken from m_TreeSize.
    return New<Tree>(Engine::Rect(0.0f, 0.0f, m_TreeSize.x, m_TreeSize.y));
}

void QuadTreeOnceLoadBehaviour::Start()
{
    if (m_SystemEnabled)
    {
        Restart();
    }
}

void QuadTreeOnceLoadBehaviour::Restart()
{
    if (m_Quadtree)
    {
        m_Quadtree->Reset();
        return;
    }
    m_Quadtree = NewTree();
    m_Quadtree->ReadFromFile(m_QuadTreeData->bytes(), *this);
}

void QuadTreeOnceLoadBehaviour::ResetData()
{
    // A tree exists after this, so a later Restart resets the empty one and does not read the
    // asset.
    m_Quadtree = NewTree();
    m_QueryData = ItemList();
    m_QueryData.reserve(k_QueryCapacity);
}

void QuadTreeOnceLoadBehaviour::ForceQueryTree(Vector3 targetPos, Vector3 targetForward)
{
    Restart();
    QueryTree(targetPos, targetForward);
}

void QuadTreeOnceLoadBehaviour::ForceQueryTree(Vector3 targetPos, Vector3 targetForward, float forwardScale,
                                               float boxSize)
{
    // AheadRect takes half sizes: a boxSize of 30 gives extents of 15 and a rectangle 30 wide.
    // Items already frozen stay out of the result, as nothing is reset here.
    const float half = boxSize * 0.5f;
    OnQueryTree(AheadRect(targetPos, targetForward, forwardScale, {half, half}));
}

void QuadTreeOnceLoadBehaviour::OnQueryTree(const Engine::Rect& queryRect)
{
    m_LastQueryRect = queryRect;
    // The tree appends to the list it is given, so the previous result has to go first.
    m_QueryData.clear();
    m_Quadtree->Query(queryRect, m_QueryData);
    // Handlers may query again, which refills `m_QueryData`; the items are raised from a copy whose storage is kept.
    ItemList raised = std::exchange(m_RaiseSnapshot, {});
    raised.assign(m_QueryData.begin(), m_QueryData.end());
    // Keeps the component alive through the loop and the member access after it, even if a handler
    // releases the last other reference.
    const Ref<QuadTreeOnceLoadBehaviour> self(this);
    for (const Ref<QuadTreeOnceLoadData>& item : raised)
    {
        // Frozen before it is raised, so a query made by the handler no longer returns this item.
        // It is frozen even when nobody listens.
        item->setIsFreezed(true);
        if (!onTriggerLoad.empty())
        {
            onTriggerLoad(item);
        }
    }
    // Drops the references but keeps the storage, so the spare list does not hold items alive
    // between queries.
    raised.clear();
    m_RaiseSnapshot = std::move(raised);
}

void QuadTreeOnceLoadBehaviour::OnQueryTreeDrawGizmos()
{
    if (m_Quadtree)
    {
        m_Quadtree->OnDrawGizmos();
    }
}

Ref<QuadTreeNode<QuadTreeOnceLoadData>> QuadTreeOnceLoadBehaviour::CreateQuadTreeNode()
{
    // Nodes read from the file have to be of the same kind as the root that NewTree makes, since
    // the walks over frozen nodes expect one kind throughout.
    return New<QuadTreeNodeOnce<QuadTreeOnceLoadData>>();
}

Ref<QuadTreeOnceLoadData> QuadTreeOnceLoadBehaviour::ReadFrom(CompactByteBuffer& buffer)
{
    // Reads in the order WriteTo writes. Separate locals fix that order, which function arguments
    // would not. The cast restores negative ids: -1 is stored as 4294967295 and comes back as -1.
    const auto id = static_cast<std::int32_t>(buffer.ReadUint());
    const float x = buffer.ReadFloat();
    const float y = buffer.ReadFloat();
    const float size = buffer.ReadFloat();
    return New<QuadTreeOnceLoadData>(Engine::Rect(x, y, size, size), id);
}

void QuadTreeOnceLoadBehaviour::WriteTo(CompactByteBuffer& buffer, QuadTreeNode<QuadTreeOnceLoadData>& /*node*/,
                                        const Ref<QuadTreeOnceLoadData>& item)
{
    buffer.WriteUint(static_cast<std::uint32_t>(item->id));
    buffer.WriteFloat(item->Rectangle().x);
    buffer.WriteFloat(item->Rectangle().y);
    // One side is enough for a square; an item that a custom factory made with another height
    // comes back with its width on both sides.
    buffer.WriteFloat(item->Rectangle().width);
}

void QuadTreeOnceLoadBehaviour::WriteFileBegin()
{
    m_Quadtree = NewTree();
}

void QuadTreeOnceLoadBehaviour::WriteFile()
{
    m_Quadtree->WriteToFile(GetDataPath(), *this);
}

void QuadTreeOnceLoadBehaviour::WriteFileEnd()
{
    // With the baked tree gone, the next Restart reads the asset instead of resetting this one.
    m_Quadtree = nullptr;
}

void QuadTreeOnceLoadBehaviour::BakeQuadTree()
{
    using SceneEditor::QuadTreeNodeDataBehaviour;
    WriteFileBegin();
    // Without a root set, the sources are searched from the component's own object down.
    const Ref<SceneObject> root = m_Root ? m_Root : sceneObject();
    if (!createNodeDataAction)
    {
        createNodeDataAction = &QuadTreeOnceLoadBehaviour::Create;
    }
    const std::vector<Ref<QuadTreeNodeDataBehaviour>> sources =
        root->GetComponentsInChildren<QuadTreeNodeDataBehaviour>();
    m_QueryData = ItemList();
    m_QueryData.reserve(sources.size());
    for (const Ref<QuadTreeNodeDataBehaviour>& source : sources)
    {
        const Vector3 centre = source->sphereCenter();
        const float radius = source->radius;
        // The square around the source's sphere on the ground: centre x 30, z 40 and radius 5 give
        // (25, 35, 10, 10).
        const Engine::Rect rect(centre.x - radius, centre.z - radius, 2.0f * radius, 2.0f * radius);
        const Ref<QuadTreeOnceLoadData> item = createNodeDataAction(rect, source->sceneObject(), *this);
        // Set after the factory has run, so the source's id replaces whatever id the factory
        // chose.
        item->id = source->dataID;
        m_Quadtree->Insert(item);
    }
    WriteFile();
    WriteFileEnd();
    // Without an asset there is nothing to read, and the component is left with no tree.
    if (m_QuadTreeData)
    {
        Restart();
    }
}

} // namespace Palomir::SceneSystem::Quadtree
