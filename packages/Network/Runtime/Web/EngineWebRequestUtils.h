#pragma once

#include "Engine/Web/WebRequest.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// The test of success, and the error text, that the framework's web requests share.
class EngineWebRequestUtils
{
public:
    static inline bool enableLogEngineWebRequestError = false;

    /// Sets `error` to the empty text on success, and otherwise to a report, which includes the reply's body for a text
    /// request. It is logged when both `logError` and the switch above are set.
    static bool IsEngineWebRequestFinishOK(const Ref<WebRequest>& request, std::string_view url, std::string& error,
                                           bool isTextRequest, bool logError);
};

} // namespace Palomir
