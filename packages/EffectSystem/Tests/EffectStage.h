#pragma once

#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Runtime/Manager/IEffectWorld.h"
#include "EffectSystem/Runtime/Manager/PmrEffectManager.h"
#include "EffectSystem/Runtime/Templates/PmrEffectAssetBehaviour.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <string>
#include <vector>

namespace Palomir::EffectSystem
{

/// A configuration row whose values a test sets directly.
class TestEffectInfo : public IEffectInfo
{
public:
    std::string GetGUID() override { return guid; }
    const std::string& GetAssetPath() const override { return assetPath; }
    const std::string& GetAssetPathLOD(int LODLevel) const override
    {
        return LODLevel >= 0 && LODLevel < static_cast<int>(levelPaths.size()) ? levelPaths[LODLevel] : assetPath;
    }
    const std::string& GetGroupName() const override { return groupName; }
    LODFlagMask LODFlag() const override { return flag; }
    std::int32_t lifetime() const override { return lifetimeMs; }
    float fadeoutDelay() const override { return fadeout; }

    std::string guid = "fx";
    std::string assetPath = "Effects/Spark.prefab";
    std::vector<std::string> levelPaths; ///< Per level; beyond them the main path.
    std::string groupName;
    LODFlagMask flag = LODFlagMask::All;
    std::int32_t lifetimeMs = 0;
    float fadeout = 0.0f;
};

/// A manager that starts no load: the test hands templates in itself, and sees which effects asked for one.
class RecordingEffectManager : public PmrEffectManager
{
public:
    std::vector<int> loadsStarted;

protected:
    bool PlayEffect_Impl(const Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request) override
    {
        effect->PrepareAssetLoad(request->effectInfo(), request);
        loadsStarted.push_back(effect->handle());
        return true;
    }
};

/// The effect world with its holder pool and a recording manager, installed as the game installs them.
struct EffectStage
{
    EffectStage()
    {
        manager->setRootTransform(SceneObject::Create("EffectRoot")->transform());
        EffectSystemLocator::SetService(Ref<IEffectManager>(manager));
        EffectSystemLocator::SetService(Ref<IEffectWorld>(New<PmrEffectWorld>("EffectHolders")));
    }

    Ref<PmrPlayEffectParameter> Request(int lifeTimeType = 0, int lifetimeMs = 0) const
    {
        const auto request = New<PmrPlayEffectParameter>();
        request->setEffectInfo(info);
        request->setLifeTimeType(lifeTimeType);
        request->setLifetime(lifetimeMs);
        request->setLODLevel(-1);
        return request;
    }

    Ref<EffectObject> Play(const Ref<IPmrPlayEffectParameter>& request) const
    {
        Ref<EffectObject> effect;
        manager->PlayEffect(effect, request);
        return effect;
    }

    /// Steps frames for that long, polling the manager in each as the game does.
    void RunFor(float seconds, float frame = 0.02f) const
    {
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += frame)
        {
            TestSupport::StepFrame(frame);
            manager->OnUpdate();
        }
    }

    /// A template root with the effect component (of class `T`) and one mesh renderer child.
    template <class T = PmrEffectAssetBehaviour>
    static Ref<T> MakeTemplate(std::string name = "Spark")
    {
        const Ref<SceneObject> root = SceneObject::Create(std::move(name));
        return root->AddComponent<T>();
    }

    TestSupport::LogCapture log;
    const Ref<TransformIntKeyPool> holders = SceneObject::Create("EffectHolders")->AddComponent<TransformIntKeyPool>();
    const Ref<RecordingEffectManager> manager = New<RecordingEffectManager>();
    const Ref<TestEffectInfo> info = New<TestEffectInfo>();
};

} // namespace Palomir::EffectSystem
