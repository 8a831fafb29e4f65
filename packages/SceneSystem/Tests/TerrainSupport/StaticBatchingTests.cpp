/*
 * Exercises the rules that decide whether terrain renderers are batched, the groups that merge
 * objects once a map has loaded, and the options that steer cull layers and template grouping. The
 * rule tests build small renderers and look at both the verdict and the reason text that the calls
 * share. The counting tests hand a recording sink to CountMaterial and compare the events in
 * order. The merge tests read the list kept by StaticBatchingUtility, so the order of the merges
 * is checked too. Layer names, TerrainGlobals fields and the batching limits are static, so each
 * is set before the call that depends on it.
 */
#include "Core/Runtime/SceneObjects/IPmrMotionBehaviour.h"
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/StaticBatching.h"
#include "Engine/Scenes/Layers.h"
#include "SceneSystem/Runtime/TerrainSupport/ShadowReceiver.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapOptimizationOption.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainRuntimeStaticBatchingBehavior.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystemBatchingUtils.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using Utils = TerrainSystemBatchingUtils;

// The vertices are all value-initialised, so a mesh differs from another just by its counts. The
// sub-mesh count is set on its own, which lets a test pair it with a fitting or an unfitting
// number of materials. A negative vertexCount would become a huge size in the cast.
Ref<Mesh> MeshOf(int vertexCount, int subMeshCount = 1)
{
    Ref<Mesh> mesh = New<Mesh>();
    mesh->setVertices(std::vector<Vector3>(static_cast<std::size_t>(vertexCount)));
    mesh->subMeshCount = subMeshCount;
    return mesh;
}

// Puts the filter and the renderer on one object and returns the renderer, from which callers
// reach the object and its transform. The material list goes in as given: it may hold null entries
// or differ in length from the sub-mesh count, and some tests depend on that.
Ref<MeshRenderer> MeshObject(std::string name, const Ref<Mesh>& mesh, std::vector<Ref<Material>> materials,
                             const Ref<Transform>& parent = nullptr)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->AddComponent<MeshFilter>()->sharedMesh = mesh;
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->setSharedMaterials(materials);
    return renderer;
}

TEST(TerrainSystemBatchingUtils, JudgesTheRendererKindAndItsMaterials)
{
    // One string goes through all five calls below. In the end it still begins with the first
    // refusal, so a call must append to the reason and not overwrite it. It holds four line breaks
    // for three refusals, so lines can't be read as a count of refused renderers.
    std::string reason;
    const auto material = New<Material>();
    const auto skinned = SceneObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
    skinned->setSharedMaterial(material);
    const auto particles = SceneObject::Create("Sparks")->AddComponent<ParticleSystemRenderer>();
    particles->setSharedMaterial(material);
    EXPECT_FALSE(Utils::CanBatching(skinned, reason));
    EXPECT_FALSE(Utils::CanBatching(particles, reason));
    EXPECT_TRUE(Utils::CanBatching(MeshObject("One", MeshOf(3), {material}), reason));
    EXPECT_TRUE(Utils::CanBatching(MeshObject("Multi", MeshOf(3, 2), {material, material}), reason));
    // One sub-mesh with two materials is refused, while one with one and two with two pass.
    EXPECT_FALSE(Utils::CanBatching(MeshObject("Odd", MeshOf(3), {material, material}), reason));
    EXPECT_THAT(reason, testing::StartsWith("Skin: "));
    EXPECT_EQ(std::count(reason.begin(), reason.end(), '\n'), 4);
}

// No limits are passed here, so the test needs them to stand at 2000 vertices and 8 users when it
// starts. CountMaterial can change both, because they are static. Both edges are probed: 2000
// vertices pass and 2001 fail, 9 users pass and 8 fail.
TEST(TerrainSystemBatchingUtils, WantsAMaterialSharedByMoreThanTheLimitOnASmallEnoughMesh)
{
    std::string reason;
    const auto material = New<Material>();
    const auto small = MeshObject("Small", MeshOf(2000), {material});
    const auto large = MeshObject("Large", MeshOf(2001), {material});
    EXPECT_FALSE(Utils::ShouldBatching(material, small, 8, reason));
    EXPECT_TRUE(Utils::ShouldBatching(material, small, 9, reason));
    EXPECT_FALSE(Utils::ShouldBatching(material, large, 9, reason));
    // A count of one is below the limit as well, but it has its own wording in the reason, which
    // the next check looks for.
    EXPECT_FALSE(Utils::ShouldBatching(material, small, 1, reason));
    EXPECT_THAT(reason, testing::HasSubstr("single user"));

    // Instancing turns the case that passed with 9 users into a refusal. A negative scale on one
    // axis mirrors the object, and that brings the same material and count back to being accepted.
    material->enableInstancing = true;
    EXPECT_FALSE(Utils::ShouldBatching(material, small, 9, reason));
    small->transform()->setLocalScale({1.0f, -1.0f, 1.0f});
    EXPECT_TRUE(Utils::ShouldBatching(material, small, 9, reason));
}

