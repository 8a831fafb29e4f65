#include "Framework/Runtime/AppOption/PmrAppOptionDataModelRegister.h"

#include "Core/Runtime/Logging/WebRequestLogger.h"
#include "Network/Runtime/Web/EngineWebRequestFileDownloader.h"
#include "Network/Runtime/Web/EngineWebRequestUtils.h"
#include "RenderSystem/Runtime/Renderers/RendererGroup.h"

namespace Palomir
{

void PmrAppOptionDataModelRegister::Register(const Ref<PmrAppOptionDataModel>& dataModel)
{
    const auto add = [&](const std::string& key, bool& target) {
        const auto option = New<PmrAppOptionDataModel::AppOption<bool>>([&target](bool value) { target = value; });
        option->cacheValue = target;
        dataModel->RegOption(key, option);
    };
    add("Option.Palomir.WebRequestLogger.debugSendLog", WebRequestLogger::debugSendLog);
    add("Option.Palomir.WebRequestLogger.sendLogWithPostRequest", WebRequestLogger::sendLogWithPostRequest);
    add("Option.Palomir.WebRequestLogger.dontCheckWebRequestResult", WebRequestLogger::dontCheckWebRequestResult);
    add("Option.Palomir.WebRequestLogger.dontCheckWebRequestBodyTextResult",
        WebRequestLogger::dontCheckWebRequestBodyTextResult);
    add("Option.Palomir.RendererGroup.safeMode", RendererGroup::safeMode);
    add("Option.Palomir.Network.EngineWebRequestUtils.enableLogEngineWebRequestError",
        EngineWebRequestUtils::enableLogEngineWebRequestError);
    add("Option.Palomir.Network.EngineWebRequestFileDownloader.supportCRC", EngineWebRequestFileDownloader::supportCRC);
}

} // namespace Palomir
