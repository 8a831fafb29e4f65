/*
 * Drives the load behaviour over small trees written to bytes and read back, and records which
 * item ids it raises. A test moves the follow target and steps frames, or queries directly; an
 * item is frozen when raised, so it stays silent until a restart reads the tree anew. Timing,
 * damaged or absent data, handlers that query again and the baking of scene sources are covered
 * too.
 */
#include "Base/Reflection/Reflect.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceLoadBehaviour.h"
#include "SceneSystem/Runtime/SceneEditor/QuadTreeNodeDataBehaviour.h"
#include "SceneSystem/Tests/QuadTree/FollowTarget.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::Quadtree::Tests
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// An item's footprint on the ground: x and z are its low corner, not its centre, so {1, 100, 105}
// covers x 100 to 102 and z 105 to 107.
struct Square
{
    std::int32_t id;
    float x;
    float z;
    float size = 2.0f;
};

/// The data file of a 500 × 500 tree holding the squares.
Ref<TextAsset> DataFile(std::initializer_list<Square> squares)
{
    // Writing a tree needs a behaviour to encode the items. This one is never activated and is
    // destroyed once the bytes are written.
    const auto codec = AddAsleep<QuadTreeOnceLoadBehaviour>("Codec");
    const auto tree = New<QuadTreeOnce<QuadTreeOnceLoadData>>(Engine::Rect(0, 0, 500, 500));
    for (const Square& square : squares)
    {
        tree->Insert(New<QuadTreeOnceLoadData>(Engine::Rect(square.x, square.z, square.size, square.size), square.id));
    }
    CompactByteBuffer buffer;
    tree->WriteToFile(buffer, *codec);
    Destroy(codec->sceneObject());
    return New<TextAsset>(buffer.bytes());
}

/// A load behaviour over the squares that records the ids it raises, with a follow target at (100, 0, 100).
class LoadTrigger : public testing::Test
{
protected:
    void Make(std::initializer_list<Square> squares)
    {
        // Kept asleep so that the data and the handler are in place before activation; a behaviour
        // that wakes without data disables itself.
        loader = AddAsleep<QuadTreeOnceLoadBehaviour>("Loader");
        SetField(loader, "m_QuadTreeData", DataFile(squares));
        loader->onTriggerLoad += [this](const Ref<QuadTreeOnceLoadData>& item) {
            // The item is frozen before its handlers run, so a query made inside a handler cannot
            // raise it again.
            EXPECT_TRUE(item->isFreezed());
            raised.push_back(item->id);
        };
        loader->sceneObject()->SetActive(true);
        StepFrame(); // starts it, which reads the tree
    }

    // Until a test calls this, the target stands at the origin where `Install` put it.
    void MoveTo(Vector3 position) const { camera->target->setPosition(position); }

    Ref<FollowCamera> camera = FollowCamera::Install();
    Ref<QuadTreeOnceLoadBehaviour> loader;
    std::vector<std::int32_t> raised;
};

TEST_F(LoadTrigger, RaisesEachItemNearTheTargetOnceUntilRestarted)
{
    Make({{1, 100, 105}, {2, 120, 100}, {3, 300, 300}});
    MoveTo({100, 0, 100});
    StepFrames(3);
    EXPECT_THAT(raised, ElementsAre(1));
    // The default box is 20 × 20, one unit ahead along +Z: x 90..110, z 91..111.
    EXPECT_EQ(loader->lastQueryRect(), Engine::Rect(90, 91, 20, 20));
    EXPECT_EQ(loader->queryBounds().center, Vector3(100, 0, 101));

    // The box now covers x 102 to 122 and reaches item 2 at x 120 to 122. Item 1 was raised before
    // and is not repeated.
    MoveTo({112, 0, 100});
    StepFrames(3);
    EXPECT_THAT(raised, ElementsAre(1, 2));

    // After a restart item 1 can be raised again. The target moves back before the next frame, so
    // item 2 is out of the box by then.
    loader->Restart();
    MoveTo({100, 0, 100});
    StepFrames(3);
    EXPECT_THAT(raised, ElementsAre(1, 2, 1));
}