TEST(TerrainSystemBatchingUtils, LeavesOutGroupedOptedOutTerrainAndMirroredNormalMappedRenderers)
{
    std::string reason;
    const auto plain = New<Material>();
    const auto bumped = New<Material>();
    // Setting this property is what makes the second material count as normal mapped; nothing else
    // sets it apart from the plain one.
    bumped->SetFloat("_BumpMap", 1.0f);
    const auto mirrored = MeshObject("Mirrored", MeshOf(3), {plain});
    mirrored->transform()->setLocalScale({-1.0f, 1.0f, 1.0f});
    // The answer depends on the material as well as the scale. The object has an x scale of -1
    // throughout, yet the result is false with the plain material and turns true once the bumped
    // one is assigned.
    EXPECT_FALSE(Utils::IsNegtiveScale(mirrored));
    EXPECT_TRUE(Utils::ShouldBatching(mirrored, reason));
    mirrored->setSharedMaterial(bumped);
    EXPECT_TRUE(Utils::IsNegtiveScale(mirrored));
    EXPECT_FALSE(Utils::ShouldBatching(mirrored, reason));

    const auto optedOut = SceneObject::Create("Option")->AddComponent<TerrainMapOptimizationOption>();
    optedOut->disableAutoStaticBatching = true;
    EXPECT_FALSE(Utils::ShouldBatching(MeshObject("Below", MeshOf(3), {plain}, optedOut->transform()), reason));
    // Serves as the control: an option component that keeps its default flag does not stop
    // batching, so the refusal above comes from disableAutoStaticBatching and not from the mere
    // presence of the option.
    const auto kept = SceneObject::Create("Kept")->AddComponent<TerrainMapOptimizationOption>();
    EXPECT_TRUE(Utils::ShouldBatching(MeshObject("Below", MeshOf(3), {plain}, kept->transform()), reason));
    // The component sits on the parent and not on the renderer's own object, so the check has to
    // look up the hierarchy. The config below is tested in the same way.
    const auto group = SceneObject::Create("Group")->AddComponent<TerrainRuntimeStaticBatchingBehaviorGroup>();
    EXPECT_FALSE(Utils::ShouldBatching(MeshObject("Grouped", MeshOf(3), {plain}, group->transform()), reason));
    const auto config = SceneObject::Create("Config")->AddComponent<TerrainRuntimeStaticBatchingConfig>();
    EXPECT_FALSE(Utils::ShouldBatching(MeshObject("Configured", MeshOf(3), {plain}, config->transform()), reason));

    // The rule knows the terrain layer by its name, so the name must be registered before the
    // check. The index 12 has no weight of its own, but it must match the one given to setLayer.
    Layers::SetName(12, "SCENE_TERRAIN");
    const auto ground = MeshObject("Ground", MeshOf(3), {plain});
    ground->sceneObject()->setLayer(12);
    EXPECT_FALSE(Utils::ShouldBatching(ground, reason));
}

// Flattens each callback into one string, so that a single comparison covers the order of the
// calls, their arguments and the begin and end marks around them. The reason is left untouched.
class RecordingCount : public Utils::IMaterialCounting
{
public:
    void OnMaterialCountBegin() override { events.push_back("begin"); }
    void OnMaterialCount(const Ref<Material>& material, const Ref<Renderer>& renderer, int count, int rendererCount,
                         std::string& reason) override
    {
        // The form is renderer:material:count/rendererCount, so "a:rock:2/2" means that two
        // counted renderers use rock out of two in total.
        events.push_back(Format("{0}:{1}:{2}/{3}", renderer->name(), material->name(), count, rendererCount));
    }
    void OnMaterialCountEnd() override { events.push_back("end"); }

    std::vector<std::string> events;
};

