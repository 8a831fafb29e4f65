/*
 * Keeps interface effects and panels in one drawing order through state shared by all agents.
 * ReorderAll only raises a flag; the first agent to reach LateUpdate lowers it and renumbers every
 * active agent under the root. Awake decides which way an agent later applies its number: to a
 * canvas of its own or to the renderers below it. SetRoot has to supply a root with a canvas
 * before a reorder can do anything.
 */
#include "EffectSystem/Runtime/Templates/SortOrderedRenderAgent.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/GraphicRaycaster.h"
#include "Engine/Canvas/GraphicRegistry.h"
#include "Engine/Canvas/RectTransformUtility.h"
#include "Engine/Rendering/Renderer.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(SortOrderedRenderAgent, Behaviour)
{
    PMR_FIELD(isUI);
    PMR_FIELD(TestRoot);
    PMR_METHOD(Test_SetRoot);
    PMR_METHOD(Test_OnRefreshAllFlag);
}

namespace
{

/// What all agents share.
struct SharedState
{
    Ref<SceneObject> _uiRoot;
    int _order = 0;
    bool _refreshAllFlag = false;
    Ref<SceneObject> CurUIEffectObj;
    // The three lists are working storage, filled and cleared within one call, so no scene
    // references linger in them between calls.
    std::vector<Ref<Renderer>> _rendererList;
    std::vector<Ref<SortOrderedRenderAgent>> _agentList;
    std::vector<Ref<Graphic>> graphics;
};

SharedState& Shared()
{
    return Immortal<SharedState, SortOrderedRenderAgent>();
}

} // namespace

const Ref<SceneObject>& SortOrderedRenderAgent::uiRoot()
{
    return Shared()._uiRoot;
}

const Ref<SceneObject>& SortOrderedRenderAgent::CurUIEffectObj()
{
    return Shared().CurUIEffectObj;
}

bool SortOrderedRenderAgent::refreshAllFlag()
{
    return Shared()._refreshAllFlag;
}

void SortOrderedRenderAgent::SetRoot(const Ref<SceneObject>& Root)
{
    // A null root is stored too, which makes later reorders do nothing. The agent added to a real
    // root also provides a LateUpdate that can answer requests.
    Shared()._uiRoot = Root;
    if (Root && !Root->GetComponent<SortOrderedRenderAgent>())
    {
        Root->AddComponent<SortOrderedRenderAgent>();
    }
}

void SortOrderedRenderAgent::ReorderAll()
{
    Shared()._refreshAllFlag = true;
}

void SortOrderedRenderAgent::CheckUIEffectPosCoverUI()
{
    const Ref<SceneObject> effect = Shared().CurUIEffectObj;
    if (!effect)
    {
        return;
    }
    const Ref<Transform> parent = effect->transform()->parent();
    // Each step yields null when the one before it found nothing, so the single canvas check below
    // covers a missing parent, graphic or canvas.
    const Ref<Graphic> graphic = parent ? parent->GetComponent<Graphic>() : nullptr;
    const Ref<Canvas> canvas = graphic ? graphic->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas)
    {
        return;
    }
    const Camera* camera = canvas->worldCamera.Get();
    const Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, effect->transform()->position());
    std::vector<Ref<Graphic>> covering;
    GetRaycastGraphic(*canvas, camera, point, covering, GraphicRegistry::GetDepth(*graphic));
    for (const Ref<Graphic>& cover : covering)
    {
        // An agent already present is kept, so repeated calls do not stack a second one on the
        // same graphic.
        if (!cover->GetComponent<SortOrderedRenderAgent>())
        {
            cover->AddComponent<SortOrderedRenderAgent>();
        }
    }
}

