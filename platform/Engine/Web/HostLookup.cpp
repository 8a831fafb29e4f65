/*
 * Looks up IPv4 addresses on a detached thread and hands them over through a shared future. The
 * constructor starts the work, and the const methods just query the future, so no lock is needed
 * here.
 */
#include "Engine/Web/HostLookup.h"

#include <netdb.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace Engine
{
namespace
{

using HostText = std::array<char, NI_MAXHOST>;

std::vector<std::string> ResolveIpv4(const std::string& hostName)
{
    // Naming one socket type keeps the system from listing the same address once per type.
    const addrinfo hints = {.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (::getaddrinfo(hostName.c_str(), nullptr, &hints, &first) != 0)
    {
        return {};
    }

    std::vector<std::string> addresses;
    for (const addrinfo* entry = first; entry != nullptr; entry = entry->ai_next)
    {
        HostText text{};
        // The numeric flag formats the address as text without a reverse name lookup.
        if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0)
        {
            addresses.emplace_back(text.data());
        }
    }
    ::freeaddrinfo(first);
    return addresses;
}

} // namespace

std::string HostLookup::GetLocalHostName()
{
    // The zeroed buffer and the length short by one keep the name terminated even if it is cut
    // off.
    HostText name{};
    ::gethostname(name.data(), name.size() - 1);
    return name.data();
}

HostLookup::HostLookup(std::string hostName)
{
    // Not std::async, whose future would block in its destructor.
    std::packaged_task<std::vector<std::string>(const std::string&)> task(&ResolveIpv4);
    // The future must be taken before the task moves into the thread.
    m_Addresses = task.get_future();
    std::thread(std::move(task), std::move(hostName)).detach();
}

bool HostLookup::isDone() const
{
    return WaitFor(0.0f);
}

bool HostLookup::WaitFor(float seconds) const
{
    return m_Addresses.wait_for(std::chrono::duration<float>(seconds)) == std::future_status::ready;
}

std::vector<std::string> HostLookup::ipv4Addresses() const
{
    // `get` would block until the result arrives, so an unfinished lookup answers with an empty
    // list instead.
    return isDone() ? m_Addresses.get() : std::vector<std::string>();
}

} // namespace Engine
