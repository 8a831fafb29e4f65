#include "Core/Runtime/Configuration/PmrAppConfig.h"

#include "Base/IO/File.h"
#include "Base/Objects/Lifetime.h"

namespace Palomir
{

const Ref<PmrAppConfig>& PmrAppConfig::global()
{
    return Immortal<Ref<PmrAppConfig>, PmrAppConfig>();
}

void PmrAppConfig::setGlobal(Ref<PmrAppConfig> config)
{
    Immortal<Ref<PmrAppConfig>, PmrAppConfig>() = std::move(config);
}

Ref<PmrAppConfig> PmrAppConfig::Load(std::string_view config, char split)
{
    return New<PmrAppConfig>(Protected(), config, split);
}

Ref<PmrAppConfig> PmrAppConfig::LoadFormFile(std::string_view filePath, char split)
{
    return Load(File::ReadAllText(filePath), split);
}

} // namespace Palomir
