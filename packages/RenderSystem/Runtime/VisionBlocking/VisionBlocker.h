#pragma once

#include "RenderSystem/Runtime/Fades/MaterialFadeProerty.h"
#include "RenderSystem/Runtime/Fades/RendererRuntimeProperty.h"
#include "RenderSystem/Runtime/VisionBlocking/ISceneObjectListSelectTarget.h"

#include "Base/Callbacks/Event.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// What the detector blocks and unblocks.
class IVisionBlocker : public virtual Object
{
public:
    virtual void UnBlock() = 0;
    virtual void Block(int hittedLayer) = 0;
};

/// Scenery that fades out while it stands between the camera and the player, and back in once the view is clear. It
/// drives its runtime renderer properties over `m_duration` seconds, and switches its per-frame work off between
/// fades. A block during a fade-in, or an unblock during a fade-out, turns the fade around from where it is.
class VisionBlocker : public Behaviour, public IVisionBlocker, public ISceneObjectListSelectTarget
{
    PMR_DESCRIBED;

public:
    using OnVisionBlockerEvent = Event<const Ref<IVisionBlocker>&>;

    enum class eState
    {
        None = 0,
        Fadeout = 1,
        Fadein = 2,
    };

    /// Raised when a blocker starts, and when one is destroyed.
    static OnVisionBlockerEvent& sOnAwakeVisionBlocker();
    static OnVisionBlockerEvent& sOnDestroyVisionBlocker();

    /// The argument is not used.
    void Block(int hittedLayer) override;
    void UnBlock() override;
    /// Keeps the float, then the colour, then the material fade records that initialise.
    void Intialize();
    /// For editor tooling; nothing at run time.
    static void AutoAll() {}

    eState state() const { return m_state; }
    const std::vector<Ref<RendererRuntimeProperty>>& rendererRuntimeProperty() const
    {
        return m_rendererRuntimeProperty;
    }

    const std::vector<Ref<SceneObject>>& targetSceneObjectArray() const override { return targetRenderingSceneObject; }
    void setTargetSceneObjectArray(std::vector<Ref<SceneObject>> sceneObjects) override
    {
        targetRenderingSceneObject = std::move(sceneObjects);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BeginFade(eState state, bool fadeOut);

    std::vector<Ref<SceneObject>> targetRenderingSceneObject; ///< For the editor only.
    float m_duration = 0.5f;                                  ///< Seconds; 0 or less ends a fade at once.
    float m_timePass = 0.0f;
    eState m_state = eState::None;
    std::vector<Ref<RendererRuntimeProperty>> m_rendererRuntimeProperty;
    bool m_HasRecordList = false;
    std::vector<Ref<RendererRuntimeFloat>> m_rendererRuntimePropertyFloat;
    std::vector<Ref<RendererRuntimeColor>> m_rendererRuntimePropertyColor;
    std::vector<Ref<MaterialFadeProerty>> m_MaterialFadeProerty;
};

} // namespace Palomir
