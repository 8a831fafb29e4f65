#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector2.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Engine
{
class Material;
} // namespace Engine

namespace Palomir::EffectSystem
{

class PostEffectAnimator;

/// Whether a post-effect animator is driving its camera.
enum class PlayMode : std::int32_t
{
    Off = 0,
    On = 1,
};

/// The component on the map camera that blits the camera's image through the post-effect material, in the frames in
/// which some module retained it, and turns itself off in the others. It owns nothing; the animators find it.
class PostEffectAnimatorCameraScript : public Behaviour, public ICameraReceiver
{
    PMR_DESCRIBED;

public:
    /// Asks for the material pass in this frame, and wakes the component if it slept.
    void Retain();

    const Ref<Material>& targetMaterial() const { return m_TargetMaterial; }
    int targetPassIndex() const { return m_TargetPassIndex; }
    /// The requests made in the current frame.
    int renderImageRefCount() const { return m_RenderImageRefCount; }

    void OnCameraImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Material> m_TargetMaterial;
    int m_TargetPassIndex = 0;
    int m_RenderImageRefCount = 0;
};

/// One group of a post-effect animator's values, written to the camera's material.
class IPostEffectModule : public virtual Object
{
public:
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void OnAwake(PostEffectAnimator& animator) = 0;
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void OnUpdate(PostEffectAnimator& animator) = 0;
};

/// The shared part of the modules: the animator it serves, the switch that resets keywords when turned off, and the
/// frame's step, which each kind fills in with its group's switch, keywords and values.
class PostEffectModule : public IPostEffectModule
{
public:
    bool enabled() const override { return m_Enabled; }
    /// On a change, `OnEnable` or `OnDisable`.
    void setEnabled(bool enabled) override;
    /// Remembers the animator and turns the module on.
    void OnAwake(PostEffectAnimator& animator) override;
    void OnEnable() override {}
    void OnDisable() override { ResetKeywords(); }
    /// With its group switched off, resets its keywords; else, when its keywords are set and there is a material,
    /// writes its values and retains the camera script for the frame.
    void OnUpdate(PostEffectAnimator& animator) override;

    /// Sets the group's keywords from the animator; false when the group shows nothing.
    virtual bool SetupKeywords(const PostEffectAnimator& animator) = 0;
    /// Turns every keyword of the group off.
    virtual void ResetKeywords() = 0;

protected:
    /// Whether the animator's group of this kind is switched on.
    virtual bool GroupEnabled(const PostEffectAnimator& animator) const = 0;
    /// Writes the group's values to the material.
    virtual void WriteValues(const PostEffectAnimator& animator) = 0;

    bool m_Enabled = false;
    Weak<PostEffectAnimator> target;
    /// The camera script's material when the module was made.
    Ref<Material> targetMaterial;
};

/// The radial blur: "_RADIALBLURMODE_ON" or, with its vignette, "_RADIALBLURMODE_VIGNETTE".
class RadialBlurPostEffectModule : public PostEffectModule
{
public:
    void OnAwake(PostEffectAnimator& animator) override;

    bool SetupKeywords(const PostEffectAnimator& animator) override;
    void ResetKeywords() override;

protected:
    bool GroupEnabled(const PostEffectAnimator& animator) const override;
    void WriteValues(const PostEffectAnimator& animator) override;

private:
    static void InitHash();

    static inline int s_CenterID = 0;
    static inline int s_ParamsID = 0;
};

/// The chromatic aberration: "_CHROMATICMODE_ON" or, with a vignette factor, "_CHROMATICMODE_VIGNETTE".
class ChromaticPostEffectModule : public PostEffectModule
{
public:
    void OnAwake(PostEffectAnimator& animator) override;

    bool SetupKeywords(const PostEffectAnimator& animator) override;
    /// Both keywords off: a vignette left on would keep the effect showing after its group was switched off.
    void ResetKeywords() override;

protected:
    bool GroupEnabled(const PostEffectAnimator& animator) const override;
    void WriteValues(const PostEffectAnimator& animator) override;

private:
    static void InitHash();

