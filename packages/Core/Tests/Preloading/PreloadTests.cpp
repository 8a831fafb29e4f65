#include "Core/Runtime/Preloading/PmrPreloadManager.h"
#include "Core/Runtime/Preloading/PmrSettingPreloadManager.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

struct Rules : SingletonPreloadAsset<Rules>
{
    void DOPreload() override { steps += "p"; }
    void DOIntializeAfterPreload() override
    {
        steps += "i";
        if (preloadsNext)
        {
            PmrPreloadManager::Instance()->Preload(std::exchange(preloadsNext, nullptr));
        }
    }

    std::string steps;
    Ref<Rules> preloadsNext;
};

struct Palette : SettingsAsset
{
};

template <class Loader>
void Load(const std::vector<Ref<SettingsAsset>>& assets)
{
    const auto sheet = CreateAsset<PmrScriptObjectPreloadSheet>();
    SetField(sheet, "m_Assets", assets);
    const auto loader = AddAsleep<Loader>();
    SetField(loader, "m_PreloadSheets", std::vector{sheet});
    loader->sceneObject()->SetActive(true);
}

TEST(Preloading, EachAssetGetsBothStepsOnce)
{
    const auto early = CreateAsset<Rules>();
    const auto late = CreateAsset<Rules>();
    const auto palette = CreateAsset<Palette>();
    Load<PmrSettingPreloadManager>({early});
    EXPECT_EQ(early->steps, "p");
    EXPECT_EQ(Rules::Instance(), early);

    PmrPreloadManager::Instance()->InitializeAfterPreload();
    Load<PmrSettingPreloadBehaviour>({palette, late});
    PmrPreloadManager::Instance()->InitializeAfterPreload();
    EXPECT_EQ(early->steps + late->steps, "pipi");
    EXPECT_EQ(PmrSettingPreloadManager::Instance()->GetSetting<Rules>(), early);
    EXPECT_EQ(PmrSettingPreloadManager::Instance()->GetSetting<Palette>(), palette);

    std::string summary;
    PmrPreloadManager::Instance()->GetSummary(summary);
    EXPECT_EQ(summary, Format("PmrPreloadManager : \n\t{0}\t{0}", TypeOf<Rules>()));
}

TEST(Preloading, WhatIsPreloadedWhileTheOthersInitialiseGetsBothStepsOnce)
{
    const auto first = CreateAsset<Rules>();
    const auto second = CreateAsset<Rules>();
    first->preloadsNext = second;
    PmrPreloadManager::Instance()->Preload(first);
    PmrPreloadManager::Instance()->InitializeAfterPreload();
    EXPECT_EQ(first->steps + "," + second->steps, "pi,pi");
    EXPECT_EQ(Rules::Instance(), second);
}

TEST(Preloading, FurtherSheetsNeedTheManager)
{
    const LogCapture log;
    Load<PmrSettingPreloadBehaviour>({CreateAsset<Rules>()});
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_FALSE(Rules::Instance());
}

} // namespace
} // namespace Palomir
