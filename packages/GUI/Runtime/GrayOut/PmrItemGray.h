#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scenes/Behaviour.h"
#include "TextMesh/MeshText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Palomir
{

/// Turns a whole subtree grey and back: images and skeletal graphics take the grey material, texts a grey font
/// material or a grey text style. What each object had before is remembered by its instance id, for the life of the
/// component, and given back when the grey look is lifted. Objects tagged "GUI/DontSetGrayscale", and images playing a
/// sprite animation in material mode, are left alone.
///
/// A text whose mesh cannot be built yet is rebuilt at once, retried at the end of later frames and finally forced.
class PmrItemGray : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view k_ExcludedTag = "GUI/DontSetGrayscale";

    bool IsGrayStaue() const { return m_IsGrayStaue; }
    void setIsGrayStaue(bool isGray) { m_IsGrayStaue = isGray; }

    void SetGrayMaiteral(bool isGray);
    /// The text step for one text, ending with its refresh.
    void ApplyGrayToText(const Ref<MeshText>& text, bool isGray);
    /// Whether the text already looks as the grey state says.
    bool CheckTextGrayState(const Ref<MeshText>& text) const;
    /// Refreshes one text's mesh; true when that is done.
    bool ProcessTextMesh(const Ref<MeshText>& text);
    void ForceRefreshTextImproved(const Ref<MeshText>& text);
    void ForceRefreshText(const Ref<MeshText>& text);
    void ForceProcessTextWithoutMesh(const Ref<MeshText>& text);
    /// Gives every active, untagged skeletal graphic below its remembered material, or none.
    void ResetSkeletonMaterials();

    void SetData() {}
    void Refresh() {}

    Routine DelayedMeshProcess();
    Routine DeepRefreshText(Ref<MeshText> text);
    Routine RefreshTextFxPlayer(Ref<Behaviour> behaviour);
    Routine DelayedInitialGrayCheck();
    Routine EnableGrayCheck();
    Routine ProcessPendingTexts();
    Routine WaitForActiveAndProcess();

    const std::vector<Ref<MeshText>>& pendingTexts() const { return pendingTextList; }
    bool isUseGrayTxt() const { return IsUseGrayTxt; }
    bool needsInitialCheck() const { return needsInitialGrayCheck; }

    std::string grayMaterialPath = "Assets/Res/UI/Materials/UIGray.mat";
    std::string txtGrayMaterialPath = "Assets/Res/UI/Materials/TxtGray.mat";
    std::string m_defaultGray = "gray";
    std::string m_ResetdefaultGray = "ResetGray";
    std::string m_defaultTxtGray = "txtGray";
    Ref<Material> m_GrayMaterial;
    Ref<Material> m_GrayTxtMat;
    std::string m_GrayTxtStyleName;

protected:
    void Start() override;
    void OnEnable() override;

private:
    static bool IsExcluded(const Component& component);
    static void ForceCanvases();
    static void RebuildForRender(const Ref<MeshText>& text);
    static void UpdateAllGeometry(const Ref<MeshText>& text);
    void ApplyGrayToSubtree(bool isGray);
    void ApplyTextStep(const Ref<MeshText>& text, bool isGray);

    bool m_IsGrayStaue = false;
    HashMap<std::int32_t, Ref<Material>> matDic;
    HashMap<std::int32_t, std::string> styleDic;
    std::vector<Ref<MeshText>> pendingTextList;
    bool IsUseGrayTxt = false;
    bool needsInitialGrayCheck = false;
    bool hasBeenEnabled = false;
    bool m_InitialCheckWaiting = false;
};

} // namespace Palomir
