#include "TextSystem/Runtime/FMT/FMTContextComponent.h"

#include "Engine/Routines/Wait.h"
#include "TextSystem/Runtime/FMT/FMTParser.h"

namespace Palomir
{
namespace
{

/// Holds the wrap until the text is written, so that a caller may drop it; runs on the target component, which stops
/// it when its object is deactivated or the component destroyed.
Routine SetTextLater(Ref<FMTContextTextComponentWrap> wrap, float delay, std::string text)
{
    co_await WaitSeconds(delay);
    wrap->SetText(text);
}

} // namespace

void FMTContextTextComponentWrap::SetText(std::string_view text)
{
    targetText->setText(m_CurrentFMT->Parse(text, "", context));
}

void FMTContextTextComponentWrap::SetText(float delay, std::string text)
{
    targetText->StartRoutine(SetTextLater(Ref<FMTContextTextComponentWrap>(this), delay, std::move(text)));
}

} // namespace Palomir
