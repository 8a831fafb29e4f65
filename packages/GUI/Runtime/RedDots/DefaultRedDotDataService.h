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
    /// Removes the first occurrence only.
    void UnListen(std::string_view key, const Ref<IRedDotDataEventListener>& listener) override;
    const Counts& redDots() const override { return m_Data; }
    const Listeners& redDotEvents() const override { return m_DataEvents; }

private:
    Counts m_Data;
    Listeners m_DataEvents;
};

} // namespace Palomir