// Rock is used by a, b and the inactive object, but its count is 2 and the renderer total is 2, so
// the inactive one is in neither number. The instanced tree is still reported, with a count of 0.
// The null slot of a yields no event.
TEST(TerrainSystemBatchingUtils, CountsMaterialsOfActiveRenderersButNotInstancedOnes)
{
    const auto root = SceneObject::Create("Root");
    const auto rock = New<Material>();
    rock->setName("rock");
    const auto tree = New<Material>();
    tree->setName("tree");
    tree->enableInstancing = true;
    MeshObject("a", MeshOf(3), {rock, nullptr}, root->transform());
    MeshObject("b", MeshOf(3), {rock, tree}, root->transform());
    MeshObject("hidden", MeshOf(3), {rock}, root->transform())->sceneObject()->SetActive(false);
    const Ref<RecordingCount> counting = New<RecordingCount>();

    // The last two arguments outlive the call: they are stored in the static limits, as the checks
    // at the end show.
    Utils::CountMaterial(root->transform(), *counting, 500, 4);

    EXPECT_THAT(counting->events, ElementsAre("begin", "a:rock:2/2", "b:rock:2/2", "b:tree:0/2", "end"));
    EXPECT_EQ(Utils::maxVertexCount, 500);
    EXPECT_EQ(Utils::maxMaterialRefCount, 4);
}

/// A sink that, when first told of a material, gives that renderer other materials and destroys another renderer.
class MeddlingCount : public RecordingCount
{
public:
    void OnMaterialCount(const Ref<Material>& material, const Ref<Renderer>& renderer, int count, int rendererCount,
                         std::string& reason) override
    {
        // The event is recorded before anything is changed, so it shows the state in which the
        // sink was called.
        RecordingCount::OnMaterialCount(material, renderer, count, rendererCount, reason);
        if (victim)
        {
            // Sixteen entries replace a list of two, so the renderer's own storage may well move.
            // A walk that kept a reference or iterator into that list could not go on; it needs
            // its own copy of the materials.
            renderer->setSharedMaterials(std::vector<Ref<Material>>(16, material));
            DestroyImmediate(victim);
            // Clearing the victim limits the change to the first callback; later ones just record.
            victim = nullptr;
        }
    }

    Ref<Renderer> victim;
};

// The sink acts during "a:rock". The walk still reports "a:moss" from the old list of a, passes
// over the destroyed b and goes on to c. The numbers stay at 2/3 because they were taken before
// the first callback, when b was alive: rock on a and b, moss on a and c, three renderers.
TEST(TerrainSystemBatchingUtils, CountsOnWhenTheSinkChangesMaterialsOrDestroysARenderer)
{
    const LogCapture log;
    const auto root = SceneObject::Create("Root");
    const auto rock = New<Material>();
    rock->setName("rock");
    const auto moss = New<Material>();
    moss->setName("moss");
    MeshObject("a", MeshOf(3), {rock, moss}, root->transform());
    const auto doomed = MeshObject("b", MeshOf(3), {rock}, root->transform());
    MeshObject("c", MeshOf(3), {moss}, root->transform());
    const Ref<MeddlingCount> counting = New<MeddlingCount>();
    counting->victim = doomed;

    Utils::CountMaterial(root->transform(), *counting);

    EXPECT_THAT(counting->events, ElementsAre("begin", "a:rock:2/3", "a:moss:2/3", "c:moss:2/3", "end"));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// The merges are read back in order: one for each child in sibling order, then one with the group
// itself as root over its whole hierarchy. The flag is switched off between the two requests, so
// the last merge takes the other path.
TEST(TerrainRuntimeStaticBatchingBehaviorGroup, MergesWholeOrChildByChildWhenTheMapHasLoaded)
{
    const auto group = SceneObject::Create("Group")->AddComponent<TerrainRuntimeStaticBatchingBehaviorGroup>();
    const auto first = SceneObject::Create("First", group->transform());
    const auto second = SceneObject::Create("Second", group->transform());
    group->OnAfterSceneLoaded(true);
    group->combineInMaterialGroup = false;
    group->Combine();

    const auto& calls = StaticBatchingUtility::calls();
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0].root, first);
    EXPECT_EQ(calls[1].root, second);
    EXPECT_EQ(calls[2].root, group->sceneObject());
    EXPECT_TRUE(calls[2].isWholeHierarchy);
    EXPECT_EQ(group->loadOrder(), 1000);

    const auto made = SceneObject::Create("Batch");
    // The null entry checks that Cleanup gets past an empty slot. A Ref to a destroyed object
    // compares equal to nullptr, which is how made and marker are tested below, although both are
    // const and were never reassigned.
    group->batchingRootSceneObjects = {made, nullptr};
    const auto marker = first->AddComponent<TerrainRuntimeStaticBatchingBehavior>();
    group->Cleanup();
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(marker, nullptr);
    EXPECT_THAT(group->batchingRootSceneObjects, testing::IsEmpty());
}

