#pragma once

#include "AssetPackageSupport/Runtime/Loaders/PmrAssetRefLoaderBehaviour.h"
#include "Engine/Objects/EngineEvent.h"
#include "GUI/Runtime/Animations/PmrSpriteAnimationAsset.h"

namespace Palomir
{

/// Plays sprite animations on an engine image, loaded by name through the sprite-animation lookup or by asset path.
/// The frame index says where it is: 0 and up while playing, `ANIMATION_NONE` when a run ended or a load is pending,
/// `ANIMATION_STOP` when stopped (a load that arrives then still plays). A load asked for before the component starts
/// is kept as an asset path and loaded as one when it starts. The loaded asset is released with the component.
class PmrSpriteAnimationPlayerBase : public PmrAssetRefLoaderBehaviour<PmrSpriteAnimationAsset>
{
    PMR_DESCRIBED;

protected:
    // What the per-frame step reads in most frames, declared together so that it shares one cache line.
    Ref<PmrSpriteAnimationAsset> m_CurrentFrames;
    int m_CurrentFrameIndex = ANIMATION_NONE;

public:
    float FrameTimePassed = 0.0f; ///< Seconds in the current frame.

    static constexpr int ANIMATION_NONE = -1;
    static constexpr int ANIMATION_STOP = -255;

    Ref<Image> visualize; ///< By default the image on the same object.
    bool IsSetNative = false;
    bool PlayWhenEnable = false; ///< Kept with the component; nothing reads it.
    int animationID = -1;
    bool isOverridePivot = false;
    bool resetToFirstFrameOnEnable = true;
    /// At the end of each run: every lap of a looping animation, once for another.
    EngineEvent<> CompleteCallback;

    Ref<PmrSpriteAnimationAsset> currentFrames() const { return m_CurrentFrames; }
    int currentFrameIndex() const { return m_CurrentFrameIndex; }
    void setColorVarientConfig(Ref<PmrSpriteAnimationColorVarientConfig> config)
    {
        m_SpriteAnimationColorVarientConfig = std::move(config);
    }

    /// Loads an animation by name, or its source animation in the variant's colour; an unknown name is logged.
    void Load(const std::string& animation);
    /// Hides the image and loads the asset; before the start only keeps the path.
    void LoadFromAssetPath(std::string assetPath);
    /// Gives up what the loader holds and a pending load, and plays the asset at once.
    void PlayAnimation(const Ref<PmrSpriteAnimationAsset>& asset);
    void StopAnimation();
    /// Stops, and forgets the current asset.
    void DisableVisible();
    void SetFirstFrame();
    /// Makes the asset current at its first frame, and enables the component and the image.
    void SetSpriteAnimation(const Ref<PmrSpriteAnimationAsset>& asset);
    void ReplayAnimation();
    void SetAnimationId(int id) { animationID = id; }
    /// False only when `id` is the current id and an asset is current.
    bool CheckWantToLoad(int id) const;
    void SetSpriteAnimationColor(Color color);
    void SetVisualizeLocalPosition(Vector3 position);
    void UnLoadAnimationAsset() {}
    /// Plays a delivered asset unless stopped.
    void OnAssetLoaded(const std::vector<Value>& args, const Ref<PmrSpriteAnimationAsset>& asset);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnAssetLoaded(const Ref<AssetHandle>& handle, const Value& context) override;
    virtual void PlayAnimation_Internal();
    virtual void PlayAnimation_Impl(const Ref<PmrSpriteAnimationAsset>& asset);
    /// The start-up that both players share, after what a player does first.
    void StartPlayer(bool stopWithoutAsset);
    Ref<Image> image();

    std::vector<Vector2> m_NativeSizeCache; ///< Kept with the component; nothing reads it.
    Ref<RectTransform> m_VisualizeRectTransform;
    std::string m_AnimationLoadOnStart; ///< An asset path.
    bool _hasStarted = false;
    Ref<PmrSpriteAnimationColorVarientConfig> m_SpriteAnimationColorVarientConfig;
};

/// Plays sprite-mode animations by swapping the image's sprite, one frame at most per engine frame, and material-mode
/// ones through their material.
class PmrSpriteAnimationPlayer : public PmrSpriteAnimationPlayerBase
{
    PMR_DESCRIBED;

public:
    /// Copies the parent's horizontal scale when the component starts.
    bool syncParentLocalScale = false;

protected:
    void Start() override;
    void Update() override;
    void OnValidate() override;
    void PlayAnimation_Internal() override;
    void PlayAnimation_Impl(const Ref<PmrSpriteAnimationAsset>& asset) override;

private:
    /// A lost asset, or one that is not of sprite frames or lost frames while it played.
    void UpdateUnusual();
    /// The current frame's time is up: the next frame, or the end of the run.
    void Advance();
    void ShowFrame(const PmrSpriteFrame& frame);
};

/// Plays material-mode animations only.
class PmrSpriteMaterialAnimationPlayer : public PmrSpriteAnimationPlayerBase
{
    PMR_DESCRIBED;

protected:
    void Start() override;
};

/// Plays one material-mode animation on the image of its object when it is created and on `Play`.
class PmrSpriteAnimationMaterial : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<PmrSpriteAnimationAsset> spriteAnimation;

    void Play();

protected:
    void Awake() override;
};

} // namespace Palomir
