/*
 * Keeps one process-wide registry of packages by name, plus a reference to the default one, and
 * passes time-slice calls to the shared operation queue. A package enters the registry when it is
 * created and leaves it through RemovePackage, which destroys it. The default is a separate
 * reference, and setting it does not register the package.
 */
#include "AssetPackage/AssetPackages.h"

#include "AssetPackage/Operations/OperationQueue.h"
#include "AssetPackage/Storage/PackageStore.h"
#include "Base/Collections/HashMap.h"
#include "Base/Errors.h"

namespace Engine
{
namespace
{

struct Registry
{
    HashMap<std::string, Ref<ResourcePackage>> packages;
    Ref<ResourcePackage> defaultPackage;
};

Registry& GetRegistry()
{
    return Immortal<Registry>();
}

} // namespace

void AssetPackages::Initialize()
{
    OperationQueue::Instance();
}

int AssetPackages::operationSystemMaxTimeSlice()
{
    return OperationQueue::Instance().timeSlice;
}

void AssetPackages::SetOperationSystemMaxTimeSlice(int milliseconds)
{
    OperationQueue::Instance().timeSlice = milliseconds;
}

Ref<ResourcePackage> AssetPackages::CreatePackage(const std::string& packageName)
{
    // Constructed first, so a constructor that throws leaves the registry untouched.
    auto package = New<ResourcePackage>(packageName);
    GetRegistry().packages.Add(packageName, package);
    return package;
}

Ref<ResourcePackage> AssetPackages::GetPackage(std::string_view packageName)
{
    return GetRegistry().packages.At(packageName);
}

Ref<ResourcePackage> AssetPackages::TryGetPackage(std::string_view packageName)
{
    return GetRegistry().packages.GetOrDefault(packageName);
}

bool AssetPackages::RemovePackage(std::string_view packageName)
{
    // This reference keeps the package alive once the registry and the default have let go of it,
    // so that DestroyNow still has an object to work on.
    const Ref<ResourcePackage> package = TryGetPackage(packageName);
    if (!package)
    {
        return false;
    }
    GetRegistry().packages.Remove(packageName);
    if (GetRegistry().defaultPackage == package)
    {
        SetDefaultPackage(nullptr);
    }
    package->DestroyNow();
    return true;
}

std::string AssetPackages::defaultCacheRoot()
{
    return PackageStore::GetCacheRoot(false);
}

Ref<ResourcePackage> AssetPackages::defaultPackage()
{
    if (!GetRegistry().defaultPackage)
    {
        throw InvalidOperationError("No default asset package is set.");
    }
    return GetRegistry().defaultPackage;
}

void AssetPackages::SetDefaultPackage(Ref<ResourcePackage> package)
{
    GetRegistry().defaultPackage = std::move(package);
}

} // namespace Engine
