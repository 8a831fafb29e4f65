/*
 * Turns a finished request into a yes or no and a matching text, replacing whatever the caller's
 * error held before.
 */
#include "Network/Runtime/Web/EngineWebRequestUtils.h"

#include "Base/Reflection/Type.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

bool EngineWebRequestUtils::IsEngineWebRequestFinishOK(const Ref<WebRequest>& request, std::string_view url,
                                                       std::string& error, bool isTextRequest, bool logError)
{
    if (request->result() == WebResult::Success)
    {
        error.clear();
        return true;
    }

    // Other than for text requests the body is left out, so the report ends right after "content =
    // ".
    error = Format("[WREQ] url = {0}\n result = {1}\n error = {2}\n content = {3}", url, request->result(),
                   request->error(), isTextRequest ? request->text() : std::string());
    if (enableLogEngineWebRequestError && logError)
    {
        EngineLog::Error(error);
    }
    return false;
}

} // namespace Palomir
