/*
 * Exercises the navigation rebuild from tags to walkable surface. Enabled tags keep their mesh
 * filters on a static list; a rebuild first switches the manager's tags by area id, then turns
 * that list into build sources, and the tests sample points to see what became walkable. Builder,
 * manager and tags meet through static state, so creating, disabling and destroying objects in the
 * right order matters as much as the calls themselves. The plain tests at the end cover id
 * prefixing, instance replacement and the settings read at start.
 */
#include "Base/Errors.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "SceneSystem/Runtime/Navigation/NavMeshDynamicBuilder.h"
#include "SceneSystem/Runtime/Navigation/SceneMeshManager.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A flat square of 6 by 6 with its corner at the object's origin.
Ref<Mesh> MakeSquare()
{
    auto mesh = New<Mesh>();
    mesh->setVertices({{0, 0, 0}, {6, 0, 0}, {6, 0, 6}, {0, 0, 6}});
    // Both triangles wind so that their edges' cross product points up: for 0, 3, 2 it is (0, 0,
    // 6) × (6, 0, 6) = (0, 36, 0).
    mesh->triangles = {0, 3, 2, 0, 2, 1};
    return mesh;
}

/// A tagged square at x `left`, its tag enabled.
Ref<NavMeshSourceTag> AddTaggedSquare(float left, std::int32_t id, const Ref<Mesh>& mesh)
{
    const auto object = SceneObject::Create();
    object->transform()->setPosition({left, 0, 0});
    // The filter goes on before the tag, because a tag that finds no filter on its object adds
    // nothing to the list. The mesh itself is shared by all three squares, so clearing one
    // filter's reference leaves the others intact.
    object->AddComponent<MeshFilter>()->sharedMesh = mesh;
    const auto tag = object->AddComponent<NavMeshSourceTag>();
    SetField(tag, "id", id);
    return tag;
}

bool IsWalkable(Vector3 point)
{
    NavMeshHit hit;
    // The reach of 0.25 is far below the gap of 4 between squares, so a hit at a square's centre
    // can only come from that square.
    return NavMesh::SamplePosition(point, hit, 0.25f, NavMesh::AllAreas);
}

std::vector<bool> Enabled(const std::vector<Ref<NavMeshSourceTag>>& tags)
{
    std::vector<bool> enabled;
    for (const Ref<NavMeshSourceTag>& tag : tags)
    {
        enabled.push_back(tag->enabled());
    }
    return enabled;
}

/// Three squares tagged 1, 2 and 3 at x 0, 10 and 20, a manager that lists them and a builder around them all.
class TaggedSquaresTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const Ref<Mesh> mesh = MakeSquare();
        m_Tags = {AddTaggedSquare(0, 1, mesh), AddTaggedSquare(10, 2, mesh), AddTaggedSquare(20, 3, mesh)};
        m_Manager = SceneObject::Create()->AddComponent<SceneMeshManager>();
        SetField(m_Manager, "navMeshSourceTagList", m_Tags);
        // The builder stays asleep until its bounds are set, so it never wakes with the default
        // ones. Centre (13, 0, 3) and size (30, 4, 10) span x -2 to 28 and z -2 to 8, which leaves
        // 2 units around the squares at x 0 to 26 and z 0 to 6.
        m_Builder = AddAsleep<NavMeshDynamicBuilder>();
        SetField(m_Builder, "bounds", Bounds({13, 0, 3}, {30, 4, 10}));
        m_Builder->sceneObject()->SetActive(true);
        // The builder starts on this frame, and its start loads the build settings that the
        // rebuilds use.
        StepFrame();
    }

    /// Rebuilds for the areas up to `maxFogAreaId` and waits for the rebuild.
    void Unlock(std::int32_t maxFogAreaId)
    {
        int completions = 0;
        m_Builder->UpdateNavMesh(maxFogAreaId, [&](Ref<NavMeshBuildOperation> operation) {
            // The handler must find its own operation already stored in the builder, so the field
            // is set before the handler runs.
            EXPECT_EQ(operation, m_Builder->asyncOperation);
            ++completions;
        });
        ASSERT_TRUE(StepUntil([&] { return m_Builder->asyncOperation->isDone(); }));
        // Being done is not enough: the handler must have run exactly once by then.
        EXPECT_EQ(completions, 1);
    }

    std::vector<Ref<NavMeshSourceTag>> m_Tags;
    Ref<SceneMeshManager> m_Manager;
    Ref<NavMeshDynamicBuilder> m_Builder;
};