TEST_F(LoadTrigger, QueriesOnlyWhenTheTargetMovedOnTheGroundAtMostEveryTick)
{
    Make({{1, 100, 100}});
    MoveTo({50, 0, 50});
    StepFrame(0.03f);
    EXPECT_EQ(loader->queryBounds().center.x, -1000.0f); // 0.03 s: no check yet
    // The two frames add up to 0.06 s, past the 0.05 s tick, so the check happens here.
    StepFrame(0.03f);
    EXPECT_EQ(loader->queryTargetCenter(), Vector3(50, 0, 50));
    const Engine::Rect first = loader->lastQueryRect();

    MoveTo({60, 0, 60});
    StepFrame(0.03f); // the 0.01 s overshoot was dropped, so this is no check
    EXPECT_EQ(loader->lastQueryRect(), first);
    StepFrame(0.03f);
    EXPECT_NE(loader->lastQueryRect(), first);

    const Engine::Rect second = loader->lastQueryRect();
    MoveTo({60, 25, 60}); // straight up
    // Each of these frames is long enough for a check, but height is ignored, so none of them
    // queries.
    StepFrames(4, 0.05f);
    EXPECT_EQ(loader->lastQueryRect(), second);

    // A lost target forgets where it was, so finding it again at the same place queries again.
    camera->active = false;
    StepFrame(0.05f);
    EXPECT_FALSE(loader->queryTranform());
    EXPECT_EQ(loader->queryTargetCenter(), Vector3(-1000, -1000, -1000));
    camera->active = true;
    loader->ForceQueryTree({0, 0, 0}, {0, 0, 1}, 0, 1); // moves the last rectangle away
    StepFrame(0.05f);
    // Since the forced query changed the rectangle, finding the old one here proves that a new
    // query ran.
    EXPECT_EQ(loader->lastQueryRect(), second);
}

TEST_F(LoadTrigger, ForcedQueriesAndAnUpwardForwardCentreOnTheTarget)
{
    Make({{1, 99, 99}, {2, 101, 99}, {3, 108, 108}});
    loader->ForceQueryTree({100, 0, 100}, {0, 0, 1}, 0, 4);
    EXPECT_THAT(raised, UnorderedElementsAre(1, 2));
    EXPECT_EQ(loader->queryBounds().center.x, -1000.0f); // the query box is not moved
    // With an explicit size the call does not restart, so the items raised above stay frozen and
    // the list does not grow.
    loader->ForceQueryTree({100, 0, 100}, {0, 0, 1}, 0, 4);
    EXPECT_THAT(raised, UnorderedElementsAre(1, 2));

    raised.clear();
    // A forward that points straight up has no direction on the ground, so the box loses its one
    // unit of lead and starts at z 90, not 91. Items 1 and 2 lie inside as well but are still
    // frozen.
    loader->QueryTree({100, 0, 100}, {0, 1, 0});
    EXPECT_EQ(loader->lastQueryRect(), Engine::Rect(90, 90, 20, 20));
    EXPECT_THAT(raised, ElementsAre(3));

    raised.clear();
    loader->ForceQueryTree({100, 0, 100}, {0, 1, 0}); // restarts first
    EXPECT_THAT(raised, UnorderedElementsAre(1, 2, 3));
}

TEST_F(LoadTrigger, AHandlerThatQueriesAgainDoesNotCutTheRaiseShort)
{
    Make({{1, 100, 100}, {2, 101, 101}, {3, 300, 300}});
    bool requeried = false;
    loader->onTriggerLoad += [&](const Ref<QuadTreeOnceLoadData>&) {
        // The flag is set before the nested query, so the raise of item 3 that comes back through
        // this handler does not query again.
        if (!std::exchange(requeried, true))
        {
            loader->ForceQueryTree({300, 0, 300}, {0, 0, 1}, 0, 4);
        }
    };
    loader->ForceQueryTree({100, 0, 100}, {0, 0, 1}, 0, 4);
    // Item 3 is raised in the middle of the outer raise, which then goes on to item 2.
    EXPECT_THAT(raised, ElementsAre(1, 3, 2));
}

