#include "TextSystem/Runtime/FMT/FMTContextComponent.h"

#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Routines/Wait.h"
#include "TextSystem/Runtime/FMT/FMTParser.h"

namespace Palomir
{
namespace
{

Routine SetTextLater(Weak<FMTContextTextComponentWrap> wrap, float delay, std::string text)
{
    co_await WaitSeconds(delay);
    if (const Ref<FMTContextTextComponentWrap> target = wrap.Lock(); target && target->targetText)
    {
        target->SetText(text);
    }
}

} // namespace

void FMTContextTextComponentWrap::SetText(std::string_view text)
{
    targetText->setText(m_CurrentFMT->Parse(text, "", context));
}

void FMTContextTextComponentWrap::SetText(float delay, std::string text)
{
    RoutineRunner::StartRoutine(SetTextLater(Weak<FMTContextTextComponentWrap>(this), delay, std::move(text)));
}

} // namespace Palomir
