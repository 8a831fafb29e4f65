/*
 * Drives full-screen radial blur, chromatic and flash effects from animated fields. In
 * `LateUpdate` the animator creates a module for each enabled group and updates them; a module
 * sets its keywords and values on the material of the camera script and then retains that script.
 * The script draws the camera image through the material only if it was retained since its last
 * `Update`, and otherwise copies the image once and disables itself. Modules take their material
 * when they are made, so the script must be found first. The animator, its modules and the script
 * share that one material, and its keywords decide which effects are active.
 */
#include "EffectSystem/Runtime/Motion/PostEffectAnimator.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"

#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(PlayMode, Off, On);

PMR_REFLECT(PostEffectAnimatorCameraScript, Behaviour)
{
    PMR_FIELD(m_TargetMaterial);
    PMR_FIELD(m_TargetPassIndex);
}

PMR_REFLECT(PostEffectAnimator, Behaviour)
{
    PMR_FIELD(Chromatic_Enabled);
    PMR_FIELD(Chromatic_Factor);
    PMR_FIELD(Chromatic_Offset);
    PMR_FIELD(Chromatic_VignetteFactor);
    PMR_FIELD(FlashColor_Enabled);
    PMR_FIELD(Flash_Factor);
    PMR_FIELD(Flash_Edge_Factor);
    PMR_FIELD(Flash_Edge_Soft);
    PMR_FIELD(Flash_Color1);
    PMR_FIELD(Flash_Color2);
    PMR_FIELD(Factor);
    PMR_FIELD(RadialBlur_Enabled);
    PMR_FIELD(RadialBlur_Strength);
    PMR_FIELD(RadialBlur_Center);
    PMR_FIELD(RadialBlur_Samples);
    PMR_FIELD(RadialBlur_Sharpness);
    PMR_FIELD(RadialBlur_Darkness);
    PMR_FIELD(RadialBlur_EnableVignette);
}

namespace
{

// The smallest positive float, so comparing with it is in effect a test for zero or less.
constexpr float k_Smallest = std::numeric_limits<float>::denorm_min();
/// A vignette factor at or below this is taken as no vignette.
constexpr float k_VignetteThreshold = 0.001f;
// Scale the animated numbers down for the shader: a sharpness of 50 is sent as 0.5 and a darkness
// of 50 as 1.
constexpr float k_SharpnessScale = 0.01f;
constexpr float k_DarknessScale = 0.02f;

constexpr std::string_view k_RadialBlurOn = "_RADIALBLURMODE_ON";
constexpr std::string_view k_RadialBlurVignette = "_RADIALBLURMODE_VIGNETTE";
constexpr std::string_view k_ChromaticOn = "_CHROMATICMODE_ON";
constexpr std::string_view k_ChromaticVignette = "_CHROMATICMODE_VIGNETTE";
constexpr std::string_view k_FlashColorOn = "_FLASHCOLORMODE_ON";

// A null material is accepted, so modules made without one can still set and reset keywords.
void SetKeyword(Material* material, std::string_view keyword, bool on)
{
    if (!material)
    {
        return;
    }
    if (on)
    {
        material->EnableKeyword(keyword);
    }
    else
    {
        material->DisableKeyword(keyword);
    }
}

// An id of 0 means not looked up yet, so repeated calls cost one comparison.
void LookUp(int& id, std::string_view name)
{
    if (id == 0)
    {
        id = Shader::PropertyToID(name);
    }
}

} // namespace

// The camera script.

void PostEffectAnimatorCameraScript::Awake()
{
    // Keywords live on the material and may still be on from earlier use, so all five start off.
    for (const std::string_view keyword :
         {k_RadialBlurOn, k_RadialBlurVignette, k_ChromaticOn, k_ChromaticVignette, k_FlashColorOn})
    {
        SetKeyword(m_TargetMaterial.Get(), keyword, false);
    }
}

// Retains last one frame: the count falls to 0 here, and the modules must raise it again from the
// animators' `LateUpdate`.
void PostEffectAnimatorCameraScript::Update()
{
    m_RenderImageRefCount = 0;
}

// Enabling the script here undoes the disable in `OnCameraImage`, so an effect that starts again
// needs no other wake-up.
void PostEffectAnimatorCameraScript::Retain()
{
    ++m_RenderImageRefCount;
    if (!enabled())
    {
        setEnabled(true);
    }
}

