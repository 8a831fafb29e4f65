/*
 * Swaps materials and text styles across the component's subtree to show or lift the grey look.
 * SetGrayMaiteral records the state and applies it at once; matDic and styleDic hold what is to be
 * given back, keyed by instance id. Texts whose mesh is not ready are gathered in pendingTextList
 * and retried by DelayedMeshProcess or, while the object is inactive, left for OnEnable. Start and
 * OnEnable launch routines that put the grey on a few frames later when the flag was stored
 * without being applied or a text has lost its grey.
 */
#include "GUI/Runtime/GrayOut/PmrItemGray.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Routines/Wait.h"
#include "GUI/Runtime/Animations/PmrSpriteAnimationPlayer.h"
#include "Skeletal/SkeletonGraphic.h"

#include <array>
#include <cctype>
#include <exception>

namespace Palomir
{

PMR_REFLECT(PmrItemGray, Behaviour)
{
    PMR_FIELD(grayMaterialPath);
    PMR_FIELD(txtGrayMaterialPath);
    PMR_FIELD(m_defaultGray);
    PMR_FIELD(m_ResetdefaultGray);
    PMR_FIELD(m_defaultTxtGray);
    PMR_FIELD(m_GrayMaterial);
    PMR_FIELD(m_GrayTxtMat);
    PMR_FIELD(m_GrayTxtStyleName);
    // The setter only stores the flag and changes no material; a component that starts with it set
    // is greyed by the check that Start launches.
    PMR_PROPERTY(IsGrayStaue, setIsGrayStaue);
}

namespace
{

constexpr int k_MeshRounds = 5;
constexpr int k_DeepRefreshAttempts = 3;
constexpr std::string_view k_TextFxPlayer = "TextFxPlayer";
constexpr std::array<std::string_view, 4> k_TextFxRefreshMethods{"ResetText", "RefreshText", "UpdateText", "Rebuild"};

bool IsBlank(std::string_view text)
{
    for (const char c : text)
    {
        if (std::isspace(static_cast<unsigned char>(c)) == 0)
        {
            return false;
        }
    }
    return true;
}

/// An image that plays a sprite animation drawn through materials keeps its material.
bool PlaysMaterialAnimation(const Image& image)
{
    const auto player = image.GetComponent<PmrSpriteAnimationPlayer>();
    const auto frames = player ? player->currentFrames() : nullptr;
    return frames && frames->renderMode == PmrSpriteAnimationAsset::RenderMode::MaterialMode;
}

Ref<Behaviour> FindTextFxPlayer(const MeshText& text)
{
    for (const Ref<Behaviour>& behaviour : text.GetComponents<Behaviour>())
    {
        if (behaviour->GetType().name().find(k_TextFxPlayer) != std::string::npos)
        {
            return behaviour;
        }
    }
    return nullptr;
}

} // namespace

bool PmrItemGray::IsExcluded(const Component& component)
{
    // The tag is read from the component's own object only: children of a tagged object are still
    // greyed unless they carry the tag themselves.
    return component.sceneObject()->CompareTag(k_ExcludedTag);
}

void PmrItemGray::ForceCanvases()
{
    Canvas::ForceUpdateCanvases();
}

void PmrItemGray::RebuildForRender(const Ref<MeshText>& text)
{
    // What the render stages of a canvas update do for a graphic: build its marked mesh now.
    text->GetMesh();
}

void PmrItemGray::UpdateAllGeometry(const Ref<MeshText>& text)
{
    for (int index = 0; index < text->subMeshCount(); ++index)
    {
        try
        {
            text->UpdateGeometry(index);
        }
        catch (const std::exception&)
        {
            // One broken sub-mesh must not keep the others stale.
        }
    }
}

// hasBeenEnabled is set nowhere else, so an OnEnable that runs before Start leaves the work to
// DelayedInitialGrayCheck, and a later one goes through EnableGrayCheck if the component is grey.
void PmrItemGray::Start()
{
    if (m_IsGrayStaue && !hasBeenEnabled)
    {
        needsInitialGrayCheck = true;
        StartRoutine(DelayedInitialGrayCheck());
    }
    hasBeenEnabled = true;
}

void PmrItemGray::OnEnable()
{
    if (hasBeenEnabled && m_IsGrayStaue)
    {
        StartRoutine(EnableGrayCheck());
    }
    // Both conditions hold after ApplyGrayToSubtree ran on an inactive object: it starts no
    // DelayedMeshProcess there, but keeps the unfinished texts and raises the flag.
    if (!pendingTextList.empty() && needsInitialGrayCheck)
    {
        StartRoutine(ProcessPendingTexts());
    }
}

void PmrItemGray::SetGrayMaiteral(bool isGray)
{
    // A repeated call does nothing, so it does not reach objects added below since the last
    // switch. The same holds when setIsGrayStaue has already stored this value.
    if (m_IsGrayStaue == isGray)
    {
        return;
    }
    m_IsGrayStaue = isGray;
    ApplyGrayToSubtree(isGray);
}

void PmrItemGray::ApplyGrayToSubtree(bool isGray)
{
    // Grey reaches live images and skeletal graphics only; lifting it also reaches those that have gone inactive
    // since, which would otherwise stay grey for good.
    const bool includeInactive = !isGray;
    std::vector<Ref<Image>> images;
    GetComponentsInChildren(includeInactive, images);
    for (const Ref<Image>& image : images)
    {
        if (IsExcluded(*image) || PlaysMaterialAnimation(*image))
        {
            continue;
        }
        const std::int32_t id = image->instanceId();
        auto remembered = matDic.find(id);
        // Switched off and never remembered means never greyed here, so there is nothing to give
        // back.
        if (remembered == matDic.end() && !image->isActiveAndEnabled())
        {
            continue;
        }
        if (remembered == matDic.end())
        {
            // The entry is made once and not renewed: with A at the first switch and B set later,
            // lifting the grey gives back A. An empty entry stands for an image without a material
            // of its own.
            remembered = matDic.emplace(id, image->hasOwnMaterial() ? image->material() : nullptr).first;
        }
        image->setMaterial(isGray ? m_GrayMaterial : remembered->second);
    }

    std::vector<Ref<SkeletonGraphic>> skeletons;
    GetComponentsInChildren(includeInactive, skeletons);
    for (const Ref<SkeletonGraphic>& skeleton : skeletons)
    {
        if (IsExcluded(*skeleton) || (!skeleton->isActiveAndEnabled() && !matDic.contains(skeleton->instanceId())))
        {
            continue;
        }
        const std::int32_t id = skeleton->instanceId();
        const Ref<Material> current = skeleton->hasOwnMaterial() ? skeleton->material() : nullptr;
        if (isGray)
        {
            // Unlike an image's, a skeleton's entry is renewed at each greying. When the grey
            // material is already on, the entry is left alone, or the grey would be remembered as
            // the look to give back.
            if (current != m_GrayMaterial)
            {
                matDic[id] = current;
            }
            skeleton->setMaterial(m_GrayMaterial);
            continue;
        }
        const auto remembered = matDic.find(id);
        if (remembered != matDic.end() && remembered->second && remembered->second != m_GrayMaterial)
        {
            skeleton->setMaterial(remembered->second);
        }
        else
        {
            // Reached without a usable entry. A graphic that had no material of its own has an
            // empty entry and wears the grey one, so kept becomes empty and the default returns;
            // one that was given material B in the meantime keeps B.
            const Ref<Material> kept = current == m_GrayMaterial ? nullptr : current;
            matDic[id] = kept;
            skeleton->setMaterial(kept);
        }
    }

    pendingTextList.clear();
    std::vector<Ref<MeshText>> texts;
    GetComponentsInChildren(true, texts);
    for (const Ref<MeshText>& text : texts)
    {
        if (IsExcluded(*text))
        {
            continue;
        }
        if (isGray && !m_GrayTxtMat)
        {
            // Notes that texts are greyed by style, not material; when the grey is lifted,
            // ApplyTextStep then sends texts without a remembered style to m_ResetdefaultGray.
            IsUseGrayTxt = true;
        }
        ApplyGrayToText(text, isGray);
        if (!ProcessTextMesh(text))
        {
            pendingTextList.push_back(text);
        }
    }
    if (!pendingTextList.empty())
    {
        if (sceneObject()->activeInHierarchy())
        {
            StartRoutine(DelayedMeshProcess());
        }
        else
        {
            needsInitialGrayCheck = true;
        }
    }
}

void PmrItemGray::ApplyGrayToText(const Ref<MeshText>& text, bool isGray)
{
    ApplyTextStep(text, isGray);
    ForceRefreshTextImproved(text);
}

void PmrItemGray::ApplyTextStep(const Ref<MeshText>& text, bool isGray)
{
    if (!text)
    {
        return;
    }
    const std::int32_t id = text->instanceId();
    if (isGray)
    {
        // Only the first look is remembered. Greying a text twice would otherwise store the grey
        // material, and likewise the grey style below, as what to give back.
        if (!matDic.contains(id) && text->fontSharedMaterial())
        {
            matDic.emplace(id, text->fontSharedMaterial());
        }
        if (!styleDic.contains(id) && !text->textStyle().empty())
        {
            styleDic.emplace(id, text->textStyle());
        }
        // The grey material takes precedence, with a style added only if one is named. Without the
        // material the style alone carries the grey, so it falls back to m_defaultGray when no
        // name is set.
        if (m_GrayTxtMat)
        {
            text->setFontSharedMaterial(m_GrayTxtMat);
            if (!m_GrayTxtStyleName.empty())
            {
                text->SetTextStyle(m_GrayTxtStyleName);
            }
        }
        else
        {
            text->SetTextStyle(m_GrayTxtStyleName.empty() ? m_defaultGray : m_GrayTxtStyleName);
        }
        if (!text->richText())
        {
            text->setRichText(true);
        }
        return;
    }
    if (const auto material = matDic.find(id); material != matDic.end() && material->second)
    {
        text->setFontSharedMaterial(material->second);
    }
    if (const auto style = styleDic.find(id); style != styleDic.end())
    {
        text->SetTextStyle(style->second);
    }
    else if (IsUseGrayTxt)
    {
        text->SetTextStyle(m_ResetdefaultGray);
    }
}

bool PmrItemGray::CheckTextGrayState(const Ref<MeshText>& text) const
{
    if (!text)
    {
        return true;
    }
    if (m_IsGrayStaue)
    {
        if (m_GrayTxtMat)
        {
            return text->fontSharedMaterial() == m_GrayTxtMat;
        }
        const std::string& style = m_GrayTxtStyleName.empty() ? m_defaultGray : m_GrayTxtStyleName;
        // A partial match is enough: with "gray" looked for, a style named "darkgray" passes as
        // well.
        return !text->textStyle().empty() && text->textStyle().find(style) != std::string::npos;
    }
    const auto material = matDic.find(text->instanceId());
    return material == matDic.end() || text->fontSharedMaterial() == material->second;
}

bool PmrItemGray::ProcessTextMesh(const Ref<MeshText>& text)
{
    // False asks the caller to try again later. For a missing text that goes on until the rounds
    // of DelayedMeshProcess run out, and the forced step then skips it.
    if (!text)
    {
        return false;
    }
    if (IsBlank(text->text()))
    {
        return true;
    }
    ForceRefreshTextImproved(text);
    if (!text->hasMesh())
    {
        if (sceneObject()->activeInHierarchy())
        {
            StartRoutine(DeepRefreshText(text));
        }
        return false;
    }
    if (text->subMeshCount() == 0)
    {
        return false;
    }
    UpdateAllGeometry(text);
    return true;
}

void PmrItemGray::ForceRefreshTextImproved(const Ref<MeshText>& text)
{
    if (!text)
    {
        return;
    }
    // The canvases are updated while the text is off and again once it is on, so they pass through
    // both states; ForceRefreshText toggles first and updates them only once. The mesh is forced
    // after that, and built before the last canvas update.
    text->setEnabled(false);
    ForceCanvases();
    text->setEnabled(true);
    ForceCanvases();
    text->UpdateMeshPadding();
    text->ForceMeshUpdate(true, true);
    RebuildForRender(text);
    ForceCanvases();
    if (const auto player = FindTextFxPlayer(*text); player && sceneObject()->activeInHierarchy())
    {
        StartRoutine(RefreshTextFxPlayer(player));
    }
}

void PmrItemGray::ForceRefreshText(const Ref<MeshText>& text)
{
    if (!text)
    {
        return;
    }
    text->setEnabled(false);
    text->setEnabled(true);
    ForceCanvases();
    text->ForceMeshUpdate();
    const auto behaviours = text->GetComponents<Behaviour>();
    if (behaviours.empty() || behaviours.front()->GetType().name().find(k_TextFxPlayer) == std::string::npos)
    {
        return;
    }
    const Ref<Behaviour>& player = behaviours.front();
    const Method* reset = player->GetType().GetMethod("ResetText", BindingFlags::Instance | BindingFlags::Public);
    if (reset != nullptr && reset->parameterTypes.empty())
    {
        reset->Invoke(Value::From(Ref<Object>(player)));
    }
}

void PmrItemGray::ForceProcessTextWithoutMesh(const Ref<MeshText>& text)
{
    if (!text)
    {
        return;
    }
    text->setEnabled(false);
    ForceCanvases();
    text->setEnabled(true);
    ForceCanvases();
    RebuildForRender(text);
    text->ForceMeshUpdate(true, true);
    if (const Ref<Material> material = text->fontSharedMaterial())
    {
        text->setFontSharedMaterial(material);
    }
}

void PmrItemGray::ResetSkeletonMaterials()
{
    std::vector<Ref<SkeletonGraphic>> skeletons;
    GetComponentsInChildren(false, skeletons);
    for (const Ref<SkeletonGraphic>& skeleton : skeletons)
    {
        if (IsExcluded(*skeleton))
        {
            continue;
        }
        const auto remembered = matDic.find(skeleton->instanceId());
        // Neither m_IsGrayStaue nor matDic changes here, so a following SetGrayMaiteral(true) on a
        // component that is already grey returns without greying the graphics again.
        skeleton->setMaterial(remembered != matDic.end() ? remembered->second : nullptr);
    }
}

Routine PmrItemGray::DelayedMeshProcess()
{
    // A copy, since another ApplyGrayToSubtree may clear and refill the list while this routine
    // waits.
    std::vector<Ref<MeshText>> remaining = pendingTextList;
    for (int round = 0; round < k_MeshRounds && !remaining.empty(); ++round)
    {
        co_await WaitForFrameEnd();
        // Finished texts drop out each round: one that gets its mesh in the second round is not
        // touched in the third, and whatever is left after the fifth is forced below.
        std::erase_if(remaining, [this](const Ref<MeshText>& text) { return ProcessTextMesh(text); });
    }
    for (const Ref<MeshText>& text : remaining)
    {
        ForceProcessTextWithoutMesh(text);
    }
    pendingTextList.clear();
}

// The text is taken by value because the routine outlives the call that starts it; a reference
// parameter could dangle after the first wait. It is tested again after each wait, as it may be
// destroyed in between.
Routine PmrItemGray::DeepRefreshText(Ref<MeshText> text)
{
    for (int attempt = 0; attempt < k_DeepRefreshAttempts; ++attempt)
    {
        co_await NextFrame();
        if (!text)
        {
            co_return;
        }
        text->setEnabled(false);
        co_await NextFrame();
        if (!text)
        {
            co_return;
        }
        ForceCanvases();
        text->setEnabled(true);
        text->ForceMeshUpdate();
        ForceCanvases();
        if (text->hasMesh())
        {
            UpdateAllGeometry(text);
            co_return;
        }
    }
}

Routine PmrItemGray::RefreshTextFxPlayer(Ref<Behaviour> behaviour)
{
    co_await NextFrame();
    if (!behaviour)
    {
        co_return;
    }
    for (const std::string_view name : k_TextFxRefreshMethods)
    {
        const Method* method = behaviour->GetType().GetMethod(name, BindingFlags::Instance | BindingFlags::Public |
                                                                        BindingFlags::NonPublic);
        if (method == nullptr || !method->parameterTypes.empty())
        {
            continue;
        }
        try
        {
            method->Invoke(Value::From(Ref<Object>(behaviour)));
            co_return;
        }
        catch (const std::exception&)
        {
            // The animation component may not be ready; the next way of refreshing it is tried.
        }
    }
}

Routine PmrItemGray::DelayedInitialGrayCheck()
{
    m_InitialCheckWaiting = true;
    co_await NextFrame();
    co_await WaitForFrameEnd();
    co_await NextFrame();
    m_InitialCheckWaiting = false;
    // Both flags are read again after the waits, as the grey may have been lifted or the check
    // settled in the meantime.
    if (needsInitialGrayCheck && m_IsGrayStaue)
    {
        ApplyGrayToSubtree(true);
        needsInitialGrayCheck = false;
    }
}

Routine PmrItemGray::EnableGrayCheck()
{
    co_await NextFrame();
    co_await WaitForFrameEnd();
    std::vector<Ref<MeshText>> texts;
    GetComponentsInChildren(true, texts);
    for (const Ref<MeshText>& text : texts)
    {
        if (!IsExcluded(*text) && !CheckTextGrayState(text))
        {
            ApplyGrayToText(text, true);
        }
    }
}

Routine PmrItemGray::ProcessPendingTexts()
{
    co_await NextFrame();
    // Emptying the list as it is taken keeps a later OnEnable from handling the same texts again.
    const std::vector<Ref<MeshText>> texts = std::exchange(pendingTextList, {});
    for (const Ref<MeshText>& text : texts)
    {
        ApplyGrayToText(text, m_IsGrayStaue);
        ProcessTextMesh(text);
    }
    // The first start's check of the whole subtree may still be waiting for this flag; clearing it under that check
    // would leave the images and skeletal graphics of a component made grey while inactive without grey for good.
    if (!m_InitialCheckWaiting)
    {
        needsInitialGrayCheck = false;
    }
}

Routine PmrItemGray::WaitForActiveAndProcess()
{
    const Weak<PmrItemGray> self(this);
    co_await WaitUntil([self] {
        const auto gray = self.Lock();
        return !gray || gray->sceneObject()->activeInHierarchy();
    });
    const std::vector<Ref<MeshText>> texts = pendingTextList;
    for (const Ref<MeshText>& text : texts)
    {
        ProcessTextMesh(text);
    }
    pendingTextList.clear();
}

} // namespace Palomir
