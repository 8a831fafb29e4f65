#pragma once

#include "GUI/Runtime/RedDots/IRedDotDataService.h"

namespace Palomir
{

/// The red-dot data service that the framework installs unless the game code brings its own. Every `Set` stores the
/// count and refreshes the key's listeners in the order they listened, even when the count did not change; the
/// listeners that answer that their badge is gone are dropped after the walk.
class DefaultRedDotDataService : public IRedDotDataService
{
public:
    std::int32_t Get(std::string_view key) const override;
    void Set(std::string_view key, std::int32_t value) override;
    void Clear() override;
    /// The same listener may listen twice, and then hears each `Set` twice.
    void Listen(std::string_view key, const Ref<IRedDotDataEventListener>& listener) override;
    /// Removes the first occurrence only; during a `Set` the entry is emptied, and removed when the walk ends.
    void UnListen(std::string_view key, const Ref<IRedDotDataEventListener>& listener) override;
    const Counts& redDots() const override { return m_Data; }
    const Listeners& redDotEvents() const override { return m_DataEvents; }

private:
    /// Counts a walk under way while it lives; the last to end removes the holes, also when a listener raised.
    class Walk
    {
    public:
        explicit Walk(DefaultRedDotDataService& service);
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk();

    private:
        DefaultRedDotDataService& m_Service;
    };

    /// Removes the entries emptied while a walk ran.
    void RemoveHoles();

    Counts m_Data;
    Listeners m_DataEvents;
    /// The `Set` walks under way. While one runs, a listener that leaves is emptied in place rather than erased, so
    /// that no list shifts under a walk and no listener after it is skipped.
    int m_Walks = 0;
    bool m_HasHoles = false;
};

} // namespace Palomir
