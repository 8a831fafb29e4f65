#pragma once

#include "Base/Objects/Ref.h"

#include <string>

namespace Palomir
{

class TemplatePool;

/// Authored cull settings for template pools; `TemplatePoolSettings` explains the fields.
struct TemplatePoolConfig
{
    std::string configName;
    int cullDelay = 30;
    int cullAbove = 0;
    int cullMaxPerPass = 5;
    bool cullDespawned = true;
    bool cullSelfWhenEmpty = true;
    int smartCullDelayDecrInterval = 3;
    int smartCullDelayMax = 60;
    int smartCullDelayIncr = 3;

    /// Gives the pool these settings, and turns its preload off.
    void SetupTemplatePool(const Ref<TemplatePool>& templatePool) const;

    /// Copies everything but the name.
    void CopyTo(TemplatePoolConfig& target) const;
};

} // namespace Palomir
