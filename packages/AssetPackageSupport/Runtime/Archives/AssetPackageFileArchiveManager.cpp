/*
 * Looks up configuration files by full path and loads them from the default package while the
 * caller waits. Text assets are held only briefly, and a timer then gives them up. Parsed JSON is
 * cached inside its group, whereas assets loaded through LoadAndKeep sit in one map that all
 * groups share. A group must have been added before its files can be reached.
 */
#include "AssetPackageSupport/Runtime/Archives/AssetPackageFileArchiveManager.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Application/PmrApplication.h"
#include "Core/Runtime/Timers/PmrTimerManagerBehavoiur.h"

namespace Palomir
{

namespace
{

/// Loads an asset for a caller who only reads it. Empty when that fails.
Ref<EngineObject> LoadBriefly(const std::string& assetPath)
{
    constexpr float k_UnloadDelaySeconds = 0.1f;
    const Ref<ResourcePackage> package = AssetPackages::defaultPackage();
    const Ref<AssetHandle> handle = package->LoadAssetSync(assetPath);
    // The callback owns references to the package and the handle, so both outlive this call. It is
    // scheduled before the result is known, which means a failed load is released as well.
    PmrTimerManagerBehavoiur::Instance()->DelayCall(k_UnloadDelaySeconds, [package, handle] {
        // Released first, since the handle would otherwise still count as a use of the asset.
        handle->Release();
        package->UnloadAssetIfUnused(handle->assetPath());
    });
    return handle->assetObject();
}

} // namespace

void AssetPackageFileArchiveManager::AddLoaded(const std::string& key, const Ref<HandleBase>& handle)
{
    // Comes before the disposal list: when the key is a duplicate this raises, and the refused
    // handle is not registered there.
    Instance()->m_LoadedTextAssetGroups.Add(key, {.m_AssetHandle = handle});
    AssetPackageInterface::AddStaticDisposableAsset(handle);
}

Ref<IPmrFileArchive> AssetPackageFileArchiveManager::GetFileArchive(std::string_view groupName, const std::string& name)
{
    const Ref<TextAsset> asset = FindTextAsset(groupName, name);
    if (!asset)
    {
        throw FileNotFoundError(name);
    }
    return New<PmrFileArchive>(asset);
}

bool AssetPackageFileArchiveManager::TryGetTextFromTxtAsset(std::string_view groupName, const std::string& name,
                                                            std::string& content)
{
    const Ref<TextAsset> asset = FindTextAsset(groupName, name);
    content = asset ? asset->text() : std::string();
    return asset != nullptr;
}

Ref<TextAsset> AssetPackageFileArchiveManager::ReadTextAsset(const std::string& filePath)
{
    const Ref<EngineObject> asset = LoadBriefly(filePath);
    if (!asset)
    {
        throw FileNotFoundError(filePath);
    }
    return asset.As<TextAsset>();
}

void AssetPackageFileArchiveManager::OnCreate()
{
    // Tools read configuration files without an application.
    if (PmrApplication::Instance())
    {
        PmrApplication::ListenApplicationEvent(this);
    }
}

void AssetPackageFileArchiveManager::GetSummary(std::string& text)
{
    text += "AssetPackageFileArchiveManager : \n";
    for (const auto& [groupName, group] : m_LoadedTextAssetGroups)
    {
        text += Format("\t{0}\n\t\t{1}\n", groupName, group.m_AssetHandle->assetPath());
    }
}

bool AssetPackageFileArchiveManager::HasGroup(std::string_view groupName)
{
    return Instance()->m_LoadedTextAssetGroups.Contains(groupName);
}

Ref<TextAsset> AssetPackageFileArchiveManager::FindTextAsset(std::string_view groupName, const std::string& name)
{
    return HasGroup(groupName) ? LoadBriefly(name).As<TextAsset>() : nullptr;
}

Value AssetPackageFileArchiveManager::ReadJson(std::string_view groupName, const std::string& name, const Type& type)
{
    // Looked up anew each time: loading and parsing run game code, which may add a group and so move this one.
    const auto cache = [&]() -> auto& {
        // The explicit reference return type matters: a copy of the map would lose what is stored
        // below.
        return Instance()->m_LoadedTextAssetGroups.At(groupName).m_LoadedTextAssetDeserializeObjects;
    };
    // The group is tested first because the cache is reached through it. Entries are keyed by path
    // alone, without the type.
    if (HasGroup(groupName) && cache().Contains(name))
    {
        return cache().At(name);
    }

    std::string json;
    if (!TryGetTextFromTxtAsset(groupName, name, json))
    {
        // A miss is not cached, so the next call looks for the file again.
        return {};
    }
    Value object = Json::Read(json, type);
    // Reached only when parsing has not raised, so a broken file leaves no entry.
    cache().Set(name, object);
    return object;
}

Ref<EngineObject> AssetPackageFileArchiveManager::LoadAndKeep(std::string_view groupName, const std::string& name,
                                                              const Type& type)
{
    if (!HasGroup(groupName))
    {
        EngineLog::Error(Format("No resource group named {0} was found.", groupName));
        return nullptr;
    }
    // The key is the asset path without the group, so a second group asking for the same path gets
    // the asset already held.
    if (const Ref<AssetHandle> kept = Instance()->m_LoadedEngineObjects.GetOrDefault(name))
    {
        return kept->assetObject();
    }

    const Ref<AssetHandle> handle = AssetPackages::defaultPackage()->LoadAssetAsync(name, type);
    // Blocks until the load is finished, which makes the asynchronous request synchronous for the
    // caller.
    handle->WaitForAsyncComplete();
    if (!handle->hasSucceeded())
    {
        // A failed handle is released and not stored, so a later call tries again.
        handle->Release();
        return nullptr;
    }
    // Storing the handle unreleased is what keeps the asset loaded.
    Instance()->m_LoadedEngineObjects.Set(name, handle);
    return handle->assetObject();
}

} // namespace Palomir