    static inline int s_FactorID = 0;
    static inline int s_OffsetID = 0;
    static inline int s_VignetteFactorID = 0;
};

/// The flash colour: "_FLASHCOLORMODE_ON" with its factor, edge and two colours.
class FlashColorPostEffectModule : public PostEffectModule
{
public:
    void OnAwake(PostEffectAnimator& animator) override;

    bool SetupKeywords(const PostEffectAnimator& animator) override;
    void ResetKeywords() override;

protected:
    bool GroupEnabled(const PostEffectAnimator& animator) const override;
    void WriteValues(const PostEffectAnimator& animator) override;

private:
    static void InitHash();

    static inline int s_FactorID = 0;
    static inline int s_EdgeFactorID = 0;
    static inline int s_EdgeSoftID = 0;
    static inline int s_Color1ID = 0;
    static inline int s_Color2ID = 0;
};

/// Drives full-screen effects of the map camera from values that effect animations move. Late in every frame with a
/// positive `Factor` it hands the values to one module per enabled group, which write the camera script's material
/// and retain the script for the frame. Without a map camera, or without the script on it, nothing is written.
class PostEffectAnimator : public Behaviour
{
    PMR_DESCRIBED;

public:
    PostEffectAnimator();

    /// Finds the map camera's script; answers whether there is a map camera at all.
    bool CheckComponents();
    /// Makes the modules once.
    void InitializeModules();
    /// Makes a module for each enabled group that has none yet.
    void InitializeModules_Impl();
    void CheckEditorModules() { InitializeModules_Impl(); }

    /// Makes and appends a module, whether or not one of its kind is already there.
    void CreateRadialBlurPostEffectModule();
    void CreateChromaticPostEffectModule();
    void CreateFlashColorPostEffectModule();

    // Inspector conditions: the group is switched off.
    bool DisableIf_Chromatic() const { return !Chromatic_Enabled; }
    bool DisableIf_FlashColor() const { return !FlashColor_Enabled; }
    bool DisableIf_RadialBlur() const { return !RadialBlur_Enabled; }

    const Ref<PostEffectAnimatorCameraScript>& targetScript() const { return m_TargetScript; }
    void setTargetScript(Ref<PostEffectAnimatorCameraScript> script) { m_TargetScript = std::move(script); }
    PlayMode playMode() const { return m_PlayMode; }
    void setPlayMode(PlayMode mode) { m_PlayMode = mode; }
    const std::vector<Ref<IPostEffectModule>>& modules() const { return m_PostEffectModule; }

    bool Chromatic_Enabled = false;
    float Chromatic_Factor = 0.0f;
    float Chromatic_Offset = 0.02f;
    float Chromatic_VignetteFactor = 0.5f;
    bool FlashColor_Enabled = false;
    float Flash_Factor = 0.0f;
    float Flash_Edge_Factor = 0.0f;
    float Flash_Edge_Soft = 0.0f;
    Color Flash_Color1{0, 0, 0, 1};
    Color Flash_Color2{1, 1, 1, 1};
    float Factor = 0.0f; ///< The master value; 0 or less writes nothing.
    bool RadialBlur_Enabled = false;
    float RadialBlur_Strength = 0.1f;
    Vector2 RadialBlur_Center{0.5f, 0.5f};
    int RadialBlur_Samples = 4;
    float RadialBlur_Sharpness = 40.0f;
    float RadialBlur_Darkness = 35.0f;
    bool RadialBlur_EnableVignette = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    template <class Module>
    void AddModule();
    template <class Module>
    bool HasModule() const;

    Ref<PostEffectAnimatorCameraScript> m_TargetScript;
    std::vector<Ref<IPostEffectModule>> m_PostEffectModule;
    bool m_InitializeModules = false;
    PlayMode m_PlayMode = PlayMode::Off;

    static inline int s_Factor_ID = 0;
};

} // namespace Palomir::EffectSystem
