/*
 * Checks the world corners of a stretched-free rectangle under a moved and scaled plain parent, in
 * both their values and their order.
 */
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/SceneObject.h"

#include <gtest/gtest.h>

#include <array>

namespace Engine
{

TEST(RectCorners, RunFromBottomLeftClockwiseInWorldSpace)
{
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->transform()->setPosition({100, 50, 3});
    parent->transform()->setLocalScale({2, 2, 1});
    const Ref<RectTransform> rect = RectTransform::Of(*SceneObject::Create("Child", parent->transform())->transform());
    rect->sizeDelta = {40, 20};
    rect->pivot = {0, 1};
    rect->anchoredPosition = {5, 0};

    // The pivot, the top left corner, lands at 100 + 5 * 2 = 110 and 50 + 0 * 2 = 50. The scaled
    // size is 80 by 40, so x runs to 190 and y down to 10.
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(110, 10, 3));
    EXPECT_EQ(corners[1], Vector3(110, 50, 3));
    EXPECT_EQ(corners[2], Vector3(190, 50, 3));
    EXPECT_EQ(corners[3], Vector3(190, 10, 3));
}

} // namespace Engine