void PostEffectAnimatorCameraScript::OnCameraImage(const Ref<RenderTexture>& source,
                                                   const Ref<RenderTexture>& destination)
{
    if (!isActiveAndEnabled())
    {
        return;
    }
    if (m_RenderImageRefCount > 0)
    {
        Graphics::Blit(source, destination, m_TargetMaterial, m_TargetPassIndex);
        return;
    }
    // Without a retain the image must still reach the destination, so it is copied unchanged
    // before the script switches itself off. Later frames then skip this step until `Retain`.
    Graphics::Blit(source, destination);
    setEnabled(false);
}

// The modules.

void PostEffectModule::setEnabled(bool enabled)
{
    // `OnEnable` and `OnDisable` run only on a real change, so setting the same state twice is
    // harmless.
    if (enabled == m_Enabled)
    {
        return;
    }
    m_Enabled = enabled;
    if (enabled)
    {
        OnEnable();
    }
    else
    {
        OnDisable();
    }
}

// Must run before the first `OnUpdate`. The material is read once here and kept, and it is null if
// the animator has no script yet. The animator is held weakly, since it owns its modules and a
// strong reference back would keep both alive.
void PostEffectModule::OnAwake(PostEffectAnimator& animator)
{
    target = Weak<PostEffectAnimator>(Ref<PostEffectAnimator>(&animator));
    // Set directly, so a new module counts as enabled without a call of `OnEnable`.
    m_Enabled = true;
    const Ref<PostEffectAnimatorCameraScript>& script = animator.targetScript();
    targetMaterial = script ? script->targetMaterial() : nullptr;
}

// Only a module that gets to the end retains the script. A group that is off, a strength of zero
// or a missing material each end the call earlier, and if that holds for all modules the camera
// goes back to a plain copy.
void PostEffectModule::OnUpdate(PostEffectAnimator& animator)
{
    if (!GroupEnabled(animator))
    {
        // The group may have been on in the last frame, and its keyword would otherwise keep the
        // effect in a pass that another module retains.
        ResetKeywords();
        return;
    }
    // `SetupKeywords` comes first because it must also run when the effect is at zero, where it
    // switches the keywords off.
    if (!SetupKeywords(animator) || !targetMaterial)
    {
        return;
    }
    WriteValues(animator);
    animator.targetScript()->Retain();
}

void RadialBlurPostEffectModule::InitHash()
{
    LookUp(s_CenterID, "_RadialBlur_Center");
    LookUp(s_ParamsID, "_RadialBlur_Params");
}

void RadialBlurPostEffectModule::OnAwake(PostEffectAnimator& animator)
{
    PostEffectModule::OnAwake(animator);
    InitHash();
}

bool RadialBlurPostEffectModule::SetupKeywords(const PostEffectAnimator& animator)
{
    // Zero or a negative strength turns the effect off even while its group is enabled.
    if (animator.RadialBlur_Strength <= k_Smallest)
    {
        ResetKeywords();
        return false;
    }
    // Exactly one of the two keywords is on after this, so the plain and vignette variants never
    // mix.
    SetKeyword(targetMaterial.Get(), k_RadialBlurVignette, animator.RadialBlur_EnableVignette);
    SetKeyword(targetMaterial.Get(), k_RadialBlurOn, !animator.RadialBlur_EnableVignette);
    return true;
}

void RadialBlurPostEffectModule::ResetKeywords()
{
    SetKeyword(targetMaterial.Get(), k_RadialBlurOn, false);
    SetKeyword(targetMaterial.Get(), k_RadialBlurVignette, false);
}

bool RadialBlurPostEffectModule::GroupEnabled(const PostEffectAnimator& animator) const
{
    return animator.RadialBlur_Enabled;
}

void RadialBlurPostEffectModule::WriteValues(const PostEffectAnimator& animator)
{
    targetMaterial->SetVector(s_CenterID, {animator.RadialBlur_Center.x, animator.RadialBlur_Center.y, 0, 0});
    // Four numbers share one vector, in the order strength, samples, sharpness, darkness; the
    // shader has to read them in the same order.
    targetMaterial->SetVector(
        s_ParamsID, {animator.RadialBlur_Strength, static_cast<float>(animator.RadialBlur_Samples),
                     animator.RadialBlur_Sharpness * k_SharpnessScale, animator.RadialBlur_Darkness * k_DarknessScale});
}