/// When destroyed, hands its group further batching roots, as a build tool's hook might.
class RootAdder : public Behaviour
{
public:
    // Held weakly, so that the adder does not keep alive the group that is cleaning it up.
    Weak<TerrainRuntimeStaticBatchingBehaviorGroup> group;
    // Points at a vector owned by the test, which must outlive this object. It has to be set
    // before the object is destroyed, since OnDestroy uses it without a check.
    std::vector<Ref<SceneObject>>* added = nullptr;

protected:
    void OnDestroy() override
    {
        // The group has to be alive at this point, which holds when the destruction comes from the
        // group's own Cleanup.
        const Ref<TerrainRuntimeStaticBatchingBehaviorGroup> owner = group.Lock();
        // Far more entries than the list held at first, so it has to grow while Cleanup is still
        // working through it.
        for (int i = 0; i < 64; ++i)
        {
            added->push_back(SceneObject::Create("Added"));
            owner->batchingRootSceneObjects.push_back(added->back());
        }
    }
};

// Cleanup has to handle a list that changes under it: destroying the one root appends 64 more, and
// those must be gone too when the call returns. The batched child keeps its object and loses just
// its behaviour.
TEST(TerrainRuntimeStaticBatchingBehaviorGroup, CleansUpItsBatchingRootsAndTheRootsTheirHooksAdd)
{
    const auto group = SceneObject::Create("Group")->AddComponent<TerrainRuntimeStaticBatchingBehaviorGroup>();
    const auto batched = SceneObject::Create("Batched", group->transform());
    const auto behaviour = batched->AddComponent<TerrainRuntimeStaticBatchingBehavior>();
    const auto root = SceneObject::Create("Root");
    std::vector<Ref<SceneObject>> added;
    const auto adder = root->AddComponent<RootAdder>();
    adder->group = group;
    adder->added = &added;
    group->batchingRootSceneObjects = {root};
    // Asks for the spare capacity to be dropped, so that the first root added by the hook is
    // likely to move the list's storage. An iterator or reference held across the destruction
    // would then be invalid.
    group->batchingRootSceneObjects.shrink_to_fit();

    group->Cleanup();

    EXPECT_FALSE(behaviour);
    EXPECT_TRUE(batched);
    EXPECT_FALSE(root);
    ASSERT_EQ(added.size(), 64U);
    EXPECT_FALSE(added.front());
    EXPECT_FALSE(added.back());
    EXPECT_TRUE(group->batchingRootSceneObjects.empty());
}

// The four merges come from three requests. The first gives one per config, the second gives a
// single one after the field is set, and the direct call on b gives the last, with b as its own
// root.
TEST(TerrainRuntimeStaticBatchingConfigGroup, MergesEachConfigOrAllTheirRendererObjectsUnderTheGroup)
{
    const auto group = AddAsleep<TerrainRuntimeStaticBatchingConfigGroup>("Configs");
    group->sceneObject()->SetActive(true);
    const auto material = New<Material>();
    const auto a = SceneObject::Create("A", group->transform())->AddComponent<TerrainRuntimeStaticBatchingConfig>();
    const auto b = SceneObject::Create("B", group->transform())->AddComponent<TerrainRuntimeStaticBatchingConfig>();
    const auto rockA = MeshObject("rockA", MeshOf(3), {material}, a->transform());
    const auto rockB = MeshObject("rockB", MeshOf(3), {material}, b->transform());

    group->OnAfterSceneLoaded(true);
    SetField(group, "m_CombineInOneRoot", true);
    group->OnAfterSceneLoaded(true);
    b->OnAfterSceneLoadedFromGroup(true);

    const auto& calls = StaticBatchingUtility::calls();
    ASSERT_EQ(calls.size(), 4U);
    EXPECT_EQ(calls[0].root, a->sceneObject());
    EXPECT_EQ(calls[1].root, b->sceneObject());
    EXPECT_FALSE(calls[2].isWholeHierarchy);
    EXPECT_EQ(calls[2].root, group->sceneObject());
    // The single merge names the renderer objects and not the configs that hold them, in the order
    // of the configs.
    EXPECT_THAT(calls[2].sceneObjects, ElementsAre(rockA->sceneObject(), rockB->sceneObject()));
    EXPECT_EQ(calls[3].root, b->sceneObject());
    EXPECT_EQ(b->target(), b->sceneObject());
}

