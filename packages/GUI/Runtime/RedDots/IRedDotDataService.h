#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// One badge's ear on the red-dot data service.
class IRedDotDataEventListener : public virtual Object
{
public:
    /// Shows the new count; false when the listener's badge is gone, and the service is to drop it.
    virtual bool Refresh(std::int32_t value) = 0;
    /// The engine object the listener serves.
    virtual Ref<Object> targetObject() const = 0;
};

/// The keyed store of badge counts that the game code fills. A `Set` reaches the listeners of its key synchronously,
/// inside the call.
class IRedDotDataService : public virtual Object
{
public:
    using Counts = HashMap<std::string, std::int32_t>;
    using Listeners = HashMap<std::string, std::vector<Ref<IRedDotDataEventListener>>>;

    /// 0 for a key never set.
    virtual std::int32_t Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::int32_t value) = 0;
    /// Forgets every count; the listeners stay.
    virtual void Clear() = 0;
    virtual void Listen(std::string_view key, const Ref<IRedDotDataEventListener>& listener) = 0;
    virtual void UnListen(std::string_view key, const Ref<IRedDotDataEventListener>& listener) = 0;
    virtual const Counts& redDots() const = 0;
    virtual const Listeners& redDotEvents() const = 0;
};

} // namespace Palomir
