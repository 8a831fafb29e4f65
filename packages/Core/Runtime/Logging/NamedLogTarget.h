#pragma once

#include "Base/Objects/Ref.h"
#include "Base/Text/Format.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// An object whose developer lines carry its tag and can be switched on for it alone.
class INamedLogTarget : public virtual Object
{
public:
    /// When empty, the full name of the object's type is shown.
    virtual std::string debugLogTag() const = 0;
    virtual bool enableDebugLog() const = 0;
};

/// Writes developer lines about an `INamedLogTarget`, as warnings.
class NamedLogTargetUtils
{
public:
    static void LogInvokeBegin(const INamedLogTarget& target, std::string_view key);
    static void LogInvokeEnd(const INamedLogTarget& target, std::string_view key);
    static void DevLog(const INamedLogTarget& target, std::string_view tag);
    static void DevLog(const INamedLogTarget& target, std::string_view tag, std::string_view message);

    template <class Arg, class... Args>
    static void DevLog(const INamedLogTarget& target, std::string_view tag, std::string_view format, const Arg& arg,
                       const Args&... args)
    {
        if (IsEnabled(target))
        {
            DevLog(target, tag, Format(format, arg, args...));
        }
    }

    /// While set, lines are written whatever the target's own switch says.
    static inline bool forceEnableDebugLog = true;

private:
    static bool IsEnabled(const INamedLogTarget& target);
    static void Write(const INamedLogTarget& target, std::string_view format, std::string_view subject,
                      std::string_view message = {});
};

} // namespace Palomir
