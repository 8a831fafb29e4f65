#pragma once

#include "AssetPackage/Loading/LoadedAsset.h"
#include "AssetPackage/Operations/PackageOperation.h"
#include "Base/IO/Bytes.h"
#include "Engine/Scenes/Scene.h"

#include <vector>

namespace Engine
{

class BundleLoader;
class HandleBase;

/// What a load asks for.
struct LoadRequest
{
    enum class Kind
    {
        Asset,
        SubAssets,
        AllAssets,
        RawFile,
        Scene,
    };

    Kind kind = Kind::Asset;
    std::string assetPath;
    const Type* type = nullptr; ///< Null takes any.

    bool operator==(const LoadRequest&) const = default;
};

/// One load and its result, shared by all the handles that asked for the same. Its bundle's loader owns it; the load of
/// a folder's assets is owned by the loader of each bundle that it reads from. It holds its unreleased handles, and
/// outlasts the last of them until an unload pass destroys it.
class Provider final : public PackageOperation
{
public:
    Provider(LoadRequest request, const Ref<BundleLoader>& loader);
    /// The load of every asset below the folder `request.assetPath`, from the bundles that hold them.
    Provider(LoadRequest request, const std::vector<Ref<BundleLoader>>& loaders);
    /// For a load that has no bundle to go to: it has failed from the start.
    Provider(LoadRequest request, std::string error);

    const std::string& assetPath() const { return m_Request.assetPath; }
    /// Whether a new load can share this one.
    bool CanServe(const LoadRequest& request) const;
    /// Whether it reads from exactly these loaders, in this order.
    bool IsServedBy(const std::vector<Ref<BundleLoader>>& loaders) const;

    void AddHandle(Ref<HandleBase> handle) { m_Handles.push_back(std::move(handle)); }
    void RemoveHandle(const HandleBase& handle);
    /// A loaded scene counts as referenced for as long as it stays loaded, whatever its handles do.
    bool isReferenced() const;
    /// Releases the handles that are left, unloads the scene and lets go of the assets.
    void Destroy();

    const std::vector<Ref<EngineObject>>& objects() const { return m_Objects; }
    ByteSpan rawBytes() const;
    std::string rawFilePath() const;
    const Ref<Scene>& scene() const { return m_Scene; }

    LoadSceneMode sceneMode = LoadSceneMode::Single;
    /// While set, the scene's bundles are loaded but the scene is not.
    bool isSuspended = false;

protected:
    StepResult Step() override;
    void OnFinished() override;

private:
    void Load(BundleLoader& loader);
    void LoadFolder();
    void AddObjectsOf(BundleLoader& loader, const std::string& assetPath);

    LoadRequest m_Request;
    Weak<BundleLoader> m_Loader;               ///< The first of `m_Loaders`: the one bundle of a single file's load.
    std::vector<Weak<BundleLoader>> m_Loaders; ///< Every bundle that it reads from.
    bool m_IsFolder = false;
    std::vector<Ref<HandleBase>> m_Handles;
    bool m_IsLoading = false;

    std::vector<Ref<LoadedAsset>> m_Assets;
    std::vector<Ref<EngineObject>> m_Objects;
    Ref<Scene> m_Scene;
};

} // namespace Engine
