/*
 * Runs the two start-up steps of each setting, with one flag deciding who runs the second. Until
 * it is set, `InitializeAfterPreload` does so for the whole list; afterwards `Preload` does it at
 * once.
 */
#include "Core/Runtime/Preloading/PmrPreloadManager.h"

#include "Base/Reflection/Type.h"
#include "Base/Text/Strings.h"

namespace Palomir
{

void PmrPreloadManager::Preload(const Ref<IPmrPreloadEvent>& preloadEvent)
{
    m_PreloadEvents.push_back(preloadEvent);
    preloadEvent->OnPreload();
    if (m_HasInitialized)
    {
        preloadEvent->OnIntializeAfterPreload();
    }
}

void PmrPreloadManager::InitializeAfterPreload()
{
    // Set before the loop, so a call made from inside a second step returns here.
    if (std::exchange(m_HasInitialized, true))
    {
        return;
    }
    // Over a copy: what is preloaded meanwhile gets both steps at once.
    for (const auto& preloadEvent : std::vector(m_PreloadEvents))
    {
        preloadEvent->OnIntializeAfterPreload();
    }
}

void PmrPreloadManager::GetSummary(std::string& text)
{
    if (m_PreloadEvents.empty())
    {
        return;
    }
    AppendLine(text, "PmrPreloadManager : ");
    for (const auto& preloadEvent : m_PreloadEvents)
    {
        text += "\t" + preloadEvent->GetType().fullName();
    }
}

} // namespace Palomir
