#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "PoolSystem/Runtime/SpawnPools/TemplatePoolConfig.h"

#include <optional>
#include <string>

namespace Palomir
{

/// Adds a named option to the spawn pool of its parent object when it starts. The name is that of its own object, and
/// must not be taken.
class RuntimeTemplatePoolOptionBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// For editor tools: starts the option from the spawn pool's default settings.
    void CopyFromParent();

    /// For editor tools. The option keeps no record of who uses it, so this is empty.
    std::string GetRelated() const { return {}; }

protected:
    void Start() override;

private:
    std::optional<TemplatePoolConfig> m_RuntimeTemplatePoolConfig;
};

} // namespace Palomir
