#pragma once

#include "Core/Runtime/Application/PmrApplication.h"

namespace Palomir
{

/// Makes the spawn pools give up their spare instances when memory runs low. The game hands one to
/// `PmrApplication::ListenApplicationEvent`; it need not be kept.
class PoolSystemGameStateUpdateEvent : public IPmrApplicationEvent
{
public:
    void OnRegisterApplicationEvent() override;
};

} // namespace Palomir
