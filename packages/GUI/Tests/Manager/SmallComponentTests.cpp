/*
 * Checks small components around the camera blur, the default window request and the code
 * generation hooks. The blur tests build a camera rig with one post-effect config and install it
 * as the main camera service; a blur component then finds its camera through that service and
 * writes to the config when enabled or disabled. Other tests swap in services without a usable map
 * camera. The service, the quitting flag and the hooks are static, so they must be put back after
 * use.
 */
#include "CameraRig/VirtualCamera.h"
#include "Core/Runtime/CameraRig/CameraPostEffectConfig.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Rendering/Camera.h"
#include "GUI/Runtime/CodeGen/PmrCodeGenEditorModeTools.h"
#include "GUI/Runtime/Manager/PmrActorCameraBlur.h"
#include "GUI/Runtime/Manager/ShowWinItem.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

/// A rig map camera whose camera "Main" has a post-effect config (the blur components name that camera), installed as
/// the main camera service.
struct CameraBlur : testing::Test
{
    void SetUp() override
    {
        // The camera hangs below the rig because the default service gets from the main camera to
        // the rig above it.
        const Ref<SceneObject> object = SceneObject::Create("Main", map->transform());
        object->setTag("MainCamera");
        camera = object->AddComponent<Camera>();
        camera->AddComponent<RigBrain>();
        map->defaultVcam = SceneObject::Create("Default", map->transform())->AddComponent<VirtualCamera>();
        map->defaultVcam->AddComponent<FramingTransposer>();
        SetField(map, "m_MainBaseCamera", camera);
        config->targetCamera = camera;
        // Differs from the camera's name on purpose: the blur components ask for Main, so a match
        // here shows that the camera's name decides.
        config->blurSettingName = "Window";
        SetField(map, "m_CameraPostEffectConfig", std::vector{config});
        // Activated after its fields are set, so the rig wakes up with its camera and config in
        // place.
        map->sceneObject()->SetActive(true);
        PmrCameraLocator::SetService(Ref<IPmrMainCameraService>(map));
    }

    // Both values are static and would otherwise carry over into the following tests. This also
    // runs when a test has failed.
    void TearDown() override
    {
        PmrGameFrame::isQuitting = false;
        PmrCameraLocator::SetupDefaultServices();
    }

    // The component is returned asleep; activating its object is what first applies the blur.
    Ref<PmrActorCameraBlur> AddBlur(float blur) const
    {
        const auto component = AddAsleep<PmrActorCameraBlur>("Window");
        component->blur = blur;
        component->blurSettingName = "Main";
        return component;
    }

    // Created before SetUp runs, which already hangs the cameras below it.
    Ref<RigMapCamera> map = AddAsleep<RigMapCamera>("Rig");
    Ref<Camera> camera;
    Ref<RigMapCamera::CameraPostEffectConfig> config = New<RigMapCamera::CameraPostEffectConfig>();
};

TEST_F(CameraBlur, EnablingBlursTheNamedCameraAndDisablingClearsItUnlessTheApplicationQuits)
{
    const auto first = AddBlur(0.7f);
    first->sceneObject()->SetActive(true);
    EXPECT_EQ(config->cameraBlur, 0.7f);
    first->setEnabled(false);
    EXPECT_EQ(config->cameraBlur, 0.0f);

    const auto second = AddBlur(0.5f);
    second->sceneObject()->SetActive(true);
    // Puts the blur back to 0.7 while the second component is active; disabling the second then
    // clears it, although the first is still enabled.
    first->setEnabled(true);
    second->setEnabled(false);
    EXPECT_EQ(config->cameraBlur, 0.0f) << "either one of two with the same name clears it";

    second->setEnabled(true);
    EXPECT_EQ(config->cameraBlur, 0.5f);
    // Set just before disabling, so the 0.5 written on the line above must remain.
    PmrGameFrame::isQuitting = true;
    second->setEnabled(false);
    EXPECT_EQ(config->cameraBlur, 0.5f) << "quitting leaves the blur as it was";
    PmrGameFrame::isQuitting = false;
    // The first component has been enabled since before the quitting step, so disabling it now
    // clears the value the second one left.
    first->setEnabled(false);
    EXPECT_EQ(config->cameraBlur, 0.0f);
}

/// A main-camera service without a map camera.
struct NoMapCameraService final : IPmrMainCameraService
{
    Ref<Camera> mainBaseCamera() const override { return nullptr; }
    Ref<Camera> mainCamera() const override { return nullptr; }
    Ref<Camera> mainUICamera() const override { return nullptr; }
    Ref<Transform> mainCameraTransform() const override { return nullptr; }
    // The null that matters: the blur has to stop here. The other members merely complete the
    // interface.
    Ref<IPmrMapCamera> mainMapCamera() const override { return nullptr; }
    int overlayMainCameraCount() const override { return 0; }
    bool mainMapCameraIsActiveAndEnabled() const override { return false; }
};