TEST_F(TaggedSquaresTest, RebuildsFromTheTagsOfTheUnlockedAreas)
{
    EXPECT_EQ(NavMeshDynamicBuilder::s_Instance(), m_Builder);
    EXPECT_EQ(SceneMeshManager::s_Instance(), m_Manager);
    EXPECT_THAT(NavMeshSourceTag::m_MeshList(), SizeIs(3));

    // The rebuild compares each tag's id with the limit: 1 and 2 pass, 3 does not. Disabling tag 3
    // takes its filter off the list, hence 2 entries and no surface around x 23.
    Unlock(2);
    EXPECT_THAT(Enabled(m_Tags), ElementsAre(true, true, false));
    EXPECT_THAT(NavMeshSourceTag::m_MeshList(), SizeIs(2));
    EXPECT_TRUE(IsWalkable({3, 0, 3}));
    EXPECT_TRUE(IsWalkable({13, 0, 3}));
    EXPECT_FALSE(IsWalkable({23, 0, 3}));

    // Raising the limit has to switch a disabled tag back on, so the manager's list must reach
    // disabled tags as well.
    Unlock(3);
    EXPECT_THAT(Enabled(m_Tags), ElementsAre(true, true, true));
    EXPECT_TRUE(IsWalkable({23, 0, 3}));

    // No id is 0 or less, so the rebuild runs with no sources. It must still replace the old
    // surface, not keep it.
    Unlock(0);
    EXPECT_THAT(NavMeshSourceTag::m_MeshList(), IsEmpty());
    EXPECT_FALSE(IsWalkable({3, 0, 3}));
}

TEST_F(TaggedSquaresTest, CollectsOnlyFiltersThatStillHaveAMesh)
{
    // A tag without a filter adds nothing; a filter that loses its mesh, or its object, is passed over.
    SceneObject::Create()->AddComponent<NavMeshSourceTag>();
    EXPECT_THAT(NavMeshSourceTag::m_MeshList(), SizeIs(3));
    // Clearing the mesh leaves the filter on the list; it is the collecting step that skips it.
    m_Tags[0]->GetComponent<MeshFilter>()->sharedMesh = nullptr;
    DestroyImmediate(m_Tags[1]->sceneObject());
    // Starting with five entries shows that collecting replaces the vector's content: one source
    // comes out, not six.
    std::vector<NavMeshBuildSource> sources(5);
    NavMeshSourceTag::Collect(sources);
    ASSERT_THAT(sources, SizeIs(1));
    EXPECT_EQ(sources[0].shape, NavMeshBuildSourceShape::Mesh);
    EXPECT_EQ(sources[0].sourceObject, m_Tags[2]->GetComponent<MeshFilter>()->sharedMesh);
    // The source carries the object's placement, since the mesh's vertices are local and start at
    // 0 for every square.
    EXPECT_EQ(sources[0].transform, Matrix4x4::Translate({20, 0, 0}));
    EXPECT_EQ(sources[0].area, 0);

    // The list holds its filters weakly: the destroyed one is no longer reachable through it.
    EXPECT_THAT(NavMeshSourceTag::m_MeshList(), SizeIs(2));
    m_Tags[2]->setEnabled(false);
    // What remains is the first square's filter, which is still listed although it has no mesh.
    EXPECT_THAT(NavMeshSourceTag::m_MeshList(), SizeIs(1));

    // Destroyed tags in the manager's list are passed over by a rebuild.
    Unlock(5);
    // The limit of 5 has enabled tag 3 again, so its square is back, while the destroyed second
    // square stays away.
    EXPECT_FALSE(IsWalkable({13, 0, 3}));
    EXPECT_TRUE(IsWalkable({23, 0, 3}));

    // A filter destroyed under its enabled tag leaves an empty link, which the next tag to leave clears away.
    DestroyImmediate(m_Tags[2]->GetComponent<MeshFilter>());
    EXPECT_THAT(NavMeshSourceTag::m_MeshList(), SizeIs(2));
    // This one call takes the count from 2 to 0: the tag removes its own filter and the empty link
    // with it.
    m_Tags[0]->setEnabled(false);
    EXPECT_THAT(NavMeshSourceTag::m_MeshList(), IsEmpty());
}

