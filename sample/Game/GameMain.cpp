#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/BehaviorTreeDataSourceAsset.h"
#include "ActorSystem/Runtime/Settings/PmrActorSystemSettings.h"
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Application/Application.h"
#include "Engine/Log/EngineLog.h"
#include "MailWindow.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPoolCreator.h"
#include "SceneSystem/Runtime/SceneLoad/DefaultSceneLoader.h"

#include <cstdlib>

namespace Sample
{

using namespace Palomir;
using namespace Palomir::AI::BehaviorTree;

/// Sets up the framework's services and opens the first scene. The updater calls it.
class GameMain
{
public:
    static void Start()
    {
        PmrPoolSystemFactory::SetProvider(New<PmrSpawnPoolCreator>());
        CreateAsset<ActorSystem::PmrActorSystemSettings>()->OnPreload();
        ActionTreePool::loadActionDataSourceTextAsset() = &LoadTree;
        RoutineRunner::StartRoutine(OpenFirstScene());
    }

private:
    static constexpr std::string_view k_FirstScene = "Assets/Village/Village.scene";

    /// Loads the village as the main map. A game that cannot show its first scene says why and ends, rather than wait
    /// for ever.
    static Routine OpenFirstScene()
    {
        const auto context = New<DefaultSceneLoadProcedureContext>();
        context->setSceneAssetPath(std::string(k_FirstScene));
        const auto loader = New<DefaultSceneLoader>();
        std::string raised;
        try
        {
            co_await loader->LoadAsync(context, nullptr, false);
        }
        catch (const Error& error) // a procedure that raises ends the load here, and leaves saying why to its caller
        {
            raised = error.what();
        }
        const Ref<ISceneLoadProcedureContextProgress>& progress = context->progress();
        if (!progress || !progress->isDone())
        {
            // An error that a procedure reported, the loader has printed already.
            EngineLog::Error(raised.empty() ? Format("Cannot open the scene '{0}'", k_FirstScene)
                                            : Format("Cannot open the scene '{0}': {1}", k_FirstScene, raised));
            Application::Quit(EXIT_FAILURE);
            co_return;
        }
        MailWindow::Open();
    }

    static Ref<BehaviorTreeDataSourceAsset> LoadTree(const std::string& name)
    {
        const auto file =
            AssetPackageInterface::currentPackage()->LoadRawFileSync(Format("Assets/Trees/{0}.bytes", name));
        const auto tree = CreateAsset<BehaviorTreeDataSourceAsset>();
        tree->CreateAsset("", "", name, file->GetRawFileData());
        file->Release();
        return tree;
    }
};

PMR_REFLECT(GameMain)
{
    PMR_METHOD(Start);
}

} // namespace Sample
