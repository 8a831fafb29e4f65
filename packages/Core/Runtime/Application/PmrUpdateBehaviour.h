#pragma once

#include "Core/Runtime/Application/PmrApplicationEventAction.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// The update phases, in the order they run. Ordinary components run with `Default`.
enum class UpdatePhase
{
    EarlyBegin = 0,
    EarlyEnd = 1,
    Default = 2,
    LaterBegin = 3,
    LaterEnd = 4,
};

/// Runs the ordered actions of one phase, every frame and late in every frame. The application component makes one per
/// phase. An action's error is logged and the pass goes on.
///
/// An action registered during a pass takes its place at once while the pass keeps its length, so in that one frame
/// another action may be missed or run twice.
class PmrUpdateBehaviour : public Behaviour
{
public:
    void ListenUpdateEvent(int executeOrder, Action<> action, std::string actionDisplayName);
    void ListenLateUpdateEvent(int executeOrder, Action<> action, std::string actionDisplayName);

    /// Removes the first equal action, looking in the update list first. Raises `NotSupportedError` during a pass.
    bool RemoveUpdateEvent(const Action<>& action);

protected:
    /// The engine's execution orders of neighbouring phases lie this far apart.
    static constexpr int k_PhaseSpacing = 1000;

    void Update() override;
    void LateUpdate() override;

private:
    /// The records of one list, in order, and their actions packed apart: a pass reads only those, at half the stride.
    struct Pass
    {
        std::vector<PmrApplicationEventAction>& records;
        std::vector<Action<>>& actions;
    };

    static void Listen(Pass pass, int executeOrder, Action<> action, std::string actionDisplayName);
    static bool RemoveFrom(Pass pass, const Action<>& action);
    void RunPass(const std::vector<Action<>>& actions);

    std::vector<PmrApplicationEventAction> m_UpdateEvent;
    std::vector<PmrApplicationEventAction> m_LateUpdateEvent;
    std::vector<Action<>> m_UpdateActions;     ///< Those of `m_UpdateEvent`, in its order.
    std::vector<Action<>> m_LateUpdateActions; ///< Those of `m_LateUpdateEvent`, in its order.
    bool m_IsUpdating = false;
};

class PmrUpdateEarlyUpdateBeginBehaviour : public PmrUpdateBehaviour
{
public:
    int executionOrder() const override { return -2 * k_PhaseSpacing; }
};

class PmrUpdateEarlyUpdateEndBehaviour : public PmrUpdateBehaviour
{
public:
    int executionOrder() const override { return -k_PhaseSpacing; }
};

class PmrUpdateDefaultUpdateBehaviour : public PmrUpdateBehaviour
{
};

class PmrUpdateLaterUpdateBeginBehaviour : public PmrUpdateBehaviour
{
public:
    int executionOrder() const override { return k_PhaseSpacing; }
};

class PmrUpdateLaterUpdateEndBehaviour : public PmrUpdateBehaviour
{
public:
    int executionOrder() const override { return 2 * k_PhaseSpacing; }
};

} // namespace Palomir
