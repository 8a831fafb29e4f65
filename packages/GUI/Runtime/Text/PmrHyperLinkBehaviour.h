#pragma once

#include "Engine/Canvas/PointerEvents.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"
#include "TextMesh/MeshText.h"

#include <string>
#include <vector>

namespace Palomir
{

/// What a click on a link does: an asset that names the links it serves by a part of their id, and the callback
/// that the game code sets. Unloading the asset drops the callback.
class HyperLinkAction : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// Prepares the action before each call; nothing here.
    virtual void InitData() {}
    /// Calls `linkAction` with the link's id and with `linkText`, or the clicked text when that is empty.
    void Invoke(const std::string& dynamicLinkId, const std::string& dynamicLinkText) const;

    std::string linkId;   ///< An action serves every link whose id contains this.
    std::string linkText; ///< In place of the clicked text; empty for that text.
    Action<std::string, std::string> linkAction;

protected:
    void OnDisable() override { linkAction = nullptr; }
};

/// Turns clicks on the links of a mesh text into calls of its actions, and optionally fits the text's rectangle to
/// its lines.
class PmrHyperLinkBehaviour : public Behaviour, public IPointerClickHandler
{
    PMR_DESCRIBED;

public:
    const std::string& Text() const;
    /// Sets the text, lays it out at once and refreshes the rectangle.
    void setText(std::string text);
    /// Fits the rectangle when the text has characters and not both sizes are fixed.
    void Refresh();
    /// The rectangle takes the size of the lines that hold characters, keeping a fixed width or else a fixed height.
    void RefreshContentSize();
    void ForceMeshUpdate();
    /// Every action whose `linkId` is part of the clicked link's id runs, in order, up to the first empty slot.
    void OnPointerClick(const PointerEvent& event) override;

    std::vector<std::string> layerTypeDropdown{"Bottom2D", "Middle3D", "Top2D"}; ///< The editor's choices.
    bool FixedHorizontal = false;
    bool FixedVertical = false;
    std::string layerType = "Bottom2D"; ///< "Bottom2D" sees clicks through the main UI camera, others without one.
    Ref<Camera> mainUICamera;
    std::vector<Ref<HyperLinkAction>> hyperLinkActions;
    Ref<MeshText> mTextMeshText;
    Ref<RectTransform> textRect;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Palomir