TEST_F(TaggedSquaresTest, DisablingTheBuilderTakesItsDataAwayAndEnablingStartsEmpty)
{
    Unlock(3);
    EXPECT_TRUE(IsWalkable({3, 0, 3}));
    m_Builder->setEnabled(false);
    EXPECT_FALSE(IsWalkable({3, 0, 3}));
    // Enabling does not bring the earlier surface back; only the next rebuild fills the data
    // again.
    m_Builder->setEnabled(true);
    EXPECT_FALSE(IsWalkable({3, 0, 3}));
    Unlock(1);
    EXPECT_TRUE(IsWalkable({3, 0, 3}));
    EXPECT_FALSE(IsWalkable({13, 0, 3}));
}

TEST_F(TaggedSquaresTest, ARebuildOutlivesItsDestroyedBuilderAndAddsNothing)
{
    // The first rebuild's handler destroys the builder, and the second, still running, completes after it.
    Ref<NavMeshBuildOperation> first;
    int completions = 0;
    // Both handlers count into a local by reference, so the test has to wait for the second
    // operation before it returns.
    m_Builder->UpdateNavMesh(3, [&](Ref<NavMeshBuildOperation>) {
        ++completions;
        DestroyImmediate(m_Builder->sceneObject());
    });
    // Taken before the next call, which puts its own operation in this field.
    first = m_Builder->asyncOperation;
    m_Builder->UpdateNavMesh(1, [&](Ref<NavMeshBuildOperation>) { ++completions; });
    // Held locally because the builder is destroyed during the wait, so the loop cannot ask it for
    // the operation.
    const Ref<NavMeshBuildOperation> second = m_Builder->asyncOperation;
    ASSERT_TRUE(StepUntil([&] { return second->isDone(); }));
    EXPECT_TRUE(first->isDone());
    // The second handler still runs although its builder was gone by then.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(NavMeshDynamicBuilder::s_Instance());
    EXPECT_FALSE(IsWalkable({3, 0, 3})) << "the destroyed builder's data left the navigation system";
    StepFrame();
}

// Draws the object's gizmos and returns each box as its colour and size. The position is dropped,
// so the checks say nothing about where a box lies.
std::vector<std::pair<Color, Vector3>> DrawnBoxes(const SceneObject& object)
{
    EditorCalls::DrawGizmos(object, true);
    std::vector<std::pair<Color, Vector3>> boxes;
    for (const GizmoCommand& command : Gizmos::commands())
    {
        EXPECT_EQ(command.kind, GizmoCommand::Kind::WireCube);
        boxes.emplace_back(command.color, command.end - command.start);
    }
    return boxes;
}

TEST_F(TaggedSquaresTest, DrawsItsBoxesWhenSelected)
{
    const Color green(0, 1, 0, 1);
    // The middle parts are 235/255 and 4/255.
    const Color yellow(1, 0.92156863f, 0.015686275f, 1);
    EXPECT_THAT(DrawnBoxes(*m_Builder->sceneObject()),
                ElementsAre(std::pair(green, Vector3::zero), std::pair(yellow, Vector3(30, 4, 10))));
    // Only the first square is unlocked, yet the green box takes the full (30, 4, 10): it shows
    // the bounds of the last build, not the extent of its sources. Before any rebuild it has no
    // size.
    Unlock(1);
    EXPECT_THAT(DrawnBoxes(*m_Builder->sceneObject()),
                ElementsAre(std::pair(green, Vector3(30, 4, 10)), std::pair(yellow, Vector3(30, 4, 10))));
}

