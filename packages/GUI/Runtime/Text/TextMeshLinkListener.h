#pragma once

#include "Engine/Canvas/PointerEvents.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"
#include "TextMesh/MeshText.h"

#include <string>

namespace Palomir
{

/// Tells its event of clicks on the links of the mesh text beside it, with its own argument and the link's id.
class TextMeshLinkListener : public Behaviour, public IPointerClickHandler
{
    PMR_DESCRIBED;

public:
    /// Finds the link under a screen point seen through `camera`, and tells `onClick` when there is one.
    void LinkClick(Vector2 position, const Ref<Camera>& camera);
    /// Clicks are seen through the world camera of the nearest canvas on this object or above it.
    void OnPointerClick(const PointerEvent& event) override;

    Ref<MeshText> textComponent;
    std::string arg1;
    EngineEvent<std::string, std::string> onClick;

protected:
    void Awake() override;
};

/// A debugging aid: logs the mesh text's hash of a value.
class TextMeshSettingsExtension : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Logs the error "值:{0},唯一码:{1}" with `hashcodeVal` and its hash.
    void GetSimpleHashCode() const;

    std::string hashcodeVal;
};

} // namespace Palomir
