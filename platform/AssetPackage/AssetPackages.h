#pragma once

#include "AssetPackage/ResourcePackage.h"

namespace Engine
{

/// The entry to the asset-package manager: it owns the packages, and knows which is the default one.
/// docs/content.md describes the whole.
class AssetPackages
{
public:
    /// Joins the frame loop. Calling it again, or not before the first operation, is harmless.
    static void Initialize();

    /// The milliseconds of each frame that operations may use.
    static int operationSystemMaxTimeSlice();
    static void SetOperationSystemMaxTimeSlice(int milliseconds);

    /// Raises `DuplicateKeyError` for a name that is taken, and `ArgumentError` for an unsafe one.
    static Ref<ResourcePackage> CreatePackage(const std::string& packageName);
    /// Raises `KeyError` when there is none.
    static Ref<ResourcePackage> GetPackage(std::string_view packageName);
    /// Empty when there is none.
    static Ref<ResourcePackage> TryGetPackage(std::string_view packageName);
    /// Destroys the package and forgets it; answers whether there was one.
    static bool RemovePackage(std::string_view packageName);

    /// The folder below which all packages keep what they have downloaded, unless they run in web mode.
    static std::string defaultCacheRoot();

    /// Raises `InvalidOperationError` while none is set.
    static Ref<ResourcePackage> defaultPackage();
    static void SetDefaultPackage(Ref<ResourcePackage> package);
};

} // namespace Engine
