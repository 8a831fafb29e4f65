#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Core/Runtime/Octree/BoundsOctree.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/CullingGroup.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scenes/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Palomir::SceneSystem::SceneEditor
{

/// What one distance band switches off. The bands themselves are fixed at run time (40, 80 and 120 m); `distance`
/// only describes the band and is not read.
struct SESceneCullLOD
{
    float distance = 0.0f; ///< Metres.
    bool cullAnimator = false;
    bool cullParticleSystem = false;
    bool cullRenderer = false;
};

/// One gathered renderer while a scene is baked, with what it brings along. Any member may be absent.
struct SESceneCullGroup_Editor
{
    Ref<Renderer> renderer;
    Ref<ParticleSystem> particleSystem;
    Ref<Animator> animator;
    Bounds bounds; ///< World box.

    bool operator==(const SESceneCullGroup_Editor&) const = default;
};

/// A cluster of scene content that is switched on and off as a whole, by the distance band of its bounding sphere.
/// Each switch does nothing when its kind is already in the state asked for, and passes over members that no longer
/// exist.
class SESceneCullGroup : public virtual Object
{
    PMR_DESCRIBED;

public:
    SESceneCullGroup();

    bool enabled() const { return m_Enabled; }
    bool firstTimeCull() const { return m_FirstTimeCull; }
    void setFirstTimeCull(bool value) { m_FirstTimeCull = value; }

    void SetRendererEnable(bool enable);
    void SetAnimatorEnable(bool enable);
    /// Plays the particle systems, or stops their emission, without their children.
    void SetParticleSystemEnabled(bool enable);
    /// Applies the state to particle systems, animators and renderers, in that order, and colours the group green
    /// when on and red when off.
    void ForceEnable(bool enable);
    /// `ForceEnable` when the state differs from the group's.
    void SetEnable(bool enable);
    /// Only stores the state.
    void MarkEnable(bool enable);
    /// Switches on what the band keeps and off what it culls; `t` (clamped to [0, 1]) colours the group from yellow
    /// to red.
    void SetLOD(const SESceneCullLOD& lod, float t);

    std::string name; ///< Set by the find lookup and the repair step.
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<ParticleSystem>> particleSystem;
    std::vector<Ref<Animator>> animator;
    Vector4 packedBounds;                        ///< Sphere centre x, y, z and radius.
    Bounds bounds_editor;                        ///< The cluster box that the sphere was made from.
    std::vector<Ref<Renderer>> renderers_editor; ///< Gathering lists, used only while baking.
    std::vector<Ref<ParticleSystem>> particleSystem_editor;
    std::vector<Ref<Animator>> animator_editor;
    Color gizmosColor{0.0f, 1.0f, 0.0f, 1.0f};

private:
    bool m_RenderersEnabled = true;
    bool m_ParticleSystemEnabled = true;
    bool m_AnimatorEnabled = true;
    bool m_Enabled = true;
    bool m_FirstTimeCull = true;
};

/// Switches whole clusters of a scene's content on and off by their distance from the camera. The scene tooling bakes
/// the clusters ahead of time (`InitializeOctree`): it gathers the renderers below `target`, with their animators and
/// particle systems, and clusters them by place with a loose octree. At run time the manager waits for a camera, then
/// hands one sphere per cluster to an engine culling group and switches a cluster on each change of its sphere. With
/// no clusters nothing is culled; without a camera it waits for good.
class SESceneCullGroupManager : public Behaviour
{
    PMR_DESCRIBED;

public:
    using cameraAccessorDelegate = Func<Ref<Camera>()>;

    /// The band limits used at run time, whatever the LOD records say, in metres.
    static constexpr float k_BoundingDistances[] = {40.0f, 80.0f, 120.0f};
    /// The octree each clustering pass starts from.
    static constexpr float k_InitialOctreeSize = 10.0f;
    static constexpr float k_MinOctreeNodeSize = 1.0f;
    static constexpr float k_Looseness = 1.25f;
    /// Passes after the first over what the previous pass left in its trunk.
    static constexpr int k_MaxExtraPasses = 3;

    /// The camera the groups are culled against; game code may set it. Unset, the engine's main camera serves.
    static cameraAccessorDelegate& cameraAccessor();

    /// Reports every member that no longer exists, drops the groups that have none left and names the unnamed ones
    /// by their new index.
    void FixMe();

    /// The bake, run by scene tooling.
    void InitializeOctree();
    /// Installs two bands when there are none: animators off from 40 m, animators and particle systems from 80 m.
    void DefaultCullLOD();
    /// The renderers below `target` and not below `ignore`, with what the manager manages of them.
    std::vector<SESceneCullGroup_Editor> Fetch() const;
    /// One clustering pass. The records become those left in the octree's trunk, which belong to no group yet.
    std::vector<Ref<SESceneCullGroup>> ParseBoundOcttree(std::vector<SESceneCullGroup_Editor>& records);
    std::vector<Ref<SESceneCullGroup>> ParsePointOctree(std::vector<SESceneCullGroup_Editor>& records);
    /// A grid pass of the scene tooling: hands each record, last first, to the first grid group that takes it, and
    /// removes it from the list. See the definition for the rules.
    static void CheckInterSection(const std::vector<Ref<SESceneCullGroup>>& gridBounds,
                                  std::vector<SESceneCullGroup_Editor>& cullGroup_editor, float maxRadius,
                                  bool checkMaxRadius, bool contains, bool encapsulate);

    /// Makes every group with a member on the object the find result, naming it after the object.
    const Ref<SceneObject>& findInput() const { return m_FindInput; }
    void setFindInput(Ref<SceneObject> sceneObject);
    const Ref<SESceneCullGroup>& findResult() const { return m_FindResult; }

    /// The culling group's callback.
    void StateChanged(const CullingGroupEvent& event);

    const std::vector<Ref<SESceneCullGroup>>& groups() const { return m_SESceneCullGroup; }
    const Ref<CullingGroup>& cullingGroup() const { return m_CullingGroup; }
    const Ref<Camera>& targetCamera() const { return m_TargetCamera; }

    std::vector<Ref<SceneObject>> ignore;
    Ref<SceneObject> target;
    bool drawGizmos = false;
    bool cullAnimator = true;
    bool cullParticleSystem = true;
    bool cullRenderer = false;
    float cellSizePass1 = 20.0f;
    float maxRadiusPass1 = 20.0f;
    float cellSizePass2 = 10.0f;
    float maxRadiusPass2 = 40.0f;
    bool UsePointOctree = true;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnDrawGizmos() override;

private:
    Routine SetUpCulling();
    static Ref<Camera> FindCamera();
    /// Clears the kinds the manager does not manage; true when a member is left.
    bool KeepManaged(SESceneCullGroup_Editor& record) const;
    /// A group for every leaf with members, in leaf order.
    template <class Leaves>
    std::vector<Ref<SESceneCullGroup>> GroupLeaves(const Leaves& leaves) const;
    Bounds GatheredBounds(const Ref<Renderer>& renderer) const;

    std::vector<Ref<SESceneCullGroup>> m_SESceneCullGroup;
    std::vector<SESceneCullGroup_Editor> m_UnManagedSceneObjects; ///< Kept in the scene; nothing reads it.
    std::vector<SESceneCullLOD> m_SESceneCullLOD;
    Ref<CullingGroup> m_CullingGroup;
    std::shared_ptr<CullingGroup::Spheres> m_BoundingSpheres; ///< Shared with the culling group.
    Ref<SceneObject> m_FindInput;
    Ref<SESceneCullGroup> m_FindResult;
    Ref<BoundsOctree<SESceneCullGroup_Editor>> m_BoundsOctree;
    Ref<Camera> m_TargetCamera;
};

} // namespace Palomir::SceneSystem::SceneEditor
