#pragma once

#include "AssetPackage/Handles.h"
#include "AssetPackageSupport/Runtime/Archives/PmrFileArchive.h"
#include "Base/Collections/HashMap.h"
#include "Base/Collections/OrderedMap.h"
#include "Base/Reflection/Type.h"
#include "Core/Runtime/Application/PmrApplicationBehaviourAbstract.h"
#include "Core/Runtime/Singletons/Singleton.h"

namespace Palomir
{

/// A preloaded set of configuration files.
struct PmrLoadedTextAssetGroup
{
    Ref<HandleBase> m_AssetHandle;
    HashMap<std::string, Value> m_LoadedTextAssetDeserializeObjects; ///< By asset path.
};

/// Serves configuration files out of the default package, synchronously. The game preloads each set of files and adds
/// it as a group. A group only gates the access: a file's `name` is always its full asset path.
class AssetPackageFileArchiveManager final : public SingletonManager<AssetPackageFileArchiveManager>,
                                             public IPmrApplicationEvent
{
public:
    /// Adds a group, whose handle `AssetPackageInterface::ClearStaticDisposableAssets` will release. Raises
    /// `DuplicateKeyError`.
    static void AddLoaded(const std::string& key, const Ref<HandleBase>& handle);

    /// Read it at once, as with `ReadTextAsset`. Raises `FileNotFoundError` without the group or the text asset.
    static Ref<IPmrFileArchive> GetFileArchive(std::string_view groupName, const std::string& name);

    /// False, with the empty text, without the group or the text asset.
    static bool TryGetTextFromTxtAsset(std::string_view groupName, const std::string& name, std::string& content);

    /// The same for a JSON file, which is parsed once per group. `T` is a described record, or `Ref<U>`.
    template <class T>
    static bool TryGetObjectFromJson(std::string_view groupName, const std::string& name, T& value)
    {
        const Value object = ReadJson(groupName, name, TypeOf<T>());
        value = object.hasValue() ? object.Get<T>() : T();
        return object.hasValue();
    }

    /// An asset that stays loaded from then on. Empty when it is no `T`, and without the group, which is logged.
    template <class T>
    static Ref<T> LoadAsset(std::string_view groupName, const std::string& name)
    {
        return LoadAndKeep(groupName, name, TypeOf<T>()).template As<T>();
    }

    /// The asset is unloaded 0.1 seconds later, unless someone else has loaded it too. Empty for another kind of asset;
    /// raises `FileNotFoundError` when it cannot be loaded.
    static Ref<TextAsset> ReadTextAsset(const std::string& filePath);

    void OnCreate() override;
    void OnRegisterApplicationEvent() override {}
    void GetSummary(std::string& text) override;

private:
    static bool HasGroup(std::string_view groupName);
    static Ref<TextAsset> FindTextAsset(std::string_view groupName, const std::string& name);
    static Value ReadJson(std::string_view groupName, const std::string& name, const Type& type);
    static Ref<EngineObject> LoadAndKeep(std::string_view groupName, const std::string& name, const Type& type);

    HashMap<std::string, Ref<AssetHandle>> m_LoadedEngineObjects;
    OrderedMap<std::string, PmrLoadedTextAssetGroup> m_LoadedTextAssetGroups;
};

} // namespace Palomir
