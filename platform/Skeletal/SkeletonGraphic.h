#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Skeletal/SkeletonTracks.h"

namespace Engine
{

/// A skeleton drawn on a canvas: a graphic with a data asset, whose tracks advance with game time in its `Update`.
/// Nothing is posed or drawn; its mesh is the graphic's rectangle. Without a data asset it plays nothing.
class SkeletonGraphic : public Graphic
{
    PMR_DESCRIBED;

public:
    Ref<SkeletonDataAsset> skeletonDataAsset;
    std::string startingAnimation; ///< Played on track 0 when it initialises; empty for none.
    bool startingLoop = false;
    float timeScale = 1.0f;

    /// Makes the tracks from the data asset, and starts the starting animation; without `overwrite` only when there
    /// are none yet. An unknown starting animation raises `ArgumentError`.
    void Initialize(bool overwrite);
    /// Whether it has tracks to play on.
    bool IsValid() const { return m_Tracks != nullptr; }
    /// Initialises when need be; empty without a data asset.
    const Ref<SkeletonTracks>& animationState();

    /// The first atlas page's material, when the data asset has one.
    Ref<Material> defaultMaterial() const override;

protected:
    void Update() override;

private:
    Ref<SkeletonTracks> m_Tracks;
};

} // namespace Engine
