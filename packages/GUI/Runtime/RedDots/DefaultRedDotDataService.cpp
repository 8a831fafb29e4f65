/*
 * Keeps one count per key and tells the key's listeners about each write. A write stores the count
 * first and then walks the listeners, so a listener that reads the key back finds the stored
 * count. Listeners may call back in, even into another write, so the walks under way are counted
 * and removals meanwhile only leave holes. The holes go when the outermost walk ends.
 */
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
    // By index: a listener may listen, under this key or others, or unlisten while it refreshes. A leaver is emptied
    // in place, so the entries keep their places; only a new key can move the lists, so the list is found again only
    // when the keys have grown.
    const Walk walk(*this);
    std::size_t keyCount = m_DataEvents.size();
    for (std::size_t i = 0; i < listeners->size(); ++i)
    {
        // A copy, since the listener may unlisten itself inside the call and so empty the entry
        // that held it.
        const Ref<IRedDotDataEventListener> listener = (*listeners)[i];
        if (!listener)
        {
            continue;
        }
        const bool isAlive = listener->Refresh(value);
        if (m_DataEvents.size() != keyCount)
        {
            keyCount = m_DataEvents.size();
            listeners = m_DataEvents.Find(key);
        }
        // Compared first, since the entry may already have been emptied during the call.
        if (!isAlive && (*listeners)[i] == listener)
        {
            (*listeners)[i] = nullptr;
            m_HasHoles = true;
        }
    }
}

DefaultRedDotDataService::Walk::Walk(DefaultRedDotDataService& service) : m_Service(service)
{
    ++m_Service.m_Walks;
}

DefaultRedDotDataService::Walk::~Walk()
{
    // A write made inside a refresh brings the count to 2; its end leaves 1 and keeps the holes,
    // so the outer walk's index stays right.
    if (--m_Service.m_Walks == 0 && m_Service.m_HasHoles)
    {
        m_Service.RemoveHoles();
    }
}

void DefaultRedDotDataService::RemoveHoles()
{
    m_HasHoles = false;
    // Goes through every key, since a listener may have left a list other than the one walked.
    for (auto& [key, listeners] : m_DataEvents)
    {
        std::erase(listeners, nullptr);
    }
}

void DefaultRedDotDataService::Clear()
{
    // No listener is told, so a badge keeps what it shows until the next write or refresh.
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
    if (found == listeners->end())
    {
        return;
    }
    if (m_Walks > 0)
    {
        *found = nullptr;
        m_HasHoles = true;
        return;
    }
    listeners->erase(found);
}

} // namespace Palomir
