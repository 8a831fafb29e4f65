#include "Base/Text/Format.h"
#include "Core/Runtime/Quality/PmrQualityGlobalSettings.h"
#include "Core/Runtime/Quality/PmrQualitySettings.h"
#include "Core/Runtime/Scripts/PmrBehaviour.h"
#include "Engine/Application/Application.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

TEST(Quality, TheTemperatureLevelCapsTheQualityLevel)
{
    const auto level = New<PmrQualitySettings>();
    level->setEnablePostEffect(true);
    level->setFarClipPlanePercent(0.8f);
    EXPECT_TRUE(level->enablePostEffect());
    EXPECT_EQ(level->farClipPlanePercent(), 0.8f);

    const auto hot = New<PmrTemperatureSettings>();
    hot->enablePostEffect = false;
    hot->farClipPlanePercent = 0.6f;
    PmrQualityGlobalSettings::SetTemperatureSettings(hot, 2);
    EXPECT_FALSE(level->enablePostEffect());
    EXPECT_TRUE(level->enableProjectiveShadowMap());
    EXPECT_EQ(level->farClipPlanePercent(), 0.6f);
}

TEST(Quality, ThinningByOneIsNoThinning)
{
    const auto level = New<PmrQualitySettings>();
    level->vegetationLodSparse1 = 1;
    level->vegetationLodSparse2 = 2;
    level->vegetationLodSparse3 = 1;
    level->CheckVegetationLodSparse();
    EXPECT_EQ(std::tuple(level->vegetationLodSparse1, level->vegetationLodSparse2, level->vegetationLodSparse3),
              std::tuple(0, 2, 0));
}

TEST(Quality, ListenersHearOnlyOfAnApply)
{
    std::vector<std::string> heard;
    PmrQualityGlobalSettings::onQualitySettingsChange() +=
        [&](auto& level, auto mode) { heard.push_back(Format("{0} {1}", level != nullptr, mode)); };
    PmrQualityGlobalSettings::ApplyTemperatureSettings();
    PmrQualityGlobalSettings::setCurrentSetting(New<PmrQualitySettings>());
    PmrQualityGlobalSettings::ApplyCurrentSetting();
    EXPECT_THAT(heard, testing::ElementsAre("False TemperatureSettings", "True QualitySettings"));
}

TEST(Quality, AnOverwrittenFrameRateIsRestoredIfABehaviourIsActive)
{
    const TestSupport::LogCapture log;
    const auto rateAfterOverwrite = [] {
        PmrQualityGlobalSettings::SetTargetFrameRate(30);
        Application::environment().targetFrameRate = 60;
        TestSupport::StepSeconds(0.6f);
        return Application::environment().targetFrameRate;
    };
    EXPECT_EQ(rateAfterOverwrite(), 60);
    SceneObject::Create()->AddComponent<PmrBehaviour>();
    EXPECT_EQ(rateAfterOverwrite(), 30);
    EXPECT_EQ(log.Count("帧率设置可能被覆盖! 期望: 30, 实际: 60"), 1);
}

TEST(Quality, ALaterFrameRateRequestIsNotTakenForAnOverwrite)
{
    const TestSupport::LogCapture log;
    SceneObject::Create()->AddComponent<PmrBehaviour>();
    PmrQualityGlobalSettings::SetTargetFrameRate(30);
    TestSupport::StepSeconds(0.2f);
    PmrQualityGlobalSettings::SetTargetFrameRate(45);
    TestSupport::StepSeconds(0.4f);
    EXPECT_EQ(Application::environment().targetFrameRate, 45);
    EXPECT_EQ(log.Count("帧率设置可能被覆盖! 期望: 30, 实际: 45"), 0);

    Application::environment().targetFrameRate = 60;
    TestSupport::StepSeconds(0.2f);
    EXPECT_EQ(Application::environment().targetFrameRate, 45);
    EXPECT_EQ(log.Count("帧率设置可能被覆盖! 期望: 45, 实际: 60"), 1);
}

} // namespace Palomir
