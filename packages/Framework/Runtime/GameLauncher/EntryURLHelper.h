#pragma once

#include "Core/Runtime/Configuration/PropertiesReader.h"

#include <optional>

namespace Palomir
{

/// The platform as the game's services number it.
class PlatformHelper
{
public:
    /// 1 to 4 for the Android, iPhone, Windows and WebGL players; 0 for anything else.
    static int GetOsNumValue();
};

/// The request to the entry service and its reply.
class EntryURLHelper
{
public:
    /// The configured address, with the platform and the channel as its query.
    static std::string GetEntryURL();

    /// The members of a reply; none unless it is a JSON object of texts.
    static std::optional<PropertiesReader::Properties> ParseReply(std::string_view text);
};

} // namespace Palomir
