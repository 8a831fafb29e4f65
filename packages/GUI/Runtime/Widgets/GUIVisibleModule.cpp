/*
 * Hides and shows one scene object in one of five ways. Get points a pooled module at the object,
 * SetVisible acts only on a change of state and branches on the hide type, and OnRecycle clears
 * the module for its next object. The canvas and the canvas group are looked up on first need, and
 * a missing one is added.
 */
#include "GUI/Runtime/Widgets/GUIVisibleModule.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Pools/TempList.h"
#include "Engine/Canvas/GraphicRaycaster.h"

namespace Palomir
{

PMR_REFLECT_ENUM(HideType, scale, position, canvas, active, targetPosition);

Ref<GUIVisibleModule> GUIVisibleModule::Get(const Ref<SceneObject>& sceneObject, HideType hideType)
{
    Ref<GUIVisibleModule> module = ObjectRecyclablePool<GUIVisibleModule>::Get();
    module->m_SceneObject = sceneObject;
    module->m_Transform = sceneObject ? sceneObject->transform() : nullptr;
    module->m_HideType = hideType;
    return module;
}

void GUIVisibleModule::Recycle(const Ref<GUIVisibleModule>& module)
{
    if (module)
    {
        ObjectRecyclablePool<GUIVisibleModule>::Recycle(module);
    }
}

// Restores the defaults that Get counts on; m_HideType is left out because Get overwrites it. If
// m_IsVisible stayed false, the next object's first SetVisible(false) would return early and leave
// it on show.
void GUIVisibleModule::OnRecycle()
{
    m_SceneObject = nullptr;
    m_Transform = nullptr;
    m_HasCanvas = false;
    m_CachedCanvas = nullptr;
    m_HasCanvasGroup = false;
    m_CanvasGroup = nullptr;
    m_WasCanvasGroupBlocksRaycasts = true;
    m_IsVisible = true;
}

void GUIVisibleModule::SetVisible(bool visible)
{
    // The position case shifts by an offset, so a repeated hide has to stop here: x = 50 hides at
    // 50 + 10000 = 10050, and a second shift would give 20050, from which one show returns only to
    // 10050.
    if (visible == m_IsVisible)
    {
        return;
    }
    m_IsVisible = visible;
    switch (m_HideType)
    {
    case HideType::scale:
        m_Transform->setLocalScale(visible ? Vector3::one : Vector3::zero);
        break;
    case HideType::position:
        // Relative to wherever the object stands now, so an object moved while hidden keeps the offset.
        m_Transform->setLocalPosition(visible ? m_Transform->localPosition() + OUT_OF_VIEW_3D
                                              : m_Transform->localPosition() - OUT_OF_VIEW_3D);
        break;
    case HideType::canvas:
        SetCanvasEnable(visible);
        break;
    case HideType::active:
        m_SceneObject->SetActive(visible);
        break;
    case HideType::targetPosition:
        m_Transform->setLocalPosition(visible ? Vector3::zero : TargetPosition);
        break;
    }
}

Ref<Canvas> GUIVisibleModule::GetCanvas()
{
    if (!m_HasCanvas)
    {
        // The flag records that the search was made, so later calls go straight to the stored
        // canvas.
        m_HasCanvas = true;
        m_CachedCanvas = m_SceneObject->GetComponent<Canvas>();
        if (!m_CachedCanvas)
        {
            m_CachedCanvas = m_SceneObject->AddComponent<Canvas>();
            if (!m_SceneObject->GetComponent<GraphicRaycaster>())
            {
                m_SceneObject->AddComponent<GraphicRaycaster>();
            }
        }
    }
    return m_CachedCanvas;
}

void GUIVisibleModule::SetCanvasEnable(bool enabled)
{
    // Called for its effect: the object has a canvas of its own before the search below, even when
    // none was authored.
    GetCanvas();
    std::vector<Ref<Canvas>> canvases = ListPool<Ref<Canvas>>::Get();
    m_SceneObject->GetComponentsInChildren<Canvas>(false, canvases);
    for (const Ref<Canvas>& canvas : canvases)
    {
        canvas->setEnabled(enabled);
    }
    ListPool<Ref<Canvas>>::Release(std::move(canvases));
}

Ref<CanvasGroup> GUIVisibleModule::canvasGroup()
{
    if (!m_HasCanvasGroup)
    {
        m_HasCanvasGroup = true;
        m_CanvasGroup = m_SceneObject->GetComponent<CanvasGroup>();
        if (m_CanvasGroup)
        {
            // Recorded only for a group that was already on the object; an added group leaves the
            // field at true.
            m_WasCanvasGroupBlocksRaycasts = m_CanvasGroup->blocksRaycasts;
        }
        else
        {
            m_CanvasGroup = m_SceneObject->AddComponent<CanvasGroup>();
        }
    }
    return m_CanvasGroup;
}

bool GUIVisibleModule::blocksRaycasts()
{
    return canvasGroup()->blocksRaycasts;
}

void GUIVisibleModule::setBlocksRaycasts(bool blocks)
{
    canvasGroup()->blocksRaycasts = blocks;
}

} // namespace Palomir
