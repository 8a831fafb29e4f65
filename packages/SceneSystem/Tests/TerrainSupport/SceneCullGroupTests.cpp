/*
 * Checks that distance culling switches groups of animators, particle systems and renderers, and
 * that such groups are baked correctly from a scene. The runtime tests build content, wrap it in
 * SESceneCullGroup objects and give these to a manager, which reacts either to a camera through
 * its CullingGroup or to StateChanged events sent by hand. The baking tests start from a root
 * object instead and inspect the groups that InitializeOctree or CheckInterSection produces.
 * Groups and spheres are matched by index, which is why the last test also sends an event for an
 * index that has been dropped.
 */
#include "Engine/Objects/EngineObject.h"
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "SceneSystem/Runtime/TerrainSupport/SESceneCullGroupManager.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::SceneEditor::Tests
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// One piece of content: an animated model, a particle effect, or both on one object.
struct Content
{
    // The animator and the particle system are null when Add was not asked for them. StateOf reads
    // both without a check, so it suits only content made with both flags set.
    Ref<SceneObject> object;
    Ref<Animator> animator;
    Ref<ParticleSystem> particles;
};

Content Add(Vector3 position, bool animated, bool effect, const Ref<Transform>& parent = nullptr,
            Vector3 size = Vector3::one * 0.5f)
{
    Content content{SceneObject::Create("Content", parent), nullptr, nullptr};
    content.object->transform()->setPosition(position);
    if (animated)
    {
        const Ref<Mesh> mesh = New<Mesh>();
        // Two opposite corners are enough to give the mesh a box of exactly the requested size
        // around its origin, which is what the octree tests measure.
        mesh->setVertices({size * -0.5f, size * 0.5f});
        content.object->AddComponent<MeshFilter>()->sharedMesh = mesh;
        content.object->AddComponent<MeshRenderer>();
        content.animator = content.object->AddComponent<Animator>();
    }
    if (effect)
    {
        content.particles = content.object->AddComponent<ParticleSystem>();
        content.object->AddComponent<ParticleSystemRenderer>();
    }
    return content;
}

Ref<SESceneCullGroup> GroupOf(const Content& content, Vector4 packedBounds)
{
    const auto group = New<SESceneCullGroup>();
    // Each list gets one entry even if the content lacks that part, so a group can hold a null
    // member.
    group->animator = {content.animator};
    group->particleSystem = {content.particles};
    // The first three numbers are the centre of the sphere and the fourth is its radius.
    group->packedBounds = packedBounds;
    return group;
}

Ref<SESceneCullGroupManager> Manager(std::vector<Ref<SESceneCullGroup>> groups, std::vector<SESceneCullLOD> lods = {})
{
    const auto manager = SceneObject::Create("SceneCull")->AddComponent<SESceneCullGroupManager>();
    // The fields are filled after the component was added but before a frame is stepped, so the
    // manager sees them when it first updates.
    SetField(manager, "m_SESceneCullGroup", groups);
    SetField(manager, "m_SESceneCullLOD", lods);
    return manager;
}

std::vector<SESceneCullLOD> DefaultLods()
{
    // Each record has a distance and then three flags that cull animators, particle systems and
    // renderers. From 40 on the animators stop, and from 80 on the particles stop too.
    return {{40, true, false, false}, {80, true, true, false}};
}

std::string StateOf(const Content& content)
{
    // "AP" means both are running, and "-P" that the animator is off while the particles play.
    return std::string(content.animator->enabled() ? "A" : "-") + (content.particles->isPlaying() ? "P" : "-");
}

