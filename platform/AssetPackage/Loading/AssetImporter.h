#pragma once

#include "AssetPackage/Formats/BundleArchive.h"
#include "Engine/Documents/Documents.h"

namespace Engine
{

/// Turns a file of a bundle into engine objects, by its extension; see docs/content.md.
class AssetImporter
{
public:
    /// The main object, then its sub-assets. Raises `FormatError` for a file that is not what its extension says.
    static std::vector<Ref<EngineObject>> Import(const BundleEntry& entry, const Documents::AssetResolver& resolver);
};

} // namespace Engine