void ChromaticPostEffectModule::InitHash()
{
    LookUp(s_FactorID, "_Chromatic_Factor");
    LookUp(s_OffsetID, "_Chromatic_Offset");
    LookUp(s_VignetteFactorID, "_Chromatic_VignetteFactor");
}

void ChromaticPostEffectModule::OnAwake(PostEffectAnimator& animator)
{
    PostEffectModule::OnAwake(animator);
    InitHash();
    SetupKeywords(animator);
}

bool ChromaticPostEffectModule::SetupKeywords(const PostEffectAnimator& animator)
{
    if (animator.Chromatic_Factor <= k_Smallest)
    {
        ResetKeywords();
        return false;
    }
    // A factor of 0.001 still selects the plain variant, and 0.5 selects the vignette one.
    const bool vignette = animator.Chromatic_VignetteFactor > k_VignetteThreshold;
    SetKeyword(targetMaterial.Get(), k_ChromaticVignette, vignette);
    SetKeyword(targetMaterial.Get(), k_ChromaticOn, !vignette);
    return true;
}

void ChromaticPostEffectModule::ResetKeywords()
{
    SetKeyword(targetMaterial.Get(), k_ChromaticOn, false);
    SetKeyword(targetMaterial.Get(), k_ChromaticVignette, false);
}

bool ChromaticPostEffectModule::GroupEnabled(const PostEffectAnimator& animator) const
{
    return animator.Chromatic_Enabled;
}

void ChromaticPostEffectModule::WriteValues(const PostEffectAnimator& animator)
{
    targetMaterial->SetFloat(s_FactorID, animator.Chromatic_Factor);
    targetMaterial->SetFloat(s_OffsetID, animator.Chromatic_Offset);
    targetMaterial->SetFloat(s_VignetteFactorID, animator.Chromatic_VignetteFactor);
}

void FlashColorPostEffectModule::InitHash()
{
    LookUp(s_FactorID, "_Flash_Factor");
    LookUp(s_EdgeFactorID, "_Flash_Edge_Factor");
    LookUp(s_EdgeSoftID, "_Flash_Edge_Soft");
    LookUp(s_Color1ID, "_Flash_Color1");
    LookUp(s_Color2ID, "_Flash_Color2");
}

void FlashColorPostEffectModule::OnAwake(PostEffectAnimator& animator)
{
    PostEffectModule::OnAwake(animator);
    InitHash();
    SetupKeywords(animator);
}

// The result doubles as the keyword state, so a `Flash_Factor` of 0 switches the keyword off and
// also stops `OnUpdate` before it writes values.
bool FlashColorPostEffectModule::SetupKeywords(const PostEffectAnimator& animator)
{
    const bool on = animator.Flash_Factor > k_Smallest;
    SetKeyword(targetMaterial.Get(), k_FlashColorOn, on);
    return on;
}

void FlashColorPostEffectModule::ResetKeywords()
{
    SetKeyword(targetMaterial.Get(), k_FlashColorOn, false);
}

bool FlashColorPostEffectModule::GroupEnabled(const PostEffectAnimator& animator) const
{
    return animator.FlashColor_Enabled;
}

void FlashColorPostEffectModule::WriteValues(const PostEffectAnimator& animator)
{
    targetMaterial->SetFloat(s_FactorID, animator.Flash_Factor);
    targetMaterial->SetFloat(s_EdgeFactorID, animator.Flash_Edge_Factor);
    targetMaterial->SetFloat(s_EdgeSoftID, animator.Flash_Edge_Soft);
    targetMaterial->SetColor(s_Color1ID, animator.Flash_Color1);
    targetMaterial->SetColor(s_Color2ID, animator.Flash_Color2);
}

// The animator.

PostEffectAnimator::PostEffectAnimator() = default;

// True means that a camera was found, not that it has the script: `m_TargetScript` may be null
// afterwards. Without a camera the previous script is kept.
bool PostEffectAnimator::CheckComponents()
{
    const Ref<Camera> camera = PmrGameFrame::mainMapCamera();
    if (!camera)
    {
        return false;
    }
    m_TargetScript = camera->GetComponent<PostEffectAnimatorCameraScript>();
    return true;
}

void PostEffectAnimator::Awake()
{
    if (CheckComponents())
    {
        m_PlayMode = PlayMode::On;
    }
}

