#pragma once

#include "AssetPackage/Operations/PackageOperation.h"

#include <optional>
#include <vector>

namespace Engine
{

class PackageStore;

/// Deletes the cached bundles that the current manifest does not list, one in each step.
class ClearCacheOperation final : public PackageOperation
{
public:
    explicit ClearCacheOperation(Ref<PackageStore> store) : m_Store(std::move(store)) {}

protected:
    StepResult Step() override;

private:
    Ref<PackageStore> m_Store;
    std::optional<std::vector<std::string>> m_Files;
    std::size_t m_DeletedCount = 0;
};

} // namespace Engine