TEST(TerrainMapOptimizationOption, MovesRenderersButParticlesToTheDistanceCullLayer)
{
    // Ties the LOD2 cull type to layer 9, the number that the checks on the rock expect. It must
    // be set before any layer is applied.
    TerrainGlobals::distanceCull_Dst2 = 9;
    const auto option = SceneObject::Create("Option")->AddComponent<TerrainMapOptimizationOption>();
    const auto rock = MeshObject("Rock", MeshOf(3), {New<Material>()}, option->transform());
    const auto sparks = SceneObject::Create("Sparks", option->transform())->AddComponent<ParticleSystemRenderer>();
    sparks->sceneObject()->setLayer(3);
    option->distanceCullType = DistanceCullType::LOD2;

    EXPECT_EQ(TerrainMapOptimizationOptionUtils::GetDistanceCullType(rock), DistanceCullType::LOD2);
    // ApplyDistanceCullLayer has not been called by the test yet, so the assignment or the query
    // above must already have moved the rock. The particle object stays on its layer 3.
    EXPECT_EQ(rock->sceneObject()->layer(), 9);
    EXPECT_EQ(sparks->sceneObject()->layer(), 3);
    // The reserved type leaves the layer as it was, here 9, whereas Default puts the object back
    // on layer 0.
    option->distanceCullType = DistanceCullType::Reserve_1;
    option->ApplyDistanceCullLayer();
    EXPECT_EQ(rock->sceneObject()->layer(), 9);
    option->distanceCullType = DistanceCullType::Default;
    option->ApplyDistanceCullLayer();
    EXPECT_EQ(rock->sceneObject()->layer(), 0);
    EXPECT_EQ(TerrainMapOptimizationOptionUtils::GetDistanceCullType(SceneObject::Create("Free")->transform()),
              DistanceCullType::Automatic);
}

// Has no code of its own: the grouping check reacts to the interface type alone.
class IgnoredGroup : public Behaviour, public TerrainIgnoreTemplateGroup
{
};

// The checks go step by step so that each change shows its own effect. A plain option does not
// forbid grouping. The receiver affects what lies below it and not the sibling child, and the
// marker on the option's object then changes the answer for that child.
TEST(TerrainMapOptimizationOptionUtils, AnswersGroupingQuestionsFromTheNearestOption)
{
    const auto free = SceneObject::Create("Free")->transform();
    EXPECT_FALSE(TerrainMapOptimizationOptionUtils::IsDontGroupWithTemplate(free));
    const auto option = SceneObject::Create("Option")->AddComponent<TerrainMapOptimizationOption>();
    const auto child = SceneObject::Create("Child", option->transform())->transform();
    EXPECT_FALSE(TerrainMapOptimizationOptionUtils::IsDontGroupWithTemplate(child));
    const auto shadowed = SceneObject::Create("Shadowed", option->transform());
    shadowed->AddComponent<SceneRender::ShadowReceiver>();
    const auto belowReceiver = SceneObject::Create("BelowReceiver", shadowed->transform())->transform();
    EXPECT_TRUE(TerrainMapOptimizationOptionUtils::IsDontGroupWithTemplate(belowReceiver));
    EXPECT_FALSE(TerrainMapOptimizationOptionUtils::IsDontGroupWithTemplate(child));
    option->sceneObject()->AddComponent<IgnoredGroup>();
    EXPECT_TRUE(TerrainMapOptimizationOptionUtils::IsDontGroupWithTemplate(child));

    TerrainGlobals::backgroundLayer = 7;
    EXPECT_FALSE(TerrainMapOptimizationOptionUtils::IsDontCullGroup(child));
    option->dontCullGroup = true;
    EXPECT_TRUE(TerrainMapOptimizationOptionUtils::IsDontCullGroup(child));
    // This object has no option above it, so being on the background layer is enough to give the
    // answer.
    free->sceneObject()->setLayer(7);
    EXPECT_TRUE(TerrainMapOptimizationOptionUtils::IsDontCullGroup(free));
}

// Carries the motion interface and nothing else, so any effect comes from its type.
class MovingPart : public Behaviour, public IPmrMotionBehaviour
{
};

// The wheel has no motion component itself; its answer changes when one is added to its parent.
// The option above the mover keeps its answer, so the search goes up the hierarchy and not down.
TEST(TerrainMapOptimizationOptionUtils, KeepsWhatMovesByItselfOutOfTemplateGroups)
{
    const auto option = SceneObject::Create("Option")->AddComponent<TerrainMapOptimizationOption>();
    const auto mover = SceneObject::Create("Mover", option->transform());
    const auto wheel = SceneObject::Create("Wheel", mover->transform())->transform();
    EXPECT_FALSE(TerrainMapOptimizationOptionUtils::IsDontGroupWithTemplate(wheel));
    mover->AddComponent<MovingPart>();
    EXPECT_TRUE(TerrainMapOptimizationOptionUtils::IsDontGroupWithTemplate(wheel));
    EXPECT_FALSE(TerrainMapOptimizationOptionUtils::IsDontGroupWithTemplate(option->transform()));
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