TEST(SESceneCullGroupManager, WaitsForACameraThenSwitchesEachGroupByItsBand)
{
    std::vector<Content> content;
    std::vector<Ref<SESceneCullGroup>> groups;
    for (const float z : {10.0f, 50.0f, 90.0f, 130.0f})
    {
        content.push_back(Add({0, 0, z}, true, true));
        content.back().particles->Play();
        groups.push_back(GroupOf(content.back(), {0, 0, z, 1}));
    }
    const auto manager = Manager(groups, DefaultLods());
    StepFrames(3);
    EXPECT_EQ(manager->cullingGroup(), nullptr) << "no camera yet";

    const Ref<SceneObject> cameraObject = SceneObject::Create("Camera");
    const Ref<Camera> camera = cameraObject->AddComponent<Camera>();
    // The explicit return type makes the lambda hand out a reference to its captured Ref; with a
    // deduced type it would return a copy by value.
    SESceneCullGroupManager::cameraAccessor() = [camera]() -> const Ref<Camera>& { return camera; };
    StepFrames(2);
    // The accessor is static and would carry this camera into later tests. The manager has already
    // taken its target camera, so clearing it here does not stop the culling.
    SESceneCullGroupManager::cameraAccessor() = nullptr;
    ASSERT_NE(manager->cullingGroup(), nullptr);
    EXPECT_EQ(manager->targetCamera(), camera);
    // The camera is at the origin, so z is the distance: 10 is in band 0, 50 is past 40 and loses
    // its animator, and 90 is past 80 and loses both. At 130 the group as a whole is off, which
    // the enabled() checks below tell apart from the group at 90, whose members are off while it
    // still counts as enabled.
    EXPECT_THAT((std::vector{StateOf(content[0]), StateOf(content[1]), StateOf(content[2]), StateOf(content[3])}),
                ElementsAre("AP", "-P", "--", "--"));
    EXPECT_TRUE(groups[2]->enabled());
    EXPECT_FALSE(groups[3]->enabled());
    EXPECT_FALSE(groups[0]->firstTimeCull());

    // Close to the far group: in band 0 it is switched fully on again.
    cameraObject->transform()->setPosition({0, 0, 100});
    StepFrame();
    EXPECT_EQ(StateOf(content[3]), "AP");
    EXPECT_TRUE(groups[3]->enabled());

    EXPECT_FALSE(groups[2]->enabled()) << "now behind the camera";

    // Turned round: a group that was already off when it left the view is not touched, and one that comes back into
    // view in band 0 is switched fully on.
    groups[3]->ForceEnable(false);
    // Blue is a marker. Switching a group writes its own colour, such as red for off, so blue
    // survives only if the group was left alone.
    groups[3]->gizmosColor = Color(0, 0, 1, 1);
    cameraObject->transform()->LookAt({0, 0, 0});
    StepFrame();
    EXPECT_EQ(groups[3]->gizmosColor, Color(0, 0, 1, 1));
    // Seen from z = 100 the distances are now 90, 50 and 10, so the first three groups show the
    // states of the far, middle and near bands in reverse.
    EXPECT_THAT((std::vector{StateOf(content[0]), StateOf(content[1]), StateOf(content[2])}),
                ElementsAre("--", "-P", "AP"));

    // A Ref of its own keeps the culling group reachable after the manager is destroyed, so that
    // its disposal can be checked.
    const Ref<CullingGroup> group = manager->cullingGroup();
    DestroyImmediate(manager->sceneObject());
    EXPECT_TRUE(group->isDisposed());
}

TEST(SESceneCullGroupManager, AppliesTheLastRecordBeyondTheBandsWhenThereAreThree)
{
    const Content content = Add({}, true, true);
    const auto group = GroupOf(content, {});
    const auto manager =
        Manager({group}, {{40, true, false, false}, {80, false, true, false}, {120, true, true, true}});
    group->renderers = {content.object->GetComponent<MeshRenderer>()};

    // The last two numbers are the band the sphere is in now and the one it was in before. Band 3
    // uses the third record, since band 0 has none and band n takes record n - 1.
    manager->StateChanged({0, true, true, 3, 2});
    EXPECT_EQ(StateOf(content), "--");
    EXPECT_TRUE(group->enabled());
    EXPECT_FALSE(group->renderers[0]->enabled()) << "the third record culls renderers";
    EXPECT_EQ(group->gizmosColor, Color(1, 0, 0, 1));

    manager->StateChanged({0, true, true, 2, 3});
    EXPECT_EQ(StateOf(content), "A-");
    EXPECT_TRUE(group->renderers[0]->enabled());
    // The colour runs from yellow to red with the band: band 3 of 3 has no green left, and band 2
    // keeps a third of yellow's, about 0.307.
    EXPECT_FLOAT_EQ(group->gizmosColor.g, 0.92156863f / 3.0f);

    // Without records every band beyond 0 switches the group off.
    const auto bare = Manager({group});
    bare->StateChanged({0, true, true, 1, 0});
    EXPECT_FALSE(group->enabled());
    EXPECT_EQ(StateOf(content), "--");
}

