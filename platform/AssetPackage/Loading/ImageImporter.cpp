/*
 * Turns the bytes of an image file into one texture and the sprites cut from it. The entry's
 * import settings, read as JSON through the reflected fields, say which sprites to make. All the
 * sprites share the one decoded texture, which has to come first in the result because the first
 * object counts as the main one.
 */
#include "AssetPackage/Loading/ImageImporter.h"

#include "Base/IO/Path.h"
#include "Base/Json/Json.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/ImageDecoder.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine
{

PMR_REFLECT(SpriteImportSettings)
{
    PMR_FIELD(name);
    PMR_FIELD(rect);
    PMR_FIELD(pivot);
    PMR_FIELD(border);
    PMR_FIELD(pixelsPerUnit);
}

PMR_REFLECT(ImageImportSettings)
{
    PMR_FIELD(sprites);
}

namespace
{

Ref<Sprite> MakeSprite(const Ref<Texture2D>& texture, const SpriteImportSettings& settings)
{
    auto sprite = New<Sprite>(texture);
    sprite->setName(settings.name.empty() ? texture->name() : settings.name);
    sprite->rect = settings.rect.value_or(sprite->rect);
    sprite->pivot = settings.pivot;
    sprite->border = settings.border;
    sprite->pixelsPerUnit = settings.pixelsPerUnit;
    return sprite;
}

} // namespace

std::vector<Ref<EngineObject>> ImportImage(const BundleEntry& entry)
{
    // An image without settings takes the defaults, whose list holds one default sprite, so the
    // result is two objects: the texture and a sprite of the whole image.
    const ImageImportSettings settings = entry.importSettings.empty()
                                             ? ImageImportSettings()
                                             : Json::Read<ImageImportSettings>(AsText(entry.importSettings));
    const Ref<Texture2D> texture = ImageDecoder::Decode(entry.content);
    texture->setName(Path::GetFileNameWithoutExtension(entry.path));

    std::vector<Ref<EngineObject>> objects = {texture};
    for (const SpriteImportSettings& sprite : settings.sprites)
    {
        objects.emplace_back(MakeSprite(texture, sprite));
    }
    return objects;
}

} // namespace Engine
