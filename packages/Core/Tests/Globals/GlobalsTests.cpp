/*
 * Checks the global helpers for cameras, platform name and screen positions. Cameras are found
 * through a replaceable service that searches by tag, and the platform name is remembered between
 * calls, so these tests change shared state step by step and depend on that order.
 */
#include "Base/Errors.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/Globals/PmrCore.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Globals/PmrGlobals.h"
#include "Engine/Rendering/Camera.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

Ref<Camera> AddCamera(std::string tag)
{
    const auto object = SceneObject::Create();
    object->setTag(std::move(tag));
    return object->AddComponent<Camera>();
}

} // namespace

TEST(Globals, TheDefaultServicesFindCamerasByTag)
{
    EXPECT_FALSE(PmrGameFrame::mainMapCamera());
    EXPECT_FALSE(PmrGameFrame::mainUICamera());
    // Passed uncalled, because the matcher makes the call itself. This getter throws when the
    // camera is missing, while the two above return null.
    EXPECT_THAT(PmrGameFrame::hud3DCamera, testing::ThrowsMessage<Error>("Unable to find Camera tag : MainCamera"));

    const auto ui = AddCamera("MainUICamera");
    const auto main = AddCamera("MainCamera");
    EXPECT_EQ(PmrGameFrame::mainMapCamera(), main);
    EXPECT_EQ(PmrGameFrame::hud3DCamera(), main);
    EXPECT_EQ(PmrGameFrame::mainUICamera(), ui);
    // The locator's own camera stays unset even though the tag search through PmrGameFrame finds
    // one.
    EXPECT_FALSE(PmrCameraLocator::mainMapCamera());
    EXPECT_FALSE(PmrCameraLocator::mainCameraService()->mainMapCameraIsActiveAndEnabled());

    // With a null service the getters throw; setting up the defaults again restores the search.
    PmrCameraLocator::SetService(Ref<IPmrMainCameraService>());
    EXPECT_THROW(PmrGameFrame::mainUICamera(), NullReferenceError);
    PmrCameraLocator::SetupDefaultServices();
    EXPECT_EQ(PmrGameFrame::mainUICamera(), ui);
}

TEST(Globals, ThePlatformNameIsKeptOnceThereIsOne)
{
    Application::environment().platform = RuntimePlatform::LinuxPlayer;
    // An empty result is not remembered, so the next call looks again and keeps "Android", even
    // after the platform changes to IOS.
    EXPECT_EQ(PmrCore::GetPlatformName(), "");
    Application::environment().platform = RuntimePlatform::Android;
    EXPECT_EQ(PmrCore::GetPlatformName(), "Android");
    Application::environment().platform = RuntimePlatform::IOS;
    EXPECT_EQ(PmrCore::GetPlatformName(), "Android");
}

TEST(Globals, InScreenIgnoresDepth)
{
    const auto camera = AddCamera("MainCamera");
    camera->orthographic = true;
    // The view's lower edge lies between -4.9 and -5.1, and only height decides: z = -10 passes
    // and z = 10 fails.
    EXPECT_TRUE(PmrGlobals::InScreen(camera, {0.0f, -4.9f, -10.0f}));
    EXPECT_FALSE(PmrGlobals::InScreen(camera, {0.0f, -5.1f, 10.0f}));
    EXPECT_FALSE(PmrGlobals::InScreen(nullptr, {}));
    // Needs no camera: half of 1920 is 960 and a quarter of 1080 is 270.
    EXPECT_EQ(PmrGlobals::GetScreenFactorPos(nullptr, 0.5f, 0.25f), Vector2(960.0f, 270.0f));
}

} // namespace Palomir
