/*
 * Drives culling group wrappers through stepped frames and checks which visibility changes their
 * owners hear. Spheres are added, moved, erased or shared, a frame is stepped, and the recorded
 * events are compared with what the camera can see. Further tests cover how the sphere array
 * grows, how groups pass through the manager's pool from one wrapper to the next, and how a scene
 * component turns sphere indexes into data ids. The order of steps matters throughout, since an
 * event tells of a change since the frame before.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "RenderSystem/Runtime/Culling/CullingGroupManager.h"
#include "RenderSystem/Runtime/Culling/CullingGroupSceneObjectManager.h"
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

/// A main camera at the origin looking along +z.
class CullingGroupWraps : public testing::Test
{
protected:
    // The tag makes this the main camera, which the scene component in the last test is expected
    // to pick up by itself.
    CullingGroupWraps() { camera->sceneObject()->setTag("MainCamera"); }

    // Writes each event as the sphere's index and a sign: "2+" when sphere 2 became visible, "2-"
    // for an event of any other kind.
    void Listen(const Ref<CullingGroupWrap>& wrap)
    {
        wrap->setTargetCamera(camera);
        wrap->setOnStateChanged([this](const CullingGroupEvent& change) {
            heard.push_back(Format("{0}{1}", change.index, change.hasBecomeVisible() ? "+" : "-"));
        });
    }

    // Clears the record first, so the result holds the events of this one frame.
    std::vector<std::string> Step()
    {
        heard.clear();
        StepFrame();
        return heard;
    }

    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    std::vector<std::string> heard;
};

// Follows one wrapper through its life. Spheres with a positive z lie in front of the camera and
// those with a negative z behind it, which decides the events expected at each step.
TEST_F(CullingGroupWraps, TheCallbackHearsTheSpheresItsOwnerAddedGrewAndErased)
{
    const auto wrap = New<CullingGroupWrap>(2);
    Listen(wrap);
    EXPECT_EQ(wrap->Add({0, 0, 10}, 1), 0);
    EXPECT_EQ(wrap->Add({0, 0, -10}, 1), 1);
    // An add that would take the last free entry grows the array first, so the second add turns a
    // length of 2 into 2 * 2 + 1 = 5.
    EXPECT_EQ(wrap->boundingSpheres()->size(), 5) << "grown";
    EXPECT_EQ(wrap->Add({1, 0, 20}, 1), 2);
    EXPECT_THAT(Step(), ElementsAre("0+", "2+"));

    // The owner writes where the group reads.
    (*wrap->boundingSpheres())[1].position = {0, 0, 30};
    EXPECT_THAT(Step(), ElementsAre("1+"));

    // The last sphere, at (1, 0, 20), moves from index 2 into index 0. Both were visible, so
    // nothing is heard.
    wrap->EraseSwapBack(0);
    EXPECT_EQ(wrap->Count, 2);
    EXPECT_EQ((*wrap->boundingSpheres())[0].position, Vector3(1, 0, 20));
    EXPECT_THAT(Step(), IsEmpty()) << "the moved sphere keeps its state";
    // Index 2 was visible before the erase, yet the hidden sphere now put there raises no "2-":
    // the old state went with the erased entry.
    EXPECT_EQ(wrap->Add({0, 0, -5}, 1), 2);
    // Writes the sphere and raises `Count` without passing the new count to the group, which
    // therefore skips index 3 until `SetBoundingSphereCount` is called.
    wrap->AddOnly({0, 0, 5}, 1);
    EXPECT_THAT(Step(), IsEmpty()) << "the group was not told of the last one";
    wrap->SetBoundingSphereCount();
    EXPECT_THAT(Step(), ElementsAre("3+"));

    // Visible spheres that are cleared away leave without a "-" event.
    wrap->Clear();
    EXPECT_EQ(wrap->Count, 0);
    EXPECT_THAT(Step(), IsEmpty());
    wrap->OnDestroy();
}

// The callback changes the array while the group is still walking it, so the walk must cope with
// new storage, a higher count and a moved sphere.
TEST_F(CullingGroupWraps, ACallbackMayGrowAndEraseTheSpheresItHearsOf)
{
    const auto wrap = New<CullingGroupWrap>(1);
    wrap->setTargetCamera(camera);
    wrap->Add({0, 0, 10}, 1);
    // Held weakly, so that the stored callback does not keep its own wrapper alive.
    Weak<CullingGroupWrap> owner = wrap;
    wrap->setOnStateChanged([this, owner](const CullingGroupEvent& change) {
        heard.push_back(Format("{0}{1}", change.index, change.hasBecomeVisible() ? "+" : "-"));
        const Ref<CullingGroupWrap> self = owner.Lock();
        // The count test lets this branch run once: when "0+" comes again in the next frame,
        // `Count` is 6.
        if (change.index == 0 && change.isVisible && self->Count == 1)
        {
            for (int add = 0; add < 6; ++add)
            {
                // The first add before the frame made the length 3; these take it to 7 and then 15
                // as `Count` goes from 1 to 7.
                self->Add({0, 0, 12.0f + static_cast<float>(add)}, 1); // Grows the array twice.
            }
            // Moves the sphere at z = 17 from index 6 to index 0, which the walk has already
            // passed, so its "0+" comes a frame later.
            self->EraseSwapBack(0);
        }
    });
    EXPECT_THAT(Step(), ElementsAre("0+", "1+", "2+", "3+", "4+", "5+"))
        << "the last added took the erased place unheard, and the others are heard in the same walk";
    EXPECT_EQ(wrap->Count, 6);
    EXPECT_THAT(Step(), ElementsAre("0+"));
    EXPECT_THAT(Step(), IsEmpty());
    wrap->OnDestroy();
}

// Growth happens when the add would leave no free entry, and gives twice the old length plus one.
TEST_F(CullingGroupWraps, ArraysGrowToTwiceAndOneKeepingAFreeEntry)
{
    struct Case
    {
        int capacity;
        int adds;
        std::size_t length;
    };
    // From 4, three adds fit and the fourth grows to 9. From 0, the first add grows to 1 and the
    // second to 3.
    for (const Case& each : {Case{4, 3, 4}, {4, 4, 9}, {0, 1, 1}, {0, 2, 3}})
    {
        const auto wrap = New<CullingGroupWrap>(each.capacity);
        int last = -1;
        for (int add = 0; add < each.adds; ++add)
        {
            last = wrap->AddOnly({0, 0, 0}, 1);
        }
        EXPECT_EQ(last, each.adds - 1);
        EXPECT_EQ(wrap->boundingSpheres()->size(), each.length) << each.capacity << " and " << each.adds;
        wrap->OnDestroy();
    }
    // A wrapper made without a capacity has no array to add to until it is given one.
    EXPECT_THROW(New<CullingGroupWrap>()->AddOnly({}, 1), NullReferenceError);

    // `Count` is the owner's to write; one outside the array is refused rather than copied or written beyond it.
    const auto wrap = New<CullingGroupWrap>(4);
    // Against a length of 4, both 10 and 5 lie beyond the array and -1 before it. A count of
    // exactly 4 means a full array and is accepted below.
    for (const int count : {10, 5, -1})
    {
        wrap->Count = count;
        EXPECT_THROW(wrap->Add({0, 0, 0}, 1), RangeError) << count;
        EXPECT_EQ(wrap->boundingSpheres()->size(), 4u);
    }
    wrap->Count = 4;
    EXPECT_EQ(wrap->Add({0, 0, 0}, 1), 4) << "a full array grows";
    wrap->OnDestroy();
}

// Vectors are copied in as position and radius, replacing the three earlier spheres, while a
// shared array is adopted as it is, so later writes through the caller's pointer reach the group.
TEST_F(CullingGroupWraps, SphereSetsReplaceTheCountOrShareTheCallersArray)
{
    const auto wrap = New<CullingGroupWrap>(8);
    for (int add = 0; add < 3; ++add)
    {
        wrap->Add({0, 0, 10}, 1);
    }
    const Vector4 vectors[] = {{0, 0, 10, 1}, {0, 0, -10, 1}};
    wrap->SetBoundingSpheres(std::span<const Vector4>(vectors));
    EXPECT_EQ(wrap->Count, 2);
    EXPECT_EQ(wrap->cullingGroup()->boundingSphereCount(), 2);

    const auto mine = std::make_shared<CullingGroup::Spheres>(CullingGroup::Spheres{{{0, 0, -10}, 1}});
    wrap->SetBoundingSpheres(mine);
    EXPECT_EQ(wrap->boundingSpheres(), mine);
    Listen(wrap);
    // Settles the sphere as hidden, so that moving it to the front is a change to be heard.
    Step();
    (*mine)[0].position = {0, 0, 10};
    EXPECT_THAT(Step(), ElementsAre("0+"));
    wrap->OnDestroy();
}

// The first user leaves behind spheres, a callback, a distance band, a reference point and a
// disabled state, and the next user must meet none of them.
TEST_F(CullingGroupWraps, AFreedGroupComesBackEnabledKnowingNothingOfItsLastUser)
{
    const Ref<CullingGroupManager>& manager = CullingGroupManager::instance();
    const auto first = New<CullingGroupWrap>(4);
    Listen(first);
    first->Add({0, 0, 10}, 1);
    const Ref<CullingGroup> group = first->cullingGroup();
    const float distances[] = {5};
    group->SetBoundingDistances(distances);
    group->SetDistanceReferencePoint(camera->transform());
    first->setEnabled(false);
    first->OnDestroy();
    EXPECT_EQ(manager->freeCount(), 1);

    const auto second = New<CullingGroupWrap>();
    EXPECT_EQ(second->cullingGroup(), group);
    EXPECT_TRUE(second->enabled());
    EXPECT_EQ(second->targetCamera(), nullptr);
    EXPECT_EQ(group->boundingSphereCount(), 0);
    second->setTargetCamera(camera);
    EXPECT_THAT(Step(), IsEmpty()) << "the first user's spheres and callback are gone";
    int band = -1;
    second->setOnStateChanged([&band](const CullingGroupEvent& change) { band = change.currentDistance; });
    second->SetBoundingSpheres(std::make_shared<CullingGroup::Spheres>(CullingGroup::Spheres{{{0, 0, 10}, 1}}));
    Step();
    // The sphere's nearest point is 9 away, beyond the old band limit of 5, so a limit left over
    // would have given band 1.
    EXPECT_EQ(band, 0) << "nor are its bands";

    second->OnDestroy();
    manager->Cleanup();
    EXPECT_EQ(manager->freeCount(), 0);
    EXPECT_TRUE(group->isDisposed());
}

// Releasing a group twice must not put it in the pool twice, or two later wrappers would be handed
// the same one.
TEST_F(CullingGroupWraps, AWrapperDoneWithItsGroupNeverReachesTheGroupsNextUser)
{
    const Ref<CullingGroupManager>& manager = CullingGroupManager::instance();
    const auto first = New<CullingGroupWrap>(4);
    first->OnDestroy();
    first->OnDestroy();
    manager->Free(New<CullingGroupWrap>()->cullingGroup());
    const int freed = manager->freeCount();
    manager->Free(manager->Alloc());
    EXPECT_EQ(manager->freeCount(), freed) << "a group is freed once however often its owner lets go";

    const auto second = New<CullingGroupWrap>(4);
    const auto third = New<CullingGroupWrap>(4);
    EXPECT_NE(second->cullingGroup(), third->cullingGroup());
    Listen(second);
    second->Add({0, 0, 10}, 1);
    // The released wrapper raises an error rather than changing a group that may now belong to
    // `second`.
    EXPECT_THROW(first->Add({0, 0, 20}, 1), NullReferenceError);
    EXPECT_THROW(first->setEnabled(false), NullReferenceError);
    EXPECT_EQ(second->cullingGroup()->boundingSpheres(), second->boundingSpheres());
    EXPECT_THAT(Step(), ElementsAre("0+"));
}

// Records the id for appearing and its negative for disappearing, which works because the ids used
// are not zero.
struct Watcher : CullingGroupSceneObjectManager
{
    void HasBecomeVisible(int dataId) override { ids.push_back(dataId); }
    void HasBecomeInvisible(int dataId) override { ids.push_back(-dataId); }

    std::vector<int> ids;
};

PMR_REFLECT(Watcher, CullingGroupSceneObjectManager)
{
}

// The group knows spheres by index, but the hooks get the data id stored beside each sphere:
// indexes 0, 1 and 2 arrive as 7, 8 and 9.
TEST_F(CullingGroupWraps, TheSceneComponentCullsItsAssetsSpheresAgainstTheMainCamera)
{
    const auto asset = CreateAsset<CullingGroupDataCollectionAsset>();
    SetField(asset, "m_BoundingSphereDataIndexes",
             std::vector<BoundingSphereDataIndex>{{{0, 0, 10, 1}, 7}, {{0, 0, -10, 1}, 8}, {{2, 0, 10, 1}, 9}});
    // Added asleep, so that the asset is in place before the component wakes and reads it.
    const auto watcher = AddAsleep<Watcher>("Spheres");
    SetField(watcher, "m_CullingGroupDataCollectionAsset", asset);
    watcher->sceneObject()->SetActive(true);
    EXPECT_EQ(watcher->cullingGroupWrap()->targetCamera(), camera);

    StepFrame();
    EXPECT_THAT(watcher->ids, ElementsAre(7, 9));
    // Turning round hides 7 and 9 and shows 8, and the events come in sphere order.
    camera->transform()->LookAt(Vector3::back);
    StepFrame();
    EXPECT_THAT(watcher->ids, ElementsAre(7, 9, -7, 8, -9));

    watcher->setEnabled(false);
    camera->transform()->LookAt(Vector3::forward);
    StepFrame();
    // Still five entries: the camera turned back, but a disabled component hears nothing.
    EXPECT_EQ(watcher->ids.size(), 5);
    DestroyImmediate(watcher);
    EXPECT_EQ(CullingGroupManager::instance()->freeCount(), 1);
}

} // namespace

} // namespace Palomir
