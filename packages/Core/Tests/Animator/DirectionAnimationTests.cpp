/*
 * Checks how a direction asset finds the animation for a name and direction, and how it turns a
 * yaw into one of four directions. The tables are set directly on a fresh asset.
 */
#include "Core/Runtime/Animator/PmrSkeletonDirectionAnimationAsset.h"
#include "TestSupport/Authoring.h"

#include <gtest/gtest.h>

namespace Palomir
{

TEST(DirectionAnimations, TheTemplateIsFilledInForEachAnimation)
{
    const auto asset = CreateAsset<PmrSkeletonDirectionAnimationAsset>();
    TestSupport::SetField(
        asset, "m_DirectionAnimationConfigTemplate",
        std::vector<PmrSkeletonDirectionAnimationConfig>{{0, false, false, "{0}_up"}, {3, true, false, "{0}_side"}});
    // Only "run" is listed. "die" gets its directional names from the template alone and does not
    // loop, while direction 1 has no template entry and gives null.
    TestSupport::SetField(asset, "m_2DAnimationConfig", std::vector<PmrSkeletonAnimationConfig>{{"run", true, 1}});

    EXPECT_EQ(asset->GetDirectionConfig("run", 3)->directionalAnimationName, "run_side");
    EXPECT_EQ(asset->GetDirectionConfig("die", 0)->directionalAnimationName, "die_up");
    EXPECT_EQ(asset->GetDirectionConfig("run", 1), nullptr);
    EXPECT_TRUE(asset->GetConfig("run").loop);
    EXPECT_FALSE(asset->GetConfig("die").loop);
}

TEST(DirectionAnimations, AYawSnapsToItsDirection)
{
    const auto asset = CreateAsset<PmrSkeletonDirectionAnimationAsset>();
    const auto root = SceneObject::Create()->transform();
    root->setEulerAngles({0.0f, 350.0f, 0.0f});
    // The offset is added to the yaw and the sum wrapped: 350 + 45 is 35, 350 + 135 is 125, and
    // 350 - 790 is 280.
    EXPECT_EQ(asset->GetWorldDirection(root, 45.0f), 0);
    EXPECT_EQ(asset->GetWorldDirection(root, 135.0f), 1);
    EXPECT_EQ(asset->GetWorldDirection(root, -790.0f), 3);
    EXPECT_EQ(asset->GetAngle(root, 45.0f), 0);
    EXPECT_EQ(asset->GetAngle(root, -10.0f), 3);
    // GetAngle also turns the root, here to 3 * 90 degrees.
    EXPECT_NEAR(root->eulerAngles().y, 270.0f, 0.01f);

    EXPECT_EQ(asset->GetShiftedAngle(1, 0), 3);
    EXPECT_THROW(asset->GetShiftedAngle(0, 4), RangeError);
}

} // namespace Palomir