TEST(SESceneCullGroup, SwitchesSkipUnchangedStatesAndMembersThatAreGone)
{
    const Content kept = Add({}, true, true);
    const Content gone = Add({}, true, true);
    const auto group = New<SESceneCullGroup>();
    // The member that will be destroyed comes first, so the switch has to get past it to reach the
    // live one.
    group->animator = {gone.animator, kept.animator};
    group->particleSystem = {gone.particles, kept.particles};
    DestroyImmediate(gone.object);

    group->SetEnable(true);
    EXPECT_EQ(group->gizmosColor, Color(0, 1, 0, 1)) << "already on: nothing happens";
    group->SetEnable(false);
    EXPECT_EQ(StateOf(kept), "--");
    EXPECT_EQ(group->gizmosColor, Color(1, 0, 0, 1));
    kept.animator->setEnabled(true);
    group->SetAnimatorEnable(false);
    EXPECT_TRUE(kept.animator->enabled()) << "the group's state already says off";
    // MarkEnable changes only the group's flag and leaves the members as they are. SetLOD, with no
    // cull flag set, is what starts the particles again below.
    group->MarkEnable(true);
    EXPECT_TRUE(group->enabled());
    EXPECT_TRUE(kept.particles->isStopped());
    group->SetLOD({0, false, false, false}, -1);
    EXPECT_EQ(StateOf(kept), "AP");
    EXPECT_EQ(group->gizmosColor, Color(1, 0.92156863f, 0.015686275f, 1));
}

TEST(SESceneCullGroupManager, BakesAGroupForEachOccupiedLeafOfThePointOctree)
{
    const Ref<SceneObject> root = SceneObject::Create("Map");
    const Ref<SceneObject> ignored = SceneObject::Create("Ignored", root->transform());
    std::vector<Content> near;
    for (int i = 0; i < 4; ++i)
    {
        near.push_back(Add({2.0f + 0.1f * static_cast<float>(i), 2, 2}, true, false, root->transform()));
    }
    const Content effect = Add({2, 2.5f, 2}, false, true, root->transform());
    for (int i = 0; i < 4; ++i)
    {
        Add({-2.0f - 0.1f * static_cast<float>(i), -2, -2}, true, false, root->transform());
    }
    Add({3, 3, 3}, true, true, ignored->transform());
    const Content still = Add({1, 1, 1}, false, false, root->transform());
    still.object->AddComponent<MeshRenderer>();
    const auto manager = Manager({});
    manager->target = root;
    manager->ignore = {ignored};
    LogCapture log;

    manager->InitializeOctree();
    // Four animated objects on each side and one effect make 9. The object under "Ignored" and the
    // plain renderer are left out.
    EXPECT_THAT(log.errors(), ElementsAre("0 / 9")) << "a plain renderer without an animator is not gathered";
    ASSERT_EQ(manager->groups().size(), 2u);
    std::vector<Vector4> spheres;
    for (const Ref<SESceneCullGroup>& group : manager->groups())
    {
        spheres.push_back(group->packedBounds);
        EXPECT_TRUE(group->renderers.empty()) << "renderers are not managed by default";
        EXPECT_FLOAT_EQ(group->bounds_editor.size().x, 5.0f);
    }
    // Each leaf is a cube with side 5 centred 2.5 from the origin on each axis, and the radius is
    // half the side, 2.5. The order of the leaves is not relied on here or in the next line.
    EXPECT_THAT(spheres, UnorderedElementsAre(Vector4(2.5f, 2.5f, 2.5f, 2.5f), Vector4(-2.5f, -2.5f, -2.5f, 2.5f)));
    const Ref<SESceneCullGroup> upper = spheres[0].x > 0 ? manager->groups()[0] : manager->groups()[1];
    EXPECT_EQ(upper->animator.size(), 4u);
    EXPECT_THAT(upper->particleSystem, ElementsAre(effect.particles));
    EXPECT_TRUE(effect.particles->isPaused()) << "simulated for 0 s to read its bounds";
    // The manager was created without records, and baking filled in two.
    EXPECT_EQ(GetField<std::vector<SESceneCullLOD>>(manager, "m_SESceneCullLOD").size(), 2u);

    // The search goes from a content object back to the group that holds it.
    manager->setFindInput(near[2].object);
    EXPECT_EQ(manager->findResult(), upper);
    EXPECT_EQ(upper->name, "Content");
}

