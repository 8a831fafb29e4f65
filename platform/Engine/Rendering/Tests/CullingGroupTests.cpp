/*
 * Checks which changes of visibility and distance band a culling group reports, and when. The
 * fixture shares one array of spheres with its group, and its callback writes each change into a
 * string. A test sets the count, calls Step to render a frame, and compares what was heard. A
 * group remembers the state of each sphere between frames, so the expected strings depend on the
 * earlier steps in the same test.
 */
#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/CullingGroup.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

#include <limits>

namespace Engine
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;

/// A camera at the origin looking along +z, whose group bands its spheres at 10 and 20 from the origin.
class CullingGroups : public testing::Test
{
protected:
    CullingGroups()
    {
        camera->farClipPlane = 100;
        group->targetCamera = camera;
        const float distances[] = {10, 20};
        group->SetBoundingDistances(distances);
        group->SetDistanceReferencePoint(camera->transform());
        group->SetBoundingSpheres(spheres);
        // "0:-0>v1" reads as sphere 0, unseen in band 0 before, now visible in band 1.
        group->onStateChanged = [this](const CullingGroupEvent& change) {
            heard.push_back(Format("{0}:{1}{2}>{3}{4}", change.index, change.wasVisible ? "v" : "-",
                                   change.previousDistance, change.isVisible ? "v" : "-", change.currentDistance));
        };
    }

    std::vector<std::string> Step()
    {
        // Emptied first, so that the result holds the changes of this one frame.
        heard.clear();
        StepFrame();
        return heard;
    }

    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<CullingGroup> group = New<CullingGroup>();
    // In order: close in front, behind the camera, in the middle band, in the last band, and one
    // with a negative radius. The group and the test share the array, so a test can move a sphere
    // by writing to it.
    const std::shared_ptr<CullingGroup::Spheres> spheres = std::make_shared<CullingGroup::Spheres>(
        CullingGroup::Spheres{{{0, 0, 5}, 1}, {{0, 0, -50}, 1}, {{0, 0, 15}, 1}, {{0, 0, 40}, 1}, {{0, 0, 8}, -1}});
    std::vector<std::string> heard;
};

TEST_F(CullingGroups, ReportEachChangeInIndexOrderFromInvisibleInBandZero)
{
    group->SetBoundingSphereCount(5);
    // The distance runs to the nearest point of the sphere: 4, 49, 14 and 39 give bands 0, 2, 1
    // and 2. Sphere 1 is reported for its band alone, as it stays unseen. Sphere 4 still has its
    // starting state, so nothing is heard of it.
    EXPECT_THAT(Step(), ElementsAre("0:-0>v0", "1:-0>-2", "2:-0>v1", "3:-0>v2"))
        << "a negative radius is never visible, and 14 to the nearest point is in band 1";
    EXPECT_THAT(Step(), IsEmpty());

    // Read in place: the owner moves a sphere without telling the group.
    (*spheres)[0].position = {0, 0, -5};
    (*spheres)[2].radius = std::numeric_limits<float>::quiet_NaN();
    // Sphere 0 is now behind the camera but just as near, so its band stays. A NaN radius hides
    // sphere 2 and leaves it in band 1.
    EXPECT_THAT(Step(), ElementsAre("0:v0>-0", "2:v1>-1"));
    EXPECT_FALSE(group->IsVisible(2));
    EXPECT_EQ(group->GetDistance(3), 2);
    EXPECT_THROW(group->IsVisible(5), RangeError);
}

TEST_F(CullingGroups, StartAfreshOnceTheCountHasDroppedToTheirIndex)
{
    group->SetBoundingSphereCount(4);
    Step();
    group->SetBoundingSphereCount(2);
    // Lowering the count reports nothing for the spheres that drop out, though they were visible.
    EXPECT_THAT(Step(), IsEmpty());
    group->SetBoundingSphereCount(4);
    // Spheres 2 and 3 have not moved, yet they are reported again because their old state was
    // forgotten.
    EXPECT_THAT(Step(), ElementsAre("2:-0>v1", "3:-0>v2"));
}

TEST_F(CullingGroups, EraseSwapBackMovesTheLastSpheresState)
{
    group->SetBoundingSphereCount(4);
    Step();
    group->EraseSwapBack(1);
    EXPECT_EQ(group->boundingSphereCount(), 3);
    // Sphere 3, visible in band 2, now has index 1. Its state came with it, so the next step has
    // no change to report.
    EXPECT_TRUE(group->IsVisible(1));
    EXPECT_EQ(group->GetDistance(1), 2);
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_THROW(group->EraseSwapBack(3), RangeError);
}

