/*
 * Takes developer messages either finished or as a format with arguments, and passes the formatted
 * ones to the plain methods, so that the tag is added in one place.
 */
#pragma once

#include "Base/Text/Format.h"

#include <string_view>

namespace Palomir
{

/// Developers' lines, which carry a fixed tag and no time.
class PmrDev
{
public:
    /// Tagged "[DEBUG]".
    static void LogDebug(std::string_view message);
    static void LogWarning(std::string_view message);

    // Needs at least one argument, so a lone message goes to the plain overload and is not parsed
    // as a format.
    template <class Arg, class... Args>
    static void LogDebug(std::string_view format, const Arg& arg, const Args&... args)
    {
        LogDebug(Format(format, arg, args...));
    }

    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args)
    {
        LogWarning(Format(format, args...));
    }

    // Tagged "[DEBUG]" through `LogDebugError`, whereas `LogError` writes "[DEBUG_DEV]".
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args)
    {
        LogDebugError(Format(format, args...));
    }

    /// Tagged "[DEBUG_DEV]".
    static void LogDev(std::string_view message);
    static void LogError(std::string_view message);

    template <class Arg, class... Args>
    static void LogDev(std::string_view format, const Arg& arg, const Args&... args)
    {
        LogDev(Format(format, arg, args...));
    }

private:
    static void LogDebugError(std::string_view message);
};

} // namespace Palomir
