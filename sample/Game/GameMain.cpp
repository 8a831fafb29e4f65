#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/BehaviorTreeDataSourceAsset.h"
#include "ActorSystem/Runtime/Settings/PmrActorSystemSettings.h"
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Reflection/Reflect.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPoolCreator.h"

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
        AssetPackageInterface::currentPackage()->LoadSceneAsync("Assets/Village/Village.scene");
    }

private:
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
