#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Rendering/Material.h"

#include <optional>
#include <vector>

namespace Palomir
{

/// One frame of a sprite-mode animation.
struct PmrSpriteFrame
{
    float deltaTime = 0.0f; ///< Seconds the frame stays.
    Ref<Sprite> sprite;
    Vector2 pivot; ///< The sprite's pivot as a fraction of its rectangle, filled by `ForceInitialize`.
};

/// A small frame animation for images. In sprite mode a player swaps the image's sprite frame by frame; in material
/// mode the asset's material receives a table of frame rectangles once and its shader animates by itself.
class PmrSpriteAnimationAsset : public Asset
{
    PMR_DESCRIBED;

public:
    enum class RenderMode
    {
        SpriteMode = 0,
        MaterialMode = 1,
    };

    enum class FillMode
    {
        None = 0,
        PingPong = 1,
        StayFirstFrame = 2,
        StayLastFrame = 3,
    };

    bool loop = false;
    std::string richtext_fmt = "<quad size=32 ani={0} />";
    bool isSetNative = false;
    Vector2 position{0, 0}; ///< Authoring value; nothing at run time reads it.
    Vector2 size{32, 32};
    std::vector<PmrSpriteFrame> spriteFrames; ///< At least one in sprite mode.
    RenderMode renderMode = RenderMode::MaterialMode;
    Ref<Material> material;
    std::vector<Vector4> spriteFrameOffsetScale; ///< One frame rectangle (offset and scale in the texture) per frame.
    // Authoring values kept with the asset; nothing at run time reads them.
    Vector2 pivot;
    FillMode fillMode = FillMode::None;
    int fillModeValue = 0;
    int sizeClipInPixel = 0;
    bool m_InitializeMaterial = false; ///< Set once the material has received its tables.
    float duration = 1.0f;
    int layer2SpriteNamePrefix = 2;
    bool supportLayer2 = false;
    float layer2Duration = 1.0f;
    int appendEmptyFrameCount = 0;
    int layer2FramePerSecond = 24;
    std::vector<Vector4> spriteFrameOffsetScaleLayer2;
    bool isInitialize = false;

    /// Material mode: the image shows no sprite and draws with `material`, which receives its tables the first time.
    /// Without frame rectangles it logs "error SpriteAnimation {image}" and does nothing.
    void Play(const Ref<Image>& image);
    /// Writes the tables into the material, once.
    void InitializeMaterial();
    /// Once per asset: `ForceInitialize` for a sprite-mode asset.
    void Initialize();
    /// Takes each frame's pivot from its sprite and writes the tables.
    void ForceInitialize();

private:
    void WriteTables() const;
};

/// A colour variant of an animation: another name that plays the source animation in a colour.
struct SpriteAnimationColorVarientConfigData
{
    std::string varientAnimationName;
    std::string sourceAnimationName;
    Color color = Color::white;
};

/// The colour variants of animations, by variant name.
class PmrSpriteAnimationColorVarientConfig : public Asset
{
    PMR_DESCRIBED;

public:
    std::vector<SpriteAnimationColorVarientConfigData> m_SpriteAnimationColorConfig;

    /// Built on first use; a repeated variant name makes that raise `DuplicateKeyError`.
    const HashMap<std::string, SpriteAnimationColorVarientConfigData>& spriteAnimationData();

private:
    std::optional<HashMap<std::string, SpriteAnimationColorVarientConfigData>> m_Lookup;
};

} // namespace Palomir
