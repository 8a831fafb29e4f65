/*
 * Opens a single bundle's bytes and hands out its assets, importing each one on first request and
 * keeping it under its path. LoadAsset is also the loader that Import passes to the importer, so
 * references inside an asset come back through the same cache.
 */
#include "AssetPackage/AssetBundle.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Loading/AssetImporter.h"
#include "Base/IO/File.h"
#include "Base/Objects/Lifetime.h"
#include "Base/ScopeExit.h"

namespace Engine
{

Ref<AssetBundle> AssetBundle::LoadFromFile(std::string_view path)
{
    return LoadFromMemory(File::ReadAllBytes(path));
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(Bytes file)
{
    return New<AssetBundle>(std::move(file));
}

AssetBundle::AssetBundle(Bytes file) : m_Archive(std::move(file))
{
}

Ref<EngineObject> AssetBundle::LoadAsset(const std::string& path)
{
    const AssetReference target = AssetReference::Parse(path);
    const BundleEntry* entry = m_Archive.Find(target.path);
    if (entry == nullptr)
    {
        return nullptr;
    }
    if (!m_Assets.Contains(entry->path))
    {
        Import(*entry);
    }
    const Ref<LoadedAsset>& asset = m_Assets.At(entry->path);
    return target.subAssetName.empty() ? asset->objects().front() : asset->FindSubAsset(target.subAssetName);
}

void AssetBundle::Unload()
{
    Lifetime::MarkDestroyed(*this);
    // The member is already empty when the old map dies at the end of this statement and releases
    // its assets.
    std::exchange(m_Assets, {});
}

void AssetBundle::Import(const BundleEntry& entry)
{
    // If A needs B and B needs A, the second import of A throws here instead of recursing without
    // end.
    if (!m_AssetsBeingRead.Add(entry.path))
    {
        throw FormatError(Format("'{0}' refers to itself through other assets.", entry.path));
    }
    const ScopeExit finish([&] { m_AssetsBeingRead.Remove(entry.path); });
    auto objects = AssetImporter::Import(entry, Bind(this, &AssetBundle::LoadAsset));
    m_Assets.Add(entry.path, New<LoadedAsset>(std::move(objects), std::vector<Ref<LoadedAsset>>()));
}

} // namespace Engine