TEST_F(CullingGroups, RunOnlyWhenTheirCameraRendersWhileEnabledAndNotDisposed)
{
    group->SetBoundingSphereCount(1);
    camera->setEnabled(false);
    // A second camera still renders in this frame, so the silence shows that the group waits for
    // its own camera.
    SceneObject::Create("Other")->AddComponent<Camera>();
    EXPECT_THAT(Step(), IsEmpty());
    camera->setEnabled(true);
    group->enabled = false;
    EXPECT_THAT(Step(), IsEmpty());
    group->enabled = true;
    EXPECT_THAT(Step(), ElementsAre("0:-0>v0"));

    (*spheres)[0].position = {0, 0, -5};
    // The sphere has just moved behind the camera, a change that a live group would report.
    group->Dispose();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(CullingGroups, ANaNCentreOrCameraShowsNoSphereAndACentreOfNaNStandsBeyondEveryBand)
{
    group->SetBoundingSphereCount(1);
    Step();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3 centres[] = {{nan, 0, 5}, {0, nan, 5}, {0, 0, nan}};
    for (const Vector3& centre : centres)
    {
        (*spheres)[0].position = centre;
        // A NaN on any one axis hides the sphere and puts it in band 2, past the last distance of
        // 20.
        EXPECT_THAT(Step(), ElementsAre("0:v0>-2"));
        (*spheres)[0].position = {0, 0, 5};
        EXPECT_THAT(Step(), ElementsAre("0:-2>v0"));
    }

    // Nor is any sphere inside the frustum of a camera that stands at NaN.
    camera->transform()->setPosition({nan, 0, 0});
    // A fixed point replaces the camera's transform, which is NaN now. The band therefore stays 0
    // and only the visibility changes.
    group->SetDistanceReferencePoint(Vector3());
    EXPECT_THAT(Step(), ElementsAre("0:v0>-0"));
}

TEST_F(CullingGroups, ACallbackMayEraseSpheresDisposeItsGroupOrDestroyTheCamera)
{
    group->SetBoundingSphereCount(4);
    // Erasing the sphere being heard moves the last one, unheard this time, into its place.
    group->onStateChanged = [this](const CullingGroupEvent& change) {
        heard.push_back(Format("{0}", change.index));
        // The count is part of the test so that the erasing happens once, and not again when index
        // 0 is heard in the next step.
        if (change.index == 0 && group->boundingSphereCount() == 4)
        {
            group->EraseSwapBack(0);
        }
    };
    EXPECT_THAT(Step(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(group->boundingSphereCount(), 3);
    EXPECT_THAT(Step(), ElementsAre("0")) << "the former last sphere is heard from its start";

    (*spheres)[0].position = {0, 0, -5};
    (*spheres)[1].position = {0, 0, 5};
    group->onStateChanged = [this](const CullingGroupEvent& change) {
        heard.push_back(Format("{0}", change.index));
        group->Dispose();
    };
    // Spheres 0 and 1 have both changed, but the group is disposed while the first is heard, so
    // the second is not.
    EXPECT_THAT(Step(), ElementsAre("0"));

    const Ref<CullingGroup> other = New<CullingGroup>();
    other->targetCamera = camera;
    other->SetBoundingSpheres(spheres);
    other->SetBoundingSphereCount(3);
    other->onStateChanged = [this](const CullingGroupEvent& change) {
        heard.push_back(Format("{0}", change.index));
        Destroy(camera->sceneObject());
    };
    // Sphere 0 is behind the camera and unchanged from its start. The callback destroys the camera
    // at sphere 1, and sphere 2 is still heard.
    EXPECT_THAT(Step(), ElementsAre("1", "2")) << "the evaluation under way finishes";
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(CullingGroups, AGroupLetGoDuringAnotherGroupsCallbackReportsNothing)
{
    int heardOfDropped = 0;
    Ref<CullingGroup> dropped = New<CullingGroup>();
    dropped->targetCamera = camera;
    dropped->SetBoundingSpheres(spheres);
    dropped->SetBoundingSphereCount(1);
    dropped->onStateChanged = [&heardOfDropped](const CullingGroupEvent&) { ++heardOfDropped; };
    group->SetBoundingSphereCount(1);
    // The first group lets the second go while it is heard, before the second's turn.
    group->onStateChanged = [&dropped](const CullingGroupEvent&) { dropped = nullptr; };
    StepFrame();
    EXPECT_EQ(heardOfDropped, 0);
}

TEST_F(CullingGroups, EvaluateWithoutAllocatingOnceWarm)
{
    group->SetBoundingSphereCount(5);
    Step();
    int changes = 0;
    // Replaces the fixture's callback, whose strings would allocate and spoil the count.
    group->onStateChanged = [&changes](const CullingGroupEvent&) { ++changes; };
    const AllocationCounter allocations;
    (*spheres)[0].position = {0, 0, 12};
    StepFrame();
    EXPECT_EQ(allocations.count(), 0u);
    // The nearest point is now at 11, so the sphere goes from band 0 to band 1 and stays visible:
    // one change.
    EXPECT_EQ(changes, 1);
}

} // namespace

} // namespace Engine
