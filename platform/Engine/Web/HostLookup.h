#pragma once

#include "Engine/Routines/Wait.h"

#include <future>
#include <string>
#include <vector>

namespace Engine
{

/// Resolves a host name through the system on a thread of its own, since that can take seconds. It may be dropped at
/// any time.
///
///     const auto lookup = New<HostLookup>(HostLookup::GetLocalHostName());
///     co_await lookup;
class HostLookup final : public IAwaitable
{
public:
    static std::string GetLocalHostName();

    explicit HostLookup(std::string hostName);

    bool isDone() const override;

    /// Blocks for at most that many seconds, and answers `isDone()`.
    bool WaitFor(float seconds) const;

    /// The IPv4 addresses as text, in the system's order. Empty until done, and when the name is unknown.
    std::vector<std::string> ipv4Addresses() const;

private:
    std::shared_future<std::vector<std::string>> m_Addresses;
};

} // namespace Engine
