/*
 * Exercises the camera lookup service with a small camera type whose answers are plain fields, so
 * that no scene is needed. Cameras are registered, then looked up by name or group, and the mutex
 * update switches them through SetCameraEnable.
 */
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using testing::ElementsAre;

// The one key serves as name and group. isActive makes a camera eligible for the mutex, while isOn
// is what the mutex switches and what the active lists filter by.
struct View : IPmrCamera
{
    View(int rank, bool isActive) : rank(rank), isActive(isActive) {}

    Ref<Camera> targetCamera() const override { return nullptr; }
    const std::string& group() const override { return key; }
    const std::string& name() const override { return key; }
    bool isActiveAndEnabled() const override { return isActive; }
    int priority() const override { return rank; }
    bool IsCameraActiveAndEnabled() const override { return isOn; }
    void SetCameraEnable(bool flag) override
    {
        isOn = flag;
        if (leavesWhenSwitched)
        {
            PmrCameraLocator::cameraLookupService()->RemoveCamera(this);
        }
    }

    std::string key = "World";
    int rank;
    bool isActive;
    bool isOn = true;
    bool leavesWhenSwitched = false;
};

} // namespace

TEST(CameraLookup, PriorityOrdersTheListButRegistrationDecidesTheMutex)
{
    const auto lookup = PmrCameraLocator::cameraLookupService();
    const auto a = New<View>(1, false);
    const auto b = New<View>(2, true);
    const auto c = New<View>(3, true);
    lookup->AddCamera(a);
    lookup->AddCamera(b);
    EXPECT_EQ(lookup->AddCamera(c), 3);

    PmrCameraLookupService::CameraList found;
    EXPECT_FALSE(lookup->TryGetActiveCameras("world", found, true));
    EXPECT_TRUE(lookup->TryGetActiveCameras("World", found, true));
    EXPECT_THAT(found, ElementsAre(c, b, a));

    // The first registered camera that is active wins: a is inactive, so b stays on, and c goes
    // off despite its higher priority.
    lookup->UpdatePriorityMutexGroup("World");
    EXPECT_THAT((std::array{a->isOn, b->isOn, c->isOn}), ElementsAre(false, true, false));

    found.clear();
    // The mutex left a and c off, so without b no camera qualifies. The answer is still true,
    // because the group is known.
    lookup->RemoveCamera(b);
    EXPECT_TRUE(lookup->TryGetActiveCamerasByGroup("World", found, false));
    EXPECT_TRUE(found.empty());
}

TEST(CameraLookup, MutexSkipsNoCameraWhenOneLeavesDuringTheUpdate)
{
    const auto lookup = PmrCameraLocator::cameraLookupService();
    const std::array views{New<View>(0, false), New<View>(0, true), New<View>(0, true)};
    for (const Ref<View>& view : views)
    {
        lookup->AddCamera(view);
    }
    // The first view removes itself while the group is being walked. A walk by index over the live
    // list would then step over the second view and leave the third one on.
    views[0]->leavesWhenSwitched = true;

    lookup->UpdatePriorityMutexGroup("World");
    EXPECT_TRUE(views[1]->isOn);
    EXPECT_FALSE(views[2]->isOn);
}

TEST(CameraLookup, ActiveListsKeepWhatTheCallerHeldAndSortItWithTheNew)
{
    const auto lookup = PmrCameraLocator::cameraLookupService();
    const auto held = New<View>(5, true);
    const auto low = New<View>(1, true);
    const auto high = New<View>(9, true);
    const auto off = New<View>(7, true);
    off->isOn = false;
    for (const Ref<View>& view : {low, high, off})
    {
        lookup->AddCamera(view);
    }

    PmrCameraLookupService::CameraList found{held};
    EXPECT_FALSE(lookup->TryGetActiveCamerasByGroup("Unknown", found, true));
    EXPECT_THAT(found, ElementsAre(held));
    // The last argument asks for sorting. Without it, matches are appended in order of
    // registration; with it, the whole list is sorted by falling priority, including what the
    // caller held: 9, 9, 5, 1, 1.
    EXPECT_TRUE(lookup->TryGetActiveCameras("World", found, false));
    EXPECT_THAT(found, ElementsAre(held, low, high));
    EXPECT_TRUE(lookup->TryGetActiveCamerasByGroup("World", found, true));
    EXPECT_THAT(found, ElementsAre(high, high, held, low, low));
}

} // namespace Palomir