void SortOrderedRenderAgent::GetRaycastGraphic(const Canvas& canvas, const Camera* eventCamera, Vector2 pointerPosition,
                                               std::vector<Ref<Graphic>>& results, int depth)
{
    std::vector<Ref<Graphic>>& graphics = Shared().graphics;
    GraphicRegistry::GetGraphicsForCanvas(canvas, graphics);
    for (std::size_t i = 0; i < graphics.size(); ++i)
    {
        const Ref<Graphic>& graphic = graphics[i];
        // Depth is compared strictly, which leaves out the reference graphic itself: for a depth
        // of 4, a graphic at 4 is skipped and one at 5 is taken.
        if (RectTransformUtility::RectangleContainsScreenPoint(*graphic->rectTransform(), pointerPosition,
                                                               eventCamera) &&
            graphic->Raycast(pointerPosition) && GraphicRegistry::GetDepth(*graphic) > depth)
        {
            results.push_back(graphic);
        }
    }
    graphics.clear();
}

void SortOrderedRenderAgent::Awake()
{
    // An agent on an effect object returns before the canvas step even when isUI is set, so its
    // order goes to renderers. The effect that woke last replaces the one remembered before.
    if (GetComponent<EffectObjectBehavoiur>())
    {
        Shared().CurUIEffectObj = sceneObject();
        return;
    }
    if (!isUI)
    {
        return;
    }
    // An existing canvas is used as it stands. A new one gets its own raycaster, because graphics
    // under a nested canvas no longer belong to the canvas above.
    _canvas = GetComponent<Canvas>();
    if (!_canvas)
    {
        _canvas = AddComponent<Canvas>();
        AddComponent<GraphicRaycaster>();
    }
}

void SortOrderedRenderAgent::OnDestroy()
{
    _canvas = nullptr;
}

void SortOrderedRenderAgent::LateUpdate()
{
    if (!Shared()._refreshAllFlag)
    {
        return;
    }
    // Lowered before the work, so the other agents skip this frame and a request raised during the
    // reorder is kept for later. A request that finds no root canvas is used up as well.
    Shared()._refreshAllFlag = false;
    Reorder();
}

void SortOrderedRenderAgent::Reorder()
{
    SharedState& shared = Shared();
    const Ref<Canvas> rootCanvas = shared._uiRoot ? shared._uiRoot->GetComponent<Canvas>() : nullptr;
    if (!rootCanvas)
    {
        return;
    }
    shared._order = rootCanvas->sortingOrder;
    const std::string layerName = rootCanvas->sortingLayerName;
    shared._uiRoot->GetComponentsInChildren<SortOrderedRenderAgent>(false, shared._agentList);
    for (std::size_t i = 0; i < shared._agentList.size(); ++i)
    {
        const Ref<SortOrderedRenderAgent> agent = shared._agentList[i];
        // Skipped agents use up no number. With a root order of 100 and the second of three agents
        // disabled, the first gets 100 and the third 101.
        if (!agent || !agent->isActiveAndEnabled())
        {
            continue;
        }
        agent->ApplyOrder(shared._order++, layerName);
    }
    shared._agentList.clear();
}

void SortOrderedRenderAgent::ApplyOrder(int sortingOrder, const std::string& layerName)
{
    order = sortingOrder;
    if (_canvas)
    {
        // A nested canvas follows its parent's order until overriding is on, so this comes before
        // the order and layer. Each value is written only when it differs.
        if (!_canvas->overrideSorting)
        {
            _canvas->overrideSorting = true;
        }
        if (_canvas->sortingOrder != sortingOrder)
        {
            _canvas->sortingOrder = sortingOrder;
        }
        if (_canvas->sortingLayerName != layerName)
        {
            _canvas->sortingLayerName = layerName;
        }
        return;
    }
    // This reaches renderers below nested agents too. Those agents come later in the hierarchy
    // walk and overwrite the value with their own higher order.
    std::vector<Ref<Renderer>>& renderers = Shared()._rendererList;
    GetComponentsInChildren<Renderer>(false, renderers);
    for (std::size_t i = 0; i < renderers.size(); ++i)
    {
        const Ref<Renderer>& renderer = renderers[i];
        // A disabled renderer keeps its old order until a reorder finds it enabled.
        if (renderer && renderer->enabled())
        {
            renderer->setSortingLayerName(layerName);
            renderer->sortingOrder = sortingOrder;
        }
    }
    renderers.clear();
}

} // namespace Palomir::EffectSystem
