#pragma once

#include "Base/Callbacks/Event.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnce.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceBuilder.h"

namespace Palomir::SceneSystem::Quadtree
{

class QuadTreeOnceLoadBehaviour;

/// An object to load once: its ground square and its data id. The load behaviour freezes it before it reports it.
class QuadTreeOnceLoadData : public IHasRectOnce
{
    PMR_DESCRIBED;

public:
    explicit QuadTreeOnceLoadData(const Engine::Rect& rect = {}, std::int32_t id = 0) : IHasRectOnce(rect), id(id) {}

    using IHasRectOnce::setIsFreezed;
    void ResetData() override { setIsFreezed(false); }
    /// The same id.
    bool IsSameData(const Ref<IHasRect>& other) const override;

    std::int32_t id = 0; ///< Written to the file as an unsigned integer.
};

/// Streams a map's objects in once: every item that a query finds is frozen and raised with `onTriggerLoad`, so that
/// the game code loads the object behind its id once, until `Restart` unfreezes everything. The tree is baked from the
/// `QuadTreeNodeDataBehaviour` sources below `m_Root` into the data file, and read from the data asset at start.
class QuadTreeOnceLoadBehaviour : public QuadTreeOnceBuilder, public IQuadTreeFileBuilder<QuadTreeOnceLoadData>
{
    PMR_DESCRIBED;

public:
    using Tree = QuadTreeOnce<QuadTreeOnceLoadData>;
    using ItemList = QuadTreeNode<QuadTreeOnceLoadData>::ItemList;
    /// Makes the item of a baking source.
    using CreateQuadTreeNodeDelegate =
        Func<Ref<QuadTreeOnceLoadData>(const Engine::Rect&, const Ref<SceneObject>&, QuadTreeOnceLoadBehaviour&)>;
    /// Makes a tree over a rectangle; nothing uses it.
    using CreateQuadTreeDelegate = Func<Ref<Tree>(const Engine::Rect&)>;

    /// The factory that baking installs when none is set: a new item with the rectangle.
    static Ref<QuadTreeOnceLoadData> Create(const Engine::Rect& rect, const Ref<SceneObject>& source,
                                            QuadTreeOnceLoadBehaviour& builder);

    /// Unfreezes every item, or reads the file when there is no tree yet. Damaged data raises FormatError and leaves
    /// the tree partly filled.
    void Restart();
    /// Leaves an empty tree and a new result list.
    void ResetData();
    /// Restarts, then queries: every item in the box is raised again.
    void ForceQueryTree(Vector3 targetPos, Vector3 targetForward);
    /// Queries the square of side `boxSize` centred `forwardScale` ahead of the target, without restarting and without
    /// moving the query box. Needs the tree, which exists from start on.
    void ForceQueryTree(Vector3 targetPos, Vector3 targetForward, float forwardScale, float boxSize);

    Ref<QuadTreeNode<QuadTreeOnceLoadData>> CreateQuadTreeNode() override;
    Ref<QuadTreeOnceLoadData> ReadFrom(CompactByteBuffer& buffer) override;
    void WriteTo(CompactByteBuffer& buffer, QuadTreeNode<QuadTreeOnceLoadData>& node,
                 const Ref<QuadTreeOnceLoadData>& item) override;

    /// Editor: bakes the sources into the data file, then reads the tree back from the data asset.
    void BakeQuadTree();
    void WriteFileBegin();
    void WriteFile();
    void WriteFileEnd();

    void OnBeforeSceneExport() override {}
    void OnAfterSceneExport() override {}

    const Ref<Tree>& quadtree() const { return m_Quadtree; }
    const ItemList& queryData() const { return m_QueryData; }
    const Engine::Rect& lastQueryRect() const { return m_LastQueryRect; }

    /// Raised once for each item found, already frozen.
    Event<const Ref<QuadTreeOnceLoadData>&> onTriggerLoad;
    CreateQuadTreeNodeDelegate createNodeDataAction;

protected:
    void OnCreated() override {}
    void Start() override;
    void OnQueryTree(const Engine::Rect& queryRect) override;
    void OnQueryTreeDrawGizmos() override;

private:
    Ref<Tree> NewTree() const;

    Ref<Tree> m_Quadtree;
    ItemList m_QueryData;
    Ref<SceneObject> m_Root;
    Engine::Rect m_LastQueryRect;
    ItemList m_RaiseSnapshot; ///< Reused by each query, whose handlers may query again.
};

} // namespace Palomir::SceneSystem::Quadtree
