#pragma once

#include "AssetPackage/Formats/BundleArchive.h"
#include "Engine/Maths/Rect.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Objects/EngineObject.h"

#include <optional>

namespace Engine
{

/// One sprite of an image; the fields mean what `Sprite`'s do.
struct SpriteImportSettings
{
    std::string name;         ///< Empty takes the file's.
    std::optional<Rect> rect; ///< None is the whole image.
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;
};

/// The contents of an image's ".import" file.
struct ImageImportSettings
{
    std::vector<SpriteImportSettings> sprites{SpriteImportSettings()};
};

/// The texture of a PNG or JPEG file, then its sprites. Raises `FormatError`.
std::vector<Ref<EngineObject>> ImportImage(const BundleEntry& entry);

} // namespace Engine