TEST(SceneMeshManager, PrefixesTheIdsWithTheScenesId)
{
    const auto object = SceneObject::Create();
    const auto first = object->AddComponent<NavMeshSourceTag>();
    const auto second = object->AddComponent<NavMeshSourceTag>();
    const auto map = object->AddComponent<MapMeshSourceTag>();
    SetField(second, "id", 15);
    SetField(map, "mapAreaId", 3);
    const auto manager = object->AddComponent<SceneMeshManager>();
    SetField(manager, "navMeshSourceTagList", std::vector{first, second});
    SetField(manager, "mapMeshSourceTagList", std::vector{map});

    manager->UpdateNavMeshId(7);
    // The scene's id is put in front of the old one as text: "7" and the default "0" give 70, "7"
    // and "15" give 715. Map tags have a call of their own and keep their 3.
    EXPECT_EQ(first->id, 70);
    EXPECT_EQ(second->id, 715);
    EXPECT_EQ(map->mapAreaId, 3);
    manager->UpdateMapMeshId(12);
    EXPECT_EQ(map->mapAreaId, 123);
    // Each call prefixes whatever the id is now, so repeated calls pile up: "-2" before "70" gives
    // -270.
    manager->UpdateNavMeshId(-2);
    EXPECT_EQ(first->id, -270);

    // Too long for an int32: the first tag has changed already when the second raises.
    SetField(first, "id", 4);
    SetField(second, "id", 999999999);
    // "9" before "999999999" reads 9999999999, above the int32 limit of 2147483647. The tags are
    // changed one by one with no rollback, so the first keeps its new 94.
    EXPECT_THROW(manager->UpdateNavMeshId(9), OverflowError);
    EXPECT_EQ(first->id, 94);
    EXPECT_EQ(second->id, 999999999);
    // A negative old id puts a minus inside the text.
    SetField(second, "id", -5);
    // The text becomes "1-5", which is no number, so this is a format error and not an overflow.
    EXPECT_THROW(manager->UpdateNavMeshId(1), FormatError);
}

TEST(SceneMeshManager, TheLastCreatedIsTheInstanceUntilDestroyed)
{
    const auto first = SceneObject::Create()->AddComponent<SceneMeshManager>();
    const auto second = SceneObject::Create()->AddComponent<SceneMeshManager>();
    EXPECT_EQ(SceneMeshManager::s_Instance(), second);
    const auto builder = SceneObject::Create()->AddComponent<NavMeshDynamicBuilder>();
    EXPECT_EQ(NavMeshDynamicBuilder::s_Instance(), builder);
    DestroyImmediate(second);
    DestroyImmediate(builder);
    // Destroying the current instance clears the slot; it does not fall back to the first manager,
    // though that one is still alive.
    EXPECT_EQ(SceneMeshManager::s_Instance(), nullptr);
    EXPECT_EQ(NavMeshDynamicBuilder::s_Instance(), nullptr);
    EXPECT_TRUE(first);
}

TEST(NavMeshDynamicBuilder, TakesTheSettingsOfAgentTypeZeroWhenItStarts)
{
    const auto builder = SceneObject::Create()->AddComponent<NavMeshDynamicBuilder>();
    // Set before the first frame, so that the start has a value to overwrite.
    builder->defaultBuildSettings.agentRadius = 3;
    StepFrame();
    EXPECT_EQ(builder->defaultBuildSettings.agentRadius, 0.5f);
    EXPECT_EQ(builder->defaultBuildSettings.agentSlope, 45.0f);
    // Without a mesh manager there are no tags to switch.
    EXPECT_THROW(builder->UpdateNavMesh(1, nullptr), NullReferenceError);
}

} // namespace

} // namespace Palomir