TEST_F(CameraBlur, WithoutAServiceOrItsRigMapCameraNothingHappens)
{
    PmrCameraLocator::SetService(Ref<IPmrMainCameraService>(New<NoMapCameraService>()));
    const auto blur = AddBlur(0.7f);
    blur->sceneObject()->SetActive(true);
    EXPECT_EQ(config->cameraBlur, 0.0f);

    // No service at all. Disabling and enabling in turn takes the component through both paths and
    // leaves it enabled.
    PmrCameraLocator::SetService(Ref<IPmrMainCameraService>(nullptr));
    blur->setEnabled(false);
    blur->setEnabled(true);
    EXPECT_EQ(config->cameraBlur, 0.0f);

    PmrCameraLocator::SetupDefaultServices();
    // The component was enabled before the service changed, so it has to be switched off and on
    // again to apply its 0.7.
    blur->setEnabled(false);
    blur->setEnabled(true);
    EXPECT_EQ(config->cameraBlur, 0.7f) << "the default service hands over to the rig above the main camera";
}

/// A main-camera service whose map camera is a kind of its own, not the rig map camera.
struct OtherMapCameraService final : IPmrMainCameraService, IPmrMapCamera
{
    Ref<Camera> mainBaseCamera() const override { return nullptr; }
    Ref<Camera> mainCamera() const override { return nullptr; }
    Ref<Camera> mainUICamera() const override { return nullptr; }
    Ref<Transform> mainCameraTransform() const override { return nullptr; }
    Ref<IPmrMapCamera> mainMapCamera() const override
    {
        // The service is its own map camera, which spares a second object. The cast is needed
        // because the accessor is const and the returned reference is not.
        return Ref<IPmrMapCamera>(const_cast<OtherMapCameraService*>(this));
    }
    int overlayMainCameraCount() const override { return 0; }
    // Reports an active camera, so that its kind is the reason it is passed over and not its being
    // off.
    bool mainMapCameraIsActiveAndEnabled() const override { return true; }

    void SetLockRecenteringState(bool) override {}
    bool GetFollowTarget(Ref<Transform>&) const override { return false; }
    bool GetLookAtTarget(Ref<Transform>&) const override { return false; }
    void SetDefaultCameraTarget() override {}
    void SetDefaultCameraTarget(Vector3) override {}
    void SetDefaultCameraTarget(Vector3, Vector3) override {}
    void SetDefaultCameraTargetLookAt(Vector3) override {}
    void SetDefaultCameraTargetFollow(Vector3) override {}
    Ref<ICameraDistanceModifier> GetCameraDistanceModifier() override { return nullptr; }
};

TEST_F(CameraBlur, AMapCameraOfAnotherKindIsLeftAlone)
{
    PmrCameraLocator::SetService(Ref<IPmrMainCameraService>(New<OtherMapCameraService>()));
    const auto blur = AddBlur(0.7f);
    // Starts after the component is built, so it covers just the enabling and disabling below.
    const LogCapture log;
    blur->sceneObject()->SetActive(true);
    blur->setEnabled(false);
    EXPECT_THAT(log.errors(), testing::IsEmpty()) << "neither enabling nor disabling raises";
    EXPECT_EQ(config->cameraBlur, 0.0f);
}

TEST(ShowWinItems, TheDefaultRequestIsOneSharedInstance)
{
    ShowWinItem& item = ShowWinItem::Default();
    // Compares addresses, not contents. As the instance is shared, a change made through the
    // reference would be seen by other callers.
    EXPECT_EQ(&item, &ShowWinItem::Default());
    EXPECT_TRUE(item.winName.empty() && !item.args);
}

TEST(CodeGenHooks, TheToolsHooksAreKeptAndCalledByTheTools)
{
    // The hooks start out empty, so callers have to test one before calling it.
    EXPECT_FALSE(PmrCodeGenEditorModeTools::createWindowConfig() || PmrCodeGenEditorModeTools::saveWindowConfig() ||
                 PmrCodeGenEditorModeTools::getWidgetType());
    const auto asset = CreateAsset<PmrWidgetCodeGenAsset>();
    const auto config = New<IPmrWindowConfig>();
    Ref<PmrWidgetCodeGenAsset> saved;
    // The accessor returns a reference to the stored hook, so assigning to its result installs the
    // function.
    PmrCodeGenEditorModeTools::createWindowConfig() = [&](Ref<PmrWidgetCodeGenAsset>) { return config; };
    PmrCodeGenEditorModeTools::saveWindowConfig() = [&](Ref<PmrWidgetCodeGenAsset> a) { saved = std::move(a); };
    PmrCodeGenEditorModeTools::getWidgetType() = [](Ref<PmrWidgetCodeGenAsset>) { return WidgetType::Panel; };
    EXPECT_EQ(PmrCodeGenEditorModeTools::createWindowConfig()(asset), config);
    PmrCodeGenEditorModeTools::saveWindowConfig()(asset);
    EXPECT_EQ(saved, asset);
    EXPECT_EQ(PmrCodeGenEditorModeTools::getWidgetType()(asset), WidgetType::Panel);
    // Pins the number behind the name, so inserting or reordering values before it fails here.
    EXPECT_EQ(static_cast<int>(WidgetType::Window), 3);
    // The first two hooks capture local variables by reference and must be cleared before the test
    // returns, or they would refer to objects that are gone.
    PmrCodeGenEditorModeTools::createWindowConfig() = nullptr;
    PmrCodeGenEditorModeTools::saveWindowConfig() = nullptr;
    PmrCodeGenEditorModeTools::getWidgetType() = nullptr;
}

} // namespace
} // namespace Palomir
