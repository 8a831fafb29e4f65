#pragma once

#include "Core/Runtime/TimedActions/DelaySceneObjectSetActiveModule.h"
#include "Engine/Rendering/Renderer.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnce.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceBuilder.h"
#include "Tween/Ease.h"

#include <vector>

namespace Palomir::SceneSystem::Quadtree
{

class QuadTreeOnceVisibleBuilderBehaviour;

/// The tween settings of a reveal.
class QuadTreeOnceBuilderProfile : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    float m_ScaleDuration = 0.5f; ///< Seconds of the scale-up.
    float m_ScaleDelayMax = 0.1f; ///< The scale-up starts after a random delay in [0, this] seconds.
    Ease m_ScaleEase = Ease::OutQuad;
    float m_LocalMoveYStart = -5.0f; ///< The object starts this far from its resting local y.
    float m_LocalMoveYDuration = 0.5f;
    float m_LocalMoveYDelayMax = 0.5f;
    Ease m_LocalMoveYEase = Ease::OutBack;
};

/// A renderer to reveal once, with the look it had when the item was made, to which it returns.
class QuadTreeOnceVisibleData : public IHasRectOnce
{
    PMR_DESCRIBED;

public:
    explicit QuadTreeOnceVisibleData(const Engine::Rect& rect = {}) : IHasRectOnce(rect) {}

    void ResetData() override { setIsFreezed(false); }
    /// The same id.
    bool IsSameData(const Ref<IHasRect>& other) const override;

    /// Once: back to its layer, scaling up and dropping in from below with the builder's current profile, and a dust
    /// effect halfway through the drop.
    void OnCollide(QuadTreeOnceVisibleBuilderBehaviour& builder);
    /// Layer, local scale and local position back to the stored values.
    void Restart();

    std::int32_t id = 0; ///< The renderer's index in the builder's array.
    Ref<SceneObject> targetSceneObject;
    Ref<Transform> targetTransform;
    Vector3 localPosition;
    Vector3 localScale;
    Vector3 position;
    int layer = 0;
};

/// Makes a map's decoration appear around the player as it is explored: every managed renderer is hidden at start
/// (scaled to zero on the invisible layer), and the first query that touches its ground rectangle pops it in with two
/// tweens and a pooled dust effect. The file refers to renderers by their index in `m_TargetRenderers`, which baking
/// fills together with the file.
///
/// Dust effects are scheduled and ended only when a query runs, that is, when the target has moved.
class QuadTreeOnceVisibleBuilderBehaviour : public QuadTreeOnceBuilder,
                                            public IQuadTreeFileBuilder<QuadTreeOnceVisibleData>
{
    PMR_DESCRIBED;

public:
    using Tree = QuadTreeOnce<QuadTreeOnceVisibleData>;
    using ItemList = QuadTreeNode<QuadTreeOnceVisibleData>::ItemList;

    /// The query box becomes `x` wide along world X and `y` deep along world Z.
    void SetQueryBoundsSize(float x, float y, float forwardScale);
    void SetQueryUpdateTick(float f) { m_UpdateTick = f; }
    /// The first profile whose asset has that name becomes current; with none, the current one stays.
    void SwitchQuadTreeOnceBuilderProfile(std::string_view profileName);
    /// While playing: stops the running reveals without completing them, restores every renderer, then reads the file
    /// again, which hides them all and unfreezes everything.
    void Restart();
    /// Whether fewer dust effects than `m_MaxUpdatingCount` are scheduled or playing.
    bool CanSpawn() const;
    void PlayEffect(float delay, Vector3 playPos);
    void OnDespawnDustSceneObject(const Ref<SceneObject>& effect);

    Ref<QuadTreeNode<QuadTreeOnceVisibleData>> CreateQuadTreeNode() override;
    /// Raises RangeError for an id outside the renderer array.
    Ref<QuadTreeOnceVisibleData> ReadFrom(CompactByteBuffer& buffer) override;
    void WriteTo(CompactByteBuffer& buffer, QuadTreeNode<QuadTreeOnceVisibleData>& node,
                 const Ref<QuadTreeOnceVisibleData>& item) override;
    Ref<QuadTreeOnceVisibleData> CreateHasRect(std::int32_t id, float x, float y, float size);
    /// Records the renderer's look, hides it when `initNodeForRendering` is set, and lists the item.
    Ref<QuadTreeOnceVisibleData> Create(const Engine::Rect& rect, const Ref<Renderer>& renderer,
                                        bool initNodeForRendering);

    /// Editor: collects the renderers below the target roots and bakes their ground rectangles into the data file.
    void BakeQuadTree();

    void OnBeforeSceneExport() override {}
    void OnAfterSceneExport() override {}

    const Ref<QuadTreeOnceBuilderProfile>& currentQuadTreeOnceBuilderProfile() const
    {
        return m_CurrentQuadTreeOnceBuilderProfile;
    }
    const Ref<Tree>& quadtree() const { return m_Quadtree; }
    const ItemList& nodeData() const { return m_QuadTreeOnceNodeData; }
    const std::vector<Ref<Renderer>>& targetRenderers() const { return m_TargetRenderers; }
    size_t idleDustEffectCount() const { return m_DustEffectInstancePool.size(); }

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroy() override;
    void OnValidate() override;
    void OnQueryTree(const Engine::Rect& queryRect) override;
    void OnQueryTreeDrawGizmos() override;

private:
    Ref<Tree> NewTree() const;
    void NewItemList();
    void ReadFile();

    std::vector<Ref<Renderer>> m_TargetRenderers;
    std::vector<Ref<SceneObject>> m_TargetRoots;
    Ref<QuadTreeOnceBuilderProfile> m_CurrentQuadTreeOnceBuilderProfile;
    std::vector<Ref<QuadTreeOnceBuilderProfile>> m_QuadTreeOnceBuilderProfile;
    Ref<SceneObject> m_DustEffectTemplate;
    float m_DustEffectDuration = 1.0f; ///< Seconds a dust effect stays active.
    int m_DustEffectInstanceMax = 16;
    int m_MaxUpdatingCount = 32;
    Vector3 m_DustEffectOffset;
    Ref<DelaySceneObjectSetActiveModule> m_DelaySceneObjectSetActive;
    std::vector<Ref<SceneObject>> m_DustEffectInstancePool;
    ItemList m_QuadTreeOnceNodeData;
    Ref<Tree> m_Quadtree;
    ItemList m_QueryQuadTreeNodeData;
};

} // namespace Palomir::SceneSystem::Quadtree
