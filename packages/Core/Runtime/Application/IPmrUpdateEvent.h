#pragma once

#include "Base/Objects/Ref.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// An object that its owner updates once per frame.
class IPmrUpdateEvent : public virtual Object
{
public:
    /// Lower runs earlier.
    virtual int updateExecutionOrder() const = 0;
    virtual void OnUpdate() = 0;
    /// Appends a description of its state, indented by `tab`.
    virtual void GetSummary(std::string& builder, std::string_view tab) const = 0;
};

} // namespace Palomir
