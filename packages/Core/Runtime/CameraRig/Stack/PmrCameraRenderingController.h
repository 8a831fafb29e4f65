#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <vector>

namespace Engine
{
class Camera;
} // namespace Engine

namespace Palomir
{

/// Something that holds only while one camera renders. A `PmrCameraRenderingController` owns it.
class PmrCameraRenderingAction : public virtual Object
{
public:
    virtual void OnPreRender() = 0;
    virtual void OnPostRender() = 0;
};

/// Switches global shader keywords on before the camera renders, and off after.
class PmrCameraRenderingKeywordAction : public PmrCameraRenderingAction
{
    PMR_DESCRIBED;

public:
    void OnPreRender() override;
    void OnPostRender() override;

private:
    std::vector<std::string> m_Keywords;
};

/// While enabled, runs its actions around the rendering of its target camera, and of every camera that is not a game
/// camera, so that previews look as the game does. Disabled or destroyed during a camera's turn, it undoes
/// them at once. It needs the scriptable pipeline.
class PmrCameraRenderingController : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool isRenderPipelineActive = false; ///< As of the last enabling.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBeginCameraRendering(const Ref<Camera>& camera);
    void OnEndCameraRendering(const Ref<Camera>&) { EndActions(); }
    void EndActions();
    void RunActions(void (PmrCameraRenderingAction::*step)()) const;

    std::vector<Ref<PmrCameraRenderingAction>> m_CameraRenderingAction;
    Ref<Camera> m_TargetCamera; ///< The camera on the same object unless set.
    bool m_AreActionsInForce = false;
};

} // namespace Palomir
