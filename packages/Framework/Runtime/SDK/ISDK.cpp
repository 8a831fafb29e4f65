/*
 * Builds the channel part of the entry query, "channelid=1" when nothing is configured.
 */
#include "Framework/Runtime/SDK/ISDK.h"

#include "Core/Runtime/Configuration/PmrAppConfig.h"

namespace Palomir
{

std::string ISDK_Base::GetEntryURLAppendTextImpl()
{
    return Format("channelid={0}", PmrAppConfig::global()->GetInt("channelid", 1));
}

} // namespace Palomir
