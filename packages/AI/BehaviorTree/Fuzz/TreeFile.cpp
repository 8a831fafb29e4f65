/*
 * Fuzzes the reader of tree files: an input is wrapped in an asset, read as a tree, played and
 * ticked for a few frames. A reference to another tree resolves through `LoadSubTree`, so no input
 * reaches for real assets.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/WaitAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionDataWriter.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"
#include "Base/Errors.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

Ref<BehaviorTreeDataSourceAsset> MakeAsset(const std::string& name, Bytes bytes)
{
    auto asset = CreateAsset<BehaviorTreeDataSourceAsset>();
    asset->CreateAsset("", "", name, std::move(bytes));
    return asset;
}

/// The one sub-tree that an input can name.
Ref<BehaviorTreeDataSourceAsset> LoadSubTree(const std::string& name)
{
    return name == "tree" ? MakeAsset(name, ActionDataWriter::Write(*New<WaitAction>())) : nullptr;
}

/// Reads the bytes as a tree and runs it for a few frames.
void RunTreeFile(ByteSpan bytes)
{
    constexpr int k_FrameCount = 4;
    constexpr float k_FrameSeconds = 0.5f;

    ActionTreePool::loadActionDataSourceTextAsset() = &LoadSubTree;
    const auto asset = MakeAsset("input", Bytes(bytes.begin(), bytes.end()));
    const auto runner = New<ActionRunner>();
    try
    {
        // Malformed input may raise an `Error` while it is read or started, which ends that input
        // normally. The frames below are outside the `try`, so an exception that escapes them ends
        // the process and is reported.
        runner->SetRootAction(ActionDataSource::CreateFromDataAsset(asset));
        runner->Play();
    }
    catch (const Error&)
    {
        return;
    }
    for (int frame = 0; frame < k_FrameCount; ++frame)
    {
        runner->OnUpdate(0.0f, k_FrameSeconds);
        // Advances the engine's frame by the same 0.5 s as the runner, two seconds over the four
        // frames.
        FrameLoop::Step(k_FrameSeconds);
    }
    runner->RecycleRootAction();
}

} // namespace

} // namespace Palomir::AI::BehaviorTree

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::EngineLog::setWritesToConsole(false);
    Palomir::AI::BehaviorTree::RunTreeFile({data, size});
    return 0;
}