TEST(SESceneCullGroupManager, ClustersAStraddlingObjectAgainInTheBoundsOctreesSecondPass)
{
    const Ref<SceneObject> root = SceneObject::Create("Map");
    for (int i = 0; i < 8; ++i)
    {
        Add({2.0f + 0.1f * static_cast<float>(i), 2, 2}, true, false, root->transform());
    }
    // Its box reaches from -4 to 4. The loose child cube around 2.5 covers only -0.625 to 5.625,
    // so the object fits no child and is left for the second pass.
    const Content big = Add({}, true, false, root->transform(), Vector3::one * 8.0f);
    // The object already has a collider before baking, so the count of 1 at the end shows that the
    // temporary one was removed and this one was kept.
    big.object->AddComponent<MeshCollider>()->sharedMesh = big.object->GetComponent<MeshFilter>()->sharedMesh;
    const auto manager = Manager({});
    manager->target = root;
    manager->cullRenderer = true;
    manager->UsePointOctree = false;
    LogCapture log;

    manager->InitializeOctree();
    EXPECT_THAT(log.errors(), ElementsAre("9 / 9"));
    ASSERT_EQ(manager->groups().size(), 2u);
    // Cubes are enlarged by a quarter: a child of side 5 gives 5 * 1.25 / 2 = 3.125, and the root
    // of side 10 gives 6.25 for the big object.
    EXPECT_EQ(manager->groups()[0]->packedBounds, Vector4(2.5f, 2.5f, 2.5f, 3.125f)) << "the loose child cube";
    EXPECT_EQ(manager->groups()[0]->renderers.size(), 8u);
    EXPECT_EQ(manager->groups()[1]->packedBounds, Vector4(0, 0, 0, 6.25f));
    EXPECT_THAT(manager->groups()[1]->animator, ElementsAre(big.animator));
    EXPECT_EQ(big.object->GetComponents<MeshCollider>().size(), 1u) << "the temporary collider is gone again";
}

TEST(SESceneCullGroupManager, CheckInterSectionHandsEachRecordToOneGridGroup)
{
    const Content a = Add({}, true, false);
    const Content b = Add({}, true, false);
    const Content huge = Add({}, true, false);
    std::vector<SESceneCullGroup_Editor> records{
        {nullptr, nullptr, a.animator, Bounds({1, 1, 1}, Vector3::one)},
        {nullptr, nullptr, b.animator, Bounds({4.5f, 0, 0}, Vector3::one)},
        {nullptr, nullptr, huge.animator, Bounds({0, 0, 0}, Vector3::one * 100)},
    };
    const auto first = New<SESceneCullGroup>();
    first->bounds_editor = Bounds({0, 0, 0}, Vector3::one * 8);
    const auto second = New<SESceneCullGroup>();
    second->bounds_editor = Bounds({0, 0, 0}, Vector3::one * 8);

    // CheckInterSection removes the records it hands out, so it works on a copy. Both groups cover
    // the same box, yet a record goes to the first that accepts it and not to both.
    auto containing = records;
    SESceneCullGroupManager::CheckInterSection({first, second}, containing, 20, true, true, false);
    EXPECT_THAT(first->animator_editor, ElementsAre(a.animator)) << "b's centre lies outside, huge is too big";
    EXPECT_EQ(containing.size(), 2u);
    // With these flags touching boxes are enough: b spans 4 to 5 on x and meets the edge of the
    // group at 4. The size limit no longer applies either, and the group's box grows from 8 to 100
    // to take in huge.
    SESceneCullGroupManager::CheckInterSection({second}, containing, 20, false, false, true);
    EXPECT_THAT(second->animator_editor, ElementsAre(huge.animator, b.animator)) << "visited last first";
    EXPECT_TRUE(containing.empty());
    EXPECT_FLOAT_EQ(second->bounds_editor.size().x, 100.0f);
}

TEST(SESceneCullGroupManager, FixMeReportsWhatIsGoneAndDropsEmptyGroups)
{
    const Content live = Add({}, true, true);
    const Content dead = Add({}, true, true);
    const auto mixed = New<SESceneCullGroup>();
    mixed->animator = {dead.animator, live.animator};
    const auto empty = New<SESceneCullGroup>();
    empty->animator = {dead.animator};
    empty->renderers = {dead.object->GetComponent<MeshRenderer>()};
    const auto named = GroupOf(live, {});
    named->name = "Fountain";
    const auto manager = Manager({mixed, empty, named});
    // Done after the groups are filled, so their lists hold references to destroyed components
    // rather than nulls.
    DestroyImmediate(dead.object);
    LogCapture log;

    manager->FixMe();
    // The number in each message is the group's index before anything is dropped: 0 is mixed and 1
    // is empty.
    EXPECT_THAT(log.errors(), ElementsAre("missing + animator 0", "missing + animator 1", "missing + renderers 1",
                                          "missing + all removed 1"));
    EXPECT_THAT(manager->groups(), ElementsAre(mixed, named));
    EXPECT_EQ(mixed->animator.size(), 2u) << "a kept group keeps its dead entries";
    // A group without a name is given its index as one, while an existing name is kept.
    EXPECT_EQ(mixed->name, "0");
    EXPECT_EQ(named->name, "Fountain");
    EXPECT_NO_THROW(manager->StateChanged({2, true, false, 0, 0})) << "a sphere whose group was dropped";
}

} // namespace

} // namespace Palomir::SceneSystem::SceneEditor::Tests
