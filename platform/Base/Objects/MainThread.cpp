#include "Base/Objects/MainThread.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Engine
{

namespace
{

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr bool k_IsChecked = true;
#else
constexpr bool k_IsChecked = false;
#endif

// Set while the library loads, which the process does on its first thread before anything else of the platform runs.
const std::thread::id s_MainThread = std::this_thread::get_id();

} // namespace

bool MainThread::IsCurrent()
{
    return std::this_thread::get_id() == s_MainThread;
}

bool MainThread::isChecked()
{
    return k_IsChecked;
}

void MainThread::Require(const char* service)
{
    if (k_IsChecked && !IsCurrent()) [[unlikely]]
    {
        std::fprintf(stderr, "%s is for the main thread only, and was called from another thread.\n", service);
        std::abort();
    }
}

} // namespace Engine
