#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <vector>

namespace BRASK::RP
{

using namespace Engine;

/// Asks the `GrabFeature`s of its texture names for a copy in each camera that is about to draw its renderer. The
/// requests live from the begin of one camera to the begin of the next; every enabled setter clears them, so with
/// none enabled the last camera's requests stay in force.
class GrabPassSetter : public Behaviour, public IRendererReceiver
{
    PMR_DESCRIBED;

public:
    /// The flags asked for each texture name in the camera being rendered.
    static const HashMap<std::string, int>& featureFlags();

    int flag = 4; ///< Pass-input flags; colour by default.
    std::vector<std::string> textureNames;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeObjectRender() override;

private:
    void OnBeginCameraRendering(const Ref<Camera>& camera);
    void OnEndCameraRendering(const Ref<Camera>& camera);

    /// The requests that `featureFlags` shows, shared by all setters.
    static HashMap<std::string, int>& _featureFlags();

    Weak<Camera> current;
};

} // namespace BRASK::RP
