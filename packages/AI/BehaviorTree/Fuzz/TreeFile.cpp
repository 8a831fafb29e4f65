#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"
#include "Base/Errors.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

/// Reads the bytes as a tree and runs it for a few frames.
void RunTreeFile(ByteSpan bytes)
{
    constexpr int k_FrameCount = 4;
    constexpr float k_FrameSeconds = 0.5f;

    const auto asset = CreateAsset<BehaviorTreeDataSourceAsset>();
    asset->CreateAsset("", "", "tree", Bytes(bytes.begin(), bytes.end()));
    const auto runner = New<ActionRunner>();
    try
    {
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
