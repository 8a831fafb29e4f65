#include "Framework/Runtime/GameLauncher/EntryURLHelper.h"

#include "Base/Json/Json.h"
#include "Core/Runtime/Configuration/PmrAppConfig.h"
#include "Engine/Application/Application.h"
#include "Framework/Runtime/SDK/SDKFactory.h"

#include <nlohmann/json.hpp>

namespace Palomir
{

int PlatformHelper::GetOsNumValue()
{
    switch (Application::platform())
    {
    case RuntimePlatform::Android:
        return 1;
    case RuntimePlatform::IOS:
        return 2;
    case RuntimePlatform::WindowsPlayer:
        return 3;
    case RuntimePlatform::WebGL:
        return 4;
    default:
        return 0;
    }
}

std::string EntryURLHelper::GetEntryURL()
{
    const std::string url =
        Format("{0}?os={1}", PmrAppConfig::global()->GetString("entryUrl"), PlatformHelper::GetOsNumValue());
    const std::string channel = SDKFactory::GetEntryURLAppendText();
    return channel.empty() ? url : url + "&" + channel;
}

std::optional<PropertiesReader::Properties> EntryURLHelper::ParseReply(std::string_view text)
{
    JsonTree reply;
    try
    {
        reply = Json::ParseTree(text);
    }
    catch (const FormatError&)
    {
        return std::nullopt;
    }
    if (!reply.is_object() || !std::all_of(reply.begin(), reply.end(), std::mem_fn(&JsonTree::is_string)))
    {
        return std::nullopt;
    }
    PropertiesReader::Properties members;
    for (const auto& [key, value] : reply.items())
    {
        members.Add(key, value.get<std::string>());
    }
    return members;
}

} // namespace Palomir