TEST_F(LoadTrigger, WithoutDataItDisablesItselfAndNeverStarts)
{
    LogCapture log;
    loader = AddAsleep<QuadTreeOnceLoadBehaviour>("Empty");
    loader->sceneObject()->SetActive(true);
    StepFrames(2);
    EXPECT_THAT(log.errors(), IsEmpty()); // a start would have read the missing asset
    EXPECT_FALSE(loader->enabled());
    EXPECT_FALSE(loader->quadtree());

    // The other way to stay idle: with data but the system switched off, the behaviour remains
    // enabled and still never reads its tree.
    const auto off = AddAsleep<QuadTreeOnceLoadBehaviour>("Off");
    SetField(off, "m_SystemEnabled", false);
    SetField(off, "m_QuadTreeData", DataFile({{1, 0, 0}}));
    off->sceneObject()->SetActive(true);
    StepFrames(4);
    EXPECT_TRUE(off->enabled());
    EXPECT_FALSE(off->quadtree());
}

TEST_F(LoadTrigger, DamagedDataRaisesAtStart)
{
    loader = AddAsleep<QuadTreeOnceLoadBehaviour>("Damaged");
    Bytes bytes = DataFile({{1, 0, 0}, {2, 5, 5}})->bytes();
    // Half the bytes are cut off, so reading runs into the end of the data.
    bytes.resize(bytes.size() / 2);
    SetField(loader, "m_QuadTreeData", New<TextAsset>(bytes));
    loader->sceneObject()->SetActive(true);
    EXPECT_THROW(loader->Restart(), FormatError);
    // Resetting does not read the data, so even here it leaves an empty tree that can be used.
    loader->ResetData();
    EXPECT_EQ(loader->quadtree()->Count(), 0);
}

TEST(QuadTreeOnceLoadBehaviour, BakesItsSourcesIntoTheDataFileOfTheActiveScene)
{
    TemporaryFolder folder;
    const auto loader = AddAsleep<QuadTreeOnceLoadBehaviour>("Baker");
    for (const auto& [id, x] : {std::pair{7, 10.0f}, std::pair{8, 40.0f}})
    {
        // The sources hang under the loader that bakes them.
        const auto source =
            SceneObject::Create("Source", loader->transform())->AddComponent<SceneEditor::QuadTreeNodeDataBehaviour>();
        source->dataID = id;
        source->boundCenter = {x, 0.0f, 20.0f};
    }
    const std::string previous = std::filesystem::current_path();
    // The data path is relative, so the working directory decides where the bake writes. It is put
    // back before the checks.
    std::filesystem::current_path(folder.path());
    loader->BakeQuadTree();
    const std::string path = QuadTreeOnceBuilder::GetDataPath();
    std::filesystem::current_path(previous);
    EXPECT_THAT(path, testing::EndsWith("/Data/QuadTreeOnceBuilderData.bytes"));
    // Baking only writes the file; the loader's own tree stays unset.
    EXPECT_FALSE(loader->quadtree());

    const auto reader = AddAsleep<QuadTreeOnceLoadBehaviour>("Reader");
    SetField(reader, "m_QuadTreeData", New<TextAsset>(File::ReadAllBytes(folder.PathOf(path))));
    // A restart reads the data even though this reader was never activated.
    reader->Restart();
    QuadTreeNode<QuadTreeOnceLoadData>::ItemList found;
    reader->quadtree()->Query(Engine::Rect(0, 0, 100, 100), found);
    // Stops the test here on a wrong count, because the next lines index both items.
    ASSERT_EQ(found.size(), 2u);
    std::vector<std::int32_t> ids{found[0]->id, found[1]->id};
    EXPECT_THAT(ids, UnorderedElementsAre(7, 8));
    for (const auto& item : found)
    {
        // The source at x 10 thus covers x 8 to 12.
        EXPECT_EQ(item->Rectangle().width, 4.0f); // the default radius is 2
    }
}

} // namespace

} // namespace Palomir::SceneSystem::Quadtree::Tests
