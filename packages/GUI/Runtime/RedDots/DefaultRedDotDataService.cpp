#include "GUI/Runtime/RedDots/DefaultRedDotDataService.h"

#include <algorithm>

namespace Palomir
{

std::int32_t DefaultRedDotDataService::Get(std::string_view key) const
{
    const std::int32_t* count = m_Data.Find(key);
    return count ? *count : 0;
}

void DefaultRedDotDataService::Set(std::string_view key, std::int32_t value)
{
    if (std::int32_t* count = m_Data.Find(key))
    {
        *count = value;
    }
    else
    {
        m_Data.try_emplace(std::string(key), value);
    }
    std::vector<Ref<IRedDotDataEventListener>>* listeners = m_DataEvents.Find(key);
    if (!listeners)
    {
        return;
    }
    // By index, and over the list as it stands: a listener may listen or unlisten while it refreshes. Only a new key
    // can move the lists, so the list is found again only when the keys have grown.
    std::size_t keyCount = m_DataEvents.size();
    bool isAnyGone = false;
    for (std::size_t i = 0; i < listeners->size(); ++i)
    {
        const Ref<IRedDotDataEventListener> listener = (*listeners)[i];
        const bool isAlive = listener && listener->Refresh(value);
        if (m_DataEvents.size() != keyCount)
        {
            keyCount = m_DataEvents.size();
            listeners = m_DataEvents.Find(key);
        }
        if (!isAlive)
        {
            if (i < listeners->size() && (*listeners)[i] == listener)
            {
                (*listeners)[i] = nullptr;
            }
            isAnyGone = true;
        }
    }
    if (isAnyGone)
    {
        std::erase(*listeners, nullptr);
    }
}

void DefaultRedDotDataService::Clear()
{
    m_Data.clear();
}

void DefaultRedDotDataService::Listen(std::string_view key, const Ref<IRedDotDataEventListener>& listener)
{
    if (auto* listeners = m_DataEvents.Find(key))
    {
        listeners->push_back(listener);
    }
    else
    {
        m_DataEvents.try_emplace(std::string(key), std::vector<Ref<IRedDotDataEventListener>>{listener});
    }
}

void DefaultRedDotDataService::UnListen(std::string_view key, const Ref<IRedDotDataEventListener>& listener)
{
    auto* listeners = m_DataEvents.Find(key);
    if (!listeners)
    {
        return;
    }
    const auto found = std::find(listeners->begin(), listeners->end(), listener);
    if (found != listeners->end())
    {
        listeners->erase(found);
    }
}

} // namespace Palomir
