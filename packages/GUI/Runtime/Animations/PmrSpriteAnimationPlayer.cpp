/*
 * Steps images through sprite frames, or hands them to an animation's material, and sorts out
 * loads, starts and stops around that. A name becomes an asset path, the path becomes an asset
 * through the loader, and `PlayAnimation_Impl` makes the asset current and shows it according to
 * its mode. One integer carries the state: negative values keep `Update` idle, others index the
 * sprite frames. `StartPlayer` picks up what was asked for before the component started, so each
 * player's `Start` has to call it.
 */
#include "GUI/Runtime/Animations/PmrSpriteAnimationPlayer.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"
#include "GUI/Runtime/Sprites/SpriteConfig.h"

namespace Palomir
{

PMR_REFLECT(PmrSpriteAnimationPlayerBase, PmrAssetRefLoaderBehaviour<PmrSpriteAnimationAsset>)
{
    PMR_FIELD(m_NativeSizeCache);
    PMR_FIELD(visualize);
    PMR_FIELD(IsSetNative);
    PMR_FIELD(PlayWhenEnable);
    PMR_FIELD(animationID);
    PMR_FIELD(isOverridePivot);
    PMR_FIELD(CompleteCallback);
    PMR_FIELD(resetToFirstFrameOnEnable);
    PMR_FIELD(m_SpriteAnimationColorVarientConfig);
}

PMR_REFLECT(PmrSpriteAnimationPlayer, PmrSpriteAnimationPlayerBase)
{
    PMR_FIELD(syncParentLocalScale);
}

PMR_REFLECT(PmrSpriteMaterialAnimationPlayer, PmrSpriteAnimationPlayerBase)
{
}

PMR_REFLECT(PmrSpriteAnimationMaterial, Behaviour)
{
    PMR_FIELD(spriteAnimation);
}

void PmrSpriteAnimationPlayerBase::Awake()
{
    if (!visualize)
    {
        visualize = GetComponent<Image>();
    }
    m_VisualizeRectTransform = RectTransform::Of(*this);
}

Ref<Image> PmrSpriteAnimationPlayerBase::image()
{
    if (!visualize)
    {
        visualize = GetComponent<Image>();
    }
    return visualize;
}

void PmrSpriteAnimationPlayerBase::OnEnable()
{
    if (m_CurrentFrames)
    {
        PlayAnimation_Internal();
    }
}

void PmrSpriteAnimationPlayerBase::Load(const std::string& animation)
{
    std::string name = animation;
    if (m_SpriteAnimationColorVarientConfig)
    {
        const auto& variants = m_SpriteAnimationColorVarientConfig->spriteAnimationData();
        // Variants resolve one level deep: the source name goes straight to the sprite
        // configuration and is not looked up as a variant again. A name that is no variant leaves
        // the image's colour alone.
        if (const SpriteAnimationColorVarientConfigData* variant = variants.Find(animation))
        {
            name = variant->sourceAnimationName;
            if (const Ref<Image> target = image())
            {
                target->color = variant->color;
            }
        }
    }
    const SpriteAnimationLookupData* entry = SpriteConfig::Instance()->LookupSpriteAnimation(name);
    if (entry == nullptr)
    {
        PmrDebug::LogError("Can't find SpriteAnimation Config: " + name);
        return;
    }
    LoadFromAssetPath(entry->assetPath);
}

void PmrSpriteAnimationPlayerBase::LoadFromAssetPath(std::string assetPath)
{
    if (const Ref<Image> target = image())
    {
        target->setEnabled(false);
    }
    // Keeps `Update` idle while the load runs, and lifts an earlier stop, which would otherwise
    // make `StartPlayer` drop the path.
    m_CurrentFrameIndex = ANIMATION_NONE;
    if (_hasStarted)
    {
        runtimeLoader()->Load(assetPath);
        return;
    }
    m_AnimationLoadOnStart = std::move(assetPath);
    setEnabled(true);
}

void PmrSpriteAnimationPlayerBase::OnAssetLoaded(const Ref<AssetHandle>& handle, const Value& /*context*/)
{
    // Without an asset of this type the image stays hidden. Otherwise the index is not consulted:
    // `SetSpriteAnimation` sets it to 0, which ends a stop made while the load ran.
    if (const Ref<PmrSpriteAnimationAsset> asset = handle->GetAssetObject<PmrSpriteAnimationAsset>())
    {
        PlayAnimation_Impl(asset);
    }
}

void PmrSpriteAnimationPlayerBase::OnAssetLoaded(const std::vector<Value>& /*args*/,
                                                 const Ref<PmrSpriteAnimationAsset>& asset)
{
    if (m_CurrentFrameIndex == ANIMATION_STOP)
    {
        return;
    }
    m_CurrentFrameIndex = 0;
    FrameTimePassed = 0;
    const Ref<Image> target = image();
    if (target)
    {
        target->setEnabled(true);
    }
    PlayAnimation_Impl(asset);
    if (IsSetNative && target)
    {
        target->SetNativeSize();
    }
}

void PmrSpriteAnimationPlayerBase::PlayAnimation(const Ref<PmrSpriteAnimationAsset>& asset)
{
    ReleaseLoaded();
    // Without this, `StartPlayer` would load the path kept earlier and replace this asset.
    m_AnimationLoadOnStart.clear();
    PlayAnimation_Impl(asset);
}

void PmrSpriteAnimationPlayerBase::StopAnimation()
{
    // The asset stays current, so `ReplayAnimation` can start it again from frame 0 when
    // `resetToFirstFrameOnEnable` is set.
    m_CurrentFrameIndex = ANIMATION_STOP;
    if (const Ref<Image> target = image())
    {
        target->setEnabled(false);
        target->setOverrideSprite(nullptr);
    }
}

void PmrSpriteAnimationPlayerBase::DisableVisible()
{
    StopAnimation();
    m_CurrentFrames = nullptr;
}

void PmrSpriteAnimationPlayerBase::SetFirstFrame()
{
    const Ref<Image> target = image();
    if (m_CurrentFrames && !m_CurrentFrames->spriteFrames.empty() && target)
    {
        target->setOverrideSprite(m_CurrentFrames->spriteFrames.front().sprite);
    }
}

void PmrSpriteAnimationPlayerBase::SetSpriteAnimation(const Ref<PmrSpriteAnimationAsset>& asset)
{
    m_CurrentFrames = asset;
    m_CurrentFrameIndex = 0;
    FrameTimePassed = 0;
    setEnabled(true);
    if (const Ref<Image> target = image())
    {
        target->setEnabled(true);
    }
}

void PmrSpriteAnimationPlayerBase::ReplayAnimation()
{
    if (m_CurrentFrames)
    {
        PlayAnimation_Internal();
    }
}

bool PmrSpriteAnimationPlayerBase::CheckWantToLoad(int id) const
{
    return id != animationID || !m_CurrentFrames;
}

void PmrSpriteAnimationPlayerBase::SetSpriteAnimationColor(Color color)
{
    if (const Ref<Image> target = image())
    {
        target->color = color;
    }
}

void PmrSpriteAnimationPlayerBase::SetVisualizeLocalPosition(Vector3 position)
{
    transform()->setLocalPosition(position);
}

void PmrSpriteAnimationPlayerBase::PlayAnimation_Internal()
{
    if (resetToFirstFrameOnEnable)
    {
        m_CurrentFrameIndex = 0;
        FrameTimePassed = 0;
    }
    setEnabled(true);
    if (const Ref<Image> target = image())
    {
        target->setEnabled(true);
    }
}

void PmrSpriteAnimationPlayerBase::PlayAnimation_Impl(const Ref<PmrSpriteAnimationAsset>& asset)
{
    // A null asset or one in sprite mode is ignored here; `PmrSpriteAnimationPlayer` overrides
    // this to add sprite mode.
    if (asset && asset->renderMode == PmrSpriteAnimationAsset::RenderMode::MaterialMode)
    {
        SetSpriteAnimation(asset);
        asset->Play(image());
    }
}

void PmrSpriteAnimationPlayerBase::StartPlayer(bool stopWithoutAsset)
{
    // Has to be true before `LoadFromAssetPath` below, which would otherwise just store the path
    // again and not reach the loader.
    _hasStarted = true;
    std::string pending = std::exchange(m_AnimationLoadOnStart, std::string());
    if (pending.empty())
    {
        if (stopWithoutAsset)
        {
            // No asset and no path: the player counts as stopped. With an asset but the index
            // still at -1, it goes to 0 so that `Update` begins to play.
            if (!m_CurrentFrames)
            {
                m_CurrentFrameIndex = ANIMATION_STOP;
            }
            else if (m_CurrentFrameIndex == ANIMATION_NONE)
            {
                m_CurrentFrameIndex = 0;
            }
        }
        return;
    }
    if (m_CurrentFrameIndex == ANIMATION_STOP)
    {
        // Stopped between the request and the start: the pending path has already been taken out
        // above and is dropped.
        return;
    }
    if (m_CurrentFrameIndex >= 0)
    {
        m_CurrentFrameIndex = ANIMATION_NONE;
    }
    LoadFromAssetPath(std::move(pending));
}

void PmrSpriteAnimationPlayer::Start()
{
    if (syncParentLocalScale)
    {
        if (const Ref<Transform> parent = transform()->parent())
        {
            const float x = parent->localScale().x;
            if (!Maths::Approximately(x, 1.0f))
            {
                // Only the parent's x counts: a parent scale of {0.5, 2, 1} gives {0.5, 0.5, 1}
                // here.
                transform()->setLocalScale({x, x, 1});
            }
        }
    }
    StartPlayer(true);
}

void PmrSpriteAnimationPlayer::PlayAnimation_Internal()
{
    if (resetToFirstFrameOnEnable && m_CurrentFrames &&
        m_CurrentFrames->renderMode == PmrSpriteAnimationAsset::RenderMode::SpriteMode)
    {
        // Comes before the image is enabled, so that it doesn't reappear with the frame it showed
        // last.
        SetFirstFrame();
    }
    PmrSpriteAnimationPlayerBase::PlayAnimation_Internal();
}

void PmrSpriteAnimationPlayer::PlayAnimation_Impl(const Ref<PmrSpriteAnimationAsset>& asset)
{
    if (!asset || asset->renderMode != PmrSpriteAnimationAsset::RenderMode::SpriteMode)
    {
        PmrSpriteAnimationPlayerBase::PlayAnimation_Impl(asset);
        return;
    }
    SetSpriteAnimation(asset);
    const Ref<Image> target = image();
    if (!target || asset->spriteFrames.empty())
    {
        return;
    }
    const PmrSpriteFrame& first = asset->spriteFrames.front();
    // Shown at once, since `Update` shows a frame only after the time of the one before has
    // passed.
    target->setOverrideSprite(first.sprite);
    if (IsSetNative)
    {
        target->SetNativeSize();
    }
    if (isOverridePivot)
    {
        m_VisualizeRectTransform->pivot = first.pivot;
    }
}

void PmrSpriteAnimationPlayer::Update()
{
    // Most frames of most players only add time: that path reads the fewest fields and calls nothing.
    if (m_CurrentFrameIndex < 0)
    {
        return;
    }
    const PmrSpriteAnimationAsset* const asset = m_CurrentFrames.Get();
    // Negative values have returned above, so the cast to `std::size_t` cannot wrap round.
    if (asset == nullptr || asset->renderMode != PmrSpriteAnimationAsset::RenderMode::SpriteMode ||
        static_cast<std::size_t>(m_CurrentFrameIndex) >= asset->spriteFrames.size())
    {
        UpdateUnusual();
        return;
    }
    // With a frame of 0.1 seconds and updates of 0.04, the sum runs 0.04, 0.08, 0.12; the third
    // update advances. `ShowFrame` then sets it to 0, so the extra 0.02 is not carried over.
    FrameTimePassed += Time::deltaTime();
    if (FrameTimePassed < asset->spriteFrames[static_cast<std::size_t>(m_CurrentFrameIndex)].deltaTime)
    {
        return;
    }
    Advance();
}

void PmrSpriteAnimationPlayer::UpdateUnusual()
{
    if (!m_CurrentFrames)
    {
        PmrDebug::LogErrorFormat("{0} CurrentFrames == null CurrentFrameIndex {1}", name(), m_CurrentFrameIndex);
        // Sets the index to -255, so the error is logged once and not on each update.
        StopAnimation();
        return;
    }
    // A material-mode asset passes through without a change, as its shader does the animating.
    if (m_CurrentFrames->renderMode == PmrSpriteAnimationAsset::RenderMode::SpriteMode)
    {
        m_CurrentFrameIndex = 0; // The asset lost frames while it played.
    }
}

void PmrSpriteAnimationPlayer::Advance()
{
    const PmrSpriteAnimationAsset& asset = *m_CurrentFrames;
    // With three frames the index goes 0, 1, 2, 3; at 3 a looping asset returns to 0 and another
    // ends at -1.
    ++m_CurrentFrameIndex;
    if (static_cast<std::size_t>(m_CurrentFrameIndex) >= asset.spriteFrames.size())
    {
        if (!asset.loop)
        {
            m_CurrentFrameIndex = ANIMATION_NONE;
            if (visualize)
            {
                visualize->setEnabled(false);
            }
            // Comes last, after the state is settled: the callback may start another animation,
            // and nothing here may undo that or touch the player afterwards.
            CompleteCallback();
            return;
        }
        m_CurrentFrameIndex = 0;
        const Ref<PmrSpriteAnimationPlayer> self(this); // The callback may end the player.
        CompleteCallback();
        // The callback may also have put another asset in place, which need not be one of sprite frames.
        if (m_CurrentFrameIndex < 0 || !m_CurrentFrames ||
            m_CurrentFrames->renderMode != PmrSpriteAnimationAsset::RenderMode::SpriteMode ||
            static_cast<std::size_t>(m_CurrentFrameIndex) >= m_CurrentFrames->spriteFrames.size())
        {
            return;
        }
    }
    // Reads `m_CurrentFrames` again instead of `asset`, which the callback may have replaced and
    // released.
    ShowFrame(m_CurrentFrames->spriteFrames[static_cast<std::size_t>(m_CurrentFrameIndex)]);
}

void PmrSpriteAnimationPlayer::ShowFrame(const PmrSpriteFrame& frame)
{
    if (IsSetNative || m_CurrentFrames->isSetNative)
    {
        m_VisualizeRectTransform->sizeDelta = m_CurrentFrames->size;
    }
    if (isOverridePivot)
    {
        m_VisualizeRectTransform->pivot = frame.pivot;
    }
    if (Image* const image = visualize.Get())
    {
        image->setOverrideSprite(frame.sprite);
        if (!image->enabled())
        {
            image->setEnabled(true);
        }
    }
    FrameTimePassed = 0;
}

void PmrSpriteAnimationPlayer::OnValidate()
{
    if (!visualize || !visualize->hasOwnMaterial())
    {
        return;
    }
    const std::string& materialName = visualize->material()->name();
    // Tests how the name begins: a material called "Effect_A" is kept, while one called "MyEffect"
    // is taken off the image.
    if (!materialName.starts_with("Default UI Material") && !materialName.starts_with("Effect"))
    {
        visualize->setMaterial(nullptr);
    }
}

void PmrSpriteMaterialAnimationPlayer::Start()
{
    StartPlayer(false);
}

void PmrSpriteAnimationMaterial::Awake()
{
    Play();
}

void PmrSpriteAnimationMaterial::Play()
{
    const Ref<Image> image = GetComponent<Image>();
    // Goes to the asset directly, without a frame index or a loader, and needs the image on this
    // same object.
    if (spriteAnimation && image)
    {
        spriteAnimation->Play(image);
    }
}

} // namespace Palomir
