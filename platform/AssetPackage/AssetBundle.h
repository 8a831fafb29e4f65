#pragma once

#include "AssetPackage/Formats/BundleArchive.h"
#include "AssetPackage/Loading/LoadedAsset.h"

namespace Engine
{

/// One bundle file, opened by itself. No manifest vouches for it, so it is for files packed with the application, and
/// its assets can refer only to each other. Damaged bytes raise `FormatError`.
class AssetBundle final : public virtual Object
{
public:
    /// Raises `FileNotFoundError`.
    static Ref<AssetBundle> LoadFromFile(std::string_view path);
    static Ref<AssetBundle> LoadFromMemory(Bytes file);

    explicit AssetBundle(Bytes file);

    /// The same object for every call, which is destroyed with the bundle; empty when the bundle has no such asset.
    Ref<EngineObject> LoadAsset(const std::string& path);

    /// Destroys the assets loaded from it. From then on the bundle reads as empty through every reference.
    void Unload();

private:
    void Import(const BundleEntry& entry);

    BundleArchive m_Archive;
    HashMap<std::string, Ref<LoadedAsset>> m_Assets;
    HashSet<std::string> m_AssetsBeingRead;
};

} // namespace Engine
