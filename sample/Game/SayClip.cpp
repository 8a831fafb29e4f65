#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClip.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"

namespace Sample
{

using namespace Palomir;

/// A line of a story, which is said as its clip begins.
class SayClip : public PmrTimeSequenceClip
{
    PMR_DESCRIBED;

protected:
    void OnEnter() override { EngineLog::Info(m_Text); }

private:
    std::string m_Text;
};

PMR_REFLECT(SayClip, PmrTimeSequenceClip)
{
    PMR_FIELD(m_Text);
}

} // namespace Sample
