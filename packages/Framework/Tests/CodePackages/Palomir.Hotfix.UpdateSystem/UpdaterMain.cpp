#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/EntryPoint/PmrEntryPoint.h"
#include "Engine/Log/EngineLog.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"
#include "LauncherSupport/GameSite.h"

namespace Palomir::Hotfix::UpdateSystem
{

[[maybe_unused]] static const bool s_HasRun = (EngineLog::Info(TestSupport::GameSite::k_CodeRanLine), true);

/// Runs for three frames and then ends as the configuration says.
class UpdaterMain : public PmrEntryPoint
{
public:
    PmrRunningState OnUpdate() override
    {
        if (++m_Updates < 3)
        {
            return PmrRunningState::Running;
        }
        return m_Config->GetBool("test.fails") ? PmrRunningState::Failure : PmrRunningState::Success;
    }

protected:
    void OnEnter(std::span<const Value> args) override
    {
        m_Config = args[0].Get<Ref<PmrApplicationAction>>()->application->context()->appConfig;
        EngineLog::Info(Format("updater entered with {0} argument", args.size()));
    }

    void OnExit() override
    {
        EngineLog::Info(Format("updater exited after {0} updates", m_Updates));
        setResultCode(m_Config->GetInt("test.resultCode"));
        setResultError("the updater's complaint");
        if (m_Config->GetBool("test.quits"))
        {
            Application::Quit();
        }
    }

private:
    Ref<PmrAppConfig> m_Config;
    int m_Updates = 0;
};

class NoEntryPoint : public virtual Object
{
};

PMR_REFLECT(UpdaterMain, Object)
{
}
PMR_REFLECT(NoEntryPoint, Object)
{
}

} // namespace Palomir::Hotfix::UpdateSystem
