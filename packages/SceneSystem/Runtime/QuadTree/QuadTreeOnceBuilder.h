#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Rect.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"

namespace Palomir::SceneSystem::Quadtree
{

/// The base of the components that stream a map in once around the player. It watches the follow target of the main
/// map camera and, at most every `m_UpdateTick` seconds and only when the target has moved on the ground plane, builds
/// a query rectangle a little ahead of it and hands it to `OnQueryTree`. The subclass owns the baked reveal-once tree.
///
/// Without a data asset the component disables itself when created and never starts; with `m_SystemEnabled` off it
/// neither reads its file nor queries.
class QuadTreeOnceBuilder : public Behaviour, public TerrainSupport::ITerrainSceneExportListener
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view k_DataFileName = "QuadTreeOnceBuilderData.bytes";

    const std::string& name() const override { return Behaviour::name(); }
    int loadOrder() const override { return 0; }
    bool isOn() const override { return true; }

    /// Finds the follow target of the main map camera; without one it forgets the last target position.
    bool GetQueryTranform();
    /// Centres the query box `m_ForwardScale` ahead of the target along its flattened forward direction, and queries.
    virtual void QueryTree(Vector3 targetPos, Vector3 targetForward);
    /// Where the editor writes the data file of the active scene.
    static std::string GetDataPath();

    const Bounds& queryBounds() const { return m_QueryBounds; }
    Vector3 queryTargetCenter() const { return m_QueryTargetCenter; }
    const Ref<Transform>& queryTranform() const { return m_QueryTranform; }
    float updateTick() const { return m_UpdateTick; }
    float forwardScale() const { return m_ForwardScale; }

protected:
    /// The query rectangle of a target, `forwardScale` ahead along its flattened forward direction.
    static Engine::Rect AheadRect(Vector3 targetPos, Vector3 targetForward, float forwardScale, Vector2 extents,
                                  Vector3* centre = nullptr);

    void Awake() final;
    void Update() override;
    void OnDrawGizmos() override;

    /// Runs when the component is created with its data asset set.
    virtual void OnCreated() = 0;
    virtual void OnQueryTree(const Engine::Rect& queryRect) = 0;
    virtual void OnQueryTreeDrawGizmos() = 0;

    bool m_SystemEnabled = true;
    int m_InvisibleLayer = 0; ///< Given to hidden objects.
    Vector2 m_TreeSize{500.0f, 500.0f};
    Ref<TextAsset> m_QuadTreeData;
    /// Only extents x and z size the query; the centre records the last query centre.
    Bounds m_QueryBounds{{-1000.0f, -1000.0f, -1000.0f}, {20.0f, 20.0f, 20.0f}};
    float m_ForwardScale = 1.0f; ///< World units ahead of the target.
    float m_UpdateTick = 0.05f;  ///< Seconds between two checks of the target.
    bool m_UpdateOnInitTarget = false;
    float m_UpdateTickPass = 0.0f;
    bool m_DrawGizmos = false;
    Vector3 m_QueryTargetCenter;
    Ref<SceneObject> m_DebugQueryCenter;
    Ref<Transform> m_QueryTranform;
};

} // namespace Palomir::SceneSystem::Quadtree
