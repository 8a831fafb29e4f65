#pragma once

#include "Core/Runtime/Configuration/PmrAppOptionDataModel.h"

namespace Palomir
{

/// Makes the framework's static switches options, so that the configuration can set them.
class PmrAppOptionDataModelRegister final : public IPmrAppOptionDataModelRegister
{
public:
    void Register(const Ref<PmrAppOptionDataModel>& dataModel) override;
};

} // namespace Palomir
