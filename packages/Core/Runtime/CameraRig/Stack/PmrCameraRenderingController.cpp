/*
 * Runs a list of actions around a camera's rendering by listening to the pipeline's begin and end
 * events. A begin event for a matching camera raises a flag and runs the first halves; the end
 * event, or disabling the component, lowers the flag and runs the second halves. The keyword
 * action is one such pair.
 */
#include "Core/Runtime/CameraRig/Stack/PmrCameraRenderingController.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Shader.h"

#include <algorithm>
#include <utility>

namespace Palomir
{

PMR_REFLECT(PmrCameraRenderingAction)
{
}

PMR_REFLECT(PmrCameraRenderingKeywordAction, PmrCameraRenderingAction)
{
    PMR_FIELD(m_Keywords);
}

PMR_REFLECT(PmrCameraRenderingController, Behaviour)
{
    PMR_FIELD(m_CameraRenderingAction);
    PMR_FIELD(m_TargetCamera);
}

void PmrCameraRenderingKeywordAction::OnPreRender()
{
    std::ranges::for_each(m_Keywords, &Shader::EnableKeyword);
}

void PmrCameraRenderingKeywordAction::OnPostRender()
{
    std::ranges::for_each(m_Keywords, &Shader::DisableKeyword);
}

void PmrCameraRenderingController::OnEnable()
{
    const Ref<RenderPipelineAsset>& pipeline = RenderPipeline::asset();
    // The pipeline is recognised by its type's name. Without a pipeline asset, or with another
    // name, no listener is bound and the actions do not run.
    isRenderPipelineActive = pipeline && pipeline->GetType().name().find("Scriptable") != std::string::npos;
    if (!m_TargetCamera)
    {
        m_TargetCamera = GetComponent<Camera>();
    }
    if (isRenderPipelineActive)
    {
        RenderPipeline::onBeginCameraRendering() += Bind(this, &PmrCameraRenderingController::OnBeginCameraRendering);
        RenderPipeline::onEndCameraRendering() += Bind(this, &PmrCameraRenderingController::OnEndCameraRendering);
    }
}

void PmrCameraRenderingController::OnDisable()
{
    // The answer stored at enabling decides, so the listeners come off even if the pipeline asset
    // has changed since.
    if (isRenderPipelineActive)
    {
        RenderPipeline::onBeginCameraRendering() -= Bind(this, &PmrCameraRenderingController::OnBeginCameraRendering);
        RenderPipeline::onEndCameraRendering() -= Bind(this, &PmrCameraRenderingController::OnEndCameraRendering);
    }
    // The end event no longer reaches this component, so a turn in progress must be finished here.
    EndActions();
}

void PmrCameraRenderingController::OnBeginCameraRendering(const Ref<Camera>& camera)
{
    // An earlier listener may have disabled this component or destroyed the camera.
    if (isActiveAndEnabled() && camera && (camera == m_TargetCamera || camera->cameraType != CameraType::Game))
    {
        m_AreActionsInForce = true;
        RunActions(&PmrCameraRenderingAction::OnPreRender);
    }
}

void PmrCameraRenderingController::EndActions()
{
    // End events of other cameras arrive here too and do nothing while the flag is down. Lowering
    // it before the actions run keeps a nested call from undoing twice.
    if (std::exchange(m_AreActionsInForce, false))
    {
        RunActions(&PmrCameraRenderingAction::OnPostRender);
    }
}

void PmrCameraRenderingController::RunActions(void (PmrCameraRenderingAction::*step)()) const
{
    for (const Ref<PmrCameraRenderingAction>& action : m_CameraRenderingAction)
    {
        if (action)
        {
            (*action.*step)();
        }
    }
}

} // namespace Palomir
