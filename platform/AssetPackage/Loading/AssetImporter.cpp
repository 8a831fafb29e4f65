/*
 * Picks the reader for a bundle's file by its extension and returns the objects made from it, the
 * main one first.
 */
#include "AssetPackage/Loading/AssetImporter.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Loading/ImageImporter.h"
#include "Base/Errors.h"
#include "Base/IO/Path.h"
#include "Base/Text/Format.h"
#include "Engine/Audio/Mp3Reader.h"
#include "Engine/Objects/Asset.h"

namespace Engine
{
namespace
{

Ref<Asset> NameAfterFile(Ref<Asset> asset, const BundleEntry& entry)
{
    // These readers see only the content, so the name comes from the path: "ui/click.mp3" gives
    // "click".
    asset->setName(Path::GetFileNameWithoutExtension(entry.path));
    return asset;
}

} // namespace

std::vector<Ref<EngineObject>> AssetImporter::Import(const BundleEntry& entry, const Documents::AssetResolver& resolver)
{
    switch (PackageFiles::GetKind(entry.path))
    {
    case AssetFileKind::Scene:
        throw InvalidOperationError(Format("'{0}' is a scene, which cannot be loaded as an asset.", entry.path));
    case AssetFileKind::Document:
        // Only documents get the resolver, through which their references to other assets are
        // loaded.
        return {Documents::ReadAsset(AsText(entry.content), entry.path, resolver)};
    case AssetFileKind::Image:
        return ImportImage(entry);
    case AssetFileKind::Sound:
        return {NameAfterFile(Mp3Reader::Read(entry.content), entry)};
    default:
        // An extension without a kind of its own is no error; the content becomes a text asset.
        return {NameAfterFile(New<TextAsset>(AsText(entry.content)), entry)};
    }
}

} // namespace Engine
