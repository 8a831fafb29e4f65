#include "AssetPackage/Loading/AssetImporter.h"

#include "AssetPackage/Formats/PackageFiles.h"
#include "AssetPackage/Loading/ImageImporter.h"
#include "Base/Errors.h"
#include "Base/IO/Path.h"
#include "Base/Text/Format.h"
#include "Engine/Objects/Asset.h"

namespace Engine
{
namespace
{

Ref<TextAsset> ImportText(const BundleEntry& entry)
{
    auto asset = New<TextAsset>(AsText(entry.content));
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
        return {Documents::ReadAsset(AsText(entry.content), entry.path, resolver)};
    case AssetFileKind::Image:
        return ImportImage(entry);
    default:
        return {ImportText(entry)};
    }
}

} // namespace Engine
