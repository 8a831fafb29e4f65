/*
 * Hides effect templates for debugging by changing the layer of their renderers, with one state
 * shared by the whole process. ApplyDebug() moves a template and records it under its effect's
 * handle; switching hiding off walks those records and asks the installed manager for each
 * effect's own layer.
 */
#include "EffectSystem/Runtime/Manager/PmrEffectDebugger.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "Engine/Rendering/Renderer.h"

namespace Palomir::EffectSystem
{

namespace
{

struct DebuggerState
{
    bool hideEffect = false;
    int invisibleLayer = 0;
    HashMap<int, Ref<SceneObject>> effectAssetDict;
    std::vector<Ref<Renderer>> renderers; ///< Scratch of one layer change.
};

DebuggerState& State()
{
    return Immortal<DebuggerState>();
}

void SetRendererLayers(const Ref<SceneObject>& root, int layer)
{
    std::vector<Ref<Renderer>>& renderers = State().renderers;
    root->GetComponentsInChildren(true, renderers);
    for (const Ref<Renderer>& renderer : renderers)
    {
        renderer->sceneObject()->setLayer(layer);
    }
    // The scratch list is shared, so it is emptied here to hold no renderer references between
    // calls.
    renderers.clear();
}

} // namespace

bool PmrEffectDebugger::hideEffect()
{
    return State().hideEffect;
}

void PmrEffectDebugger::setHideEffect(bool hide)
{
    DebuggerState& state = State();
    // Stored before the restore, so an ApplyDebug() call made during it returns early and adds no
    // record.
    state.hideEffect = hide;
    const Ref<IEffectManager> manager = EffectSystemLocator::effectManager();
    if (!PmrGameFrame::isPlaying || !manager || hide)
    {
        return;
    }
    // Restoring calls out to the scene, so it walks a copy of the record.
    const HashMap<int, Ref<SceneObject>> records = std::move(state.effectAssetDict);
    state.effectAssetDict.clear();
    for (const auto& [handle, asset] : records)
    {
        Ref<EffectObject> effect;
        // A record whose effect has ended is dropped without touching the template's layer.
        if (asset && manager->FindEffect(handle, effect))
        {
            SetRendererLayers(asset, effect->renderLayer);
        }
    }
}

int PmrEffectDebugger::invisibleLayer()
{
    return State().invisibleLayer;
}

void PmrEffectDebugger::setInvisibleLayer(int layer)
{
    // Applies to later ApplyDebug() calls; templates already hidden stay on the layer they were
    // given.
    State().invisibleLayer = layer;
}

void PmrEffectDebugger::ApplyDebug(const Ref<EffectObject>& effectObject, const Ref<SceneObject>& effectAssetObject)
{
    DebuggerState& state = State();
    if (!state.hideEffect)
    {
        return;
    }
    SetRendererLayers(effectAssetObject, state.invisibleLayer);
    // A second call for the same handle replaces its record, so the count is of effects, not
    // calls.
    state.effectAssetDict.insert_or_assign(effectObject->handle(), effectAssetObject);
}

int PmrEffectDebugger::hiddenCount()
{
    return static_cast<int>(State().effectAssetDict.size());
}

} // namespace Palomir::EffectSystem