void PostEffectAnimator::OnEnable()
{
    if (CheckComponents())
    {
        m_PlayMode = PlayMode::On;
    }
    // Modules switched off by a disable come back on, so that the next disable resets their keywords again.
    for (std::size_t i = 0; i < m_PostEffectModule.size(); ++i)
    {
        m_PostEffectModule[i]->setEnabled(true);
    }
}

// Both steps are needed: the mode stops further updates, and disabling the modules resets their
// keywords, which would otherwise stay on the shared material.
void PostEffectAnimator::OnDisable()
{
    m_PlayMode = PlayMode::Off;
    for (std::size_t i = 0; i < m_PostEffectModule.size(); ++i)
    {
        m_PostEffectModule[i]->setEnabled(false);
    }
}

template <class Module>
void PostEffectAnimator::AddModule()
{
    const Ref<Module> module = New<Module>();
    // Gives the module its material and ids before it joins the list that `LateUpdate` walks.
    module->OnAwake(*this);
    m_PostEffectModule.emplace_back(module);
}

// Keeps `InitializeModules_Impl` from adding a second module of the same kind when a preview calls
// it again on each update.
template <class Module>
bool PostEffectAnimator::HasModule() const
{
    for (const Ref<IPostEffectModule>& module : m_PostEffectModule)
    {
        if (module.Is<Module>())
        {
            return true;
        }
    }
    return false;
}

void PostEffectAnimator::CreateRadialBlurPostEffectModule()
{
    AddModule<RadialBlurPostEffectModule>();
}

void PostEffectAnimator::CreateChromaticPostEffectModule()
{
    AddModule<ChromaticPostEffectModule>();
}

void PostEffectAnimator::CreateFlashColorPostEffectModule()
{
    AddModule<FlashColorPostEffectModule>();
}

// Outside the editor scene the groups are looked at once, on the first update with a script. A
// module exists from then on only for groups enabled at that moment.
void PostEffectAnimator::InitializeModules()
{
    if (m_InitializeModules)
    {
        return;
    }
    m_InitializeModules = true;
    InitializeModules_Impl();
}

// The order here is also the order in which new modules are updated.
void PostEffectAnimator::InitializeModules_Impl()
{
    if (RadialBlur_Enabled && !HasModule<RadialBlurPostEffectModule>())
    {
        CreateRadialBlurPostEffectModule();
    }
    if (Chromatic_Enabled && !HasModule<ChromaticPostEffectModule>())
    {
        CreateChromaticPostEffectModule();
    }
    if (FlashColor_Enabled && !HasModule<FlashColorPostEffectModule>())
    {
        CreateFlashColorPostEffectModule();
    }
}

void PostEffectAnimator::LateUpdate()
{
    // At a `Factor` of 0 or less no module is updated or retains the script, so unless another
    // animator does, the camera image is copied unchanged.
    if (Factor < k_Smallest)
    {
        return;
    }
    // Modules read the script's material when they are made, so they wait for a script, in a preview too.
    if (PmrGameFrame::isEditorScene)
    {
        // A preview looks for the camera and script on each update, so it follows changes in the
        // scene and adds a module as soon as its group is ticked.
        CheckComponents();
        if (m_TargetScript)
        {
            InitializeModules_Impl();
        }
        m_PlayMode = PlayMode::On;
    }
    else if (m_TargetScript)
    {
        InitializeModules();
    }
    if (m_PostEffectModule.empty() || m_PlayMode == PlayMode::Off)
    {
        return;
    }
    if (!m_TargetScript)
    {
        // Stops the updates until `OnEnable` finds a camera again; a preview sets the mode back to
        // `On` above.
        m_PlayMode = PlayMode::Off;
        return;
    }
    // `_Factor` belongs to the whole pass rather than to one module, so it is written here before
    // they run.
    LookUp(s_Factor_ID, "_Factor");
    if (const Ref<Material>& material = m_TargetScript->targetMaterial())
    {
        material->SetFloat(s_Factor_ID, Factor);
    }
    for (std::size_t i = 0; i < m_PostEffectModule.size(); ++i)
    {
        // The copied reference keeps the module alive during its update.
        const Ref<IPostEffectModule> module = m_PostEffectModule[i];
        module->OnUpdate(*this);
    }
}

} // namespace Palomir::EffectSystem
