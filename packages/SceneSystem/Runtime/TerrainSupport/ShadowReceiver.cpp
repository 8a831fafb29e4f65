/*
 * Hides an object's mesh renderers at start and shows them, with a material handed in, only while
 * a shadow falls on them. Awake collects the renderers and registers with the shared manager;
 * EnableShadow and DisableShadow then switch them and move their objects between the manager's two
 * layers. The manager has to be set before Awake runs, or the receiver is not registered.
 */
#include "SceneSystem/Runtime/TerrainSupport/ShadowReceiver.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"

namespace Palomir::SceneSystem::TerrainSupport::SceneRender
{

PMR_REFLECT(ShadowReceiver, Behaviour, ITerrainRendererModifier, TerrainIgnoreTemplateGroup)
{
    PMR_FIELD(m_MeshRendererArray);
    PMR_FIELD(m_Enable);
    PMR_FIELD(sortingLayerName);
}

Ref<ShadowReceiver::IShadowReceiverManager>& ShadowReceiver::shadowReceiverManager()
{
    return Immortal<Ref<IShadowReceiverManager>, ShadowReceiver>();
}

void ShadowReceiver::Awake()
{
    if (!Application::isPlaying())
    {
        return;
    }
    GetComponentsInChildren(false, m_MeshRendererArray);
    const Ref<IShadowReceiverManager> manager = shadowReceiverManager();
    // Without a manager the renderers are left untouched, so they stay as the scene set them.
    if (m_MeshRendererArray.empty() || !manager)
    {
        return;
    }
    for (const Ref<MeshRenderer>& renderer : m_MeshRendererArray)
    {
        renderer->setEnabled(false);
        renderer->setSortingLayerName(sortingLayerName);
        renderer->sceneObject()->setLayer(manager->invisibleLayer());
    }
    // Registered last, so that an EnableShadow call made during registration would not be undone
    // by the loop above.
    manager->AddReceiver(this);
}

void ShadowReceiver::OnDestroy()
{
    if (const Ref<IShadowReceiverManager> manager = shadowReceiverManager(); manager && Application::isPlaying())
    {
        manager->RemoveReceiver(this);
    }
}

void ShadowReceiver::EnableShadow(const Ref<Material>& material)
{
    m_Enable = true;
    const Ref<IShadowReceiverManager> manager = shadowReceiverManager();
    for (const Ref<MeshRenderer>& renderer : m_MeshRendererArray)
    {
        // The list dates from Awake, and a renderer may have been destroyed since.
        if (!renderer)
        {
            continue;
        }
        renderer->setEnabled(true);
        if (manager)
        {
            renderer->sceneObject()->setLayer(manager->shadowReceiveLayer());
        }
        renderer->setSharedMaterial(material);
    }
}

void ShadowReceiver::DisableShadow()
{
    m_Enable = false;
    const Ref<IShadowReceiverManager> manager = shadowReceiverManager();
    for (const Ref<MeshRenderer>& renderer : m_MeshRendererArray)
    {
        if (!renderer)
        {
            continue;
        }
        renderer->setEnabled(false);
        if (manager)
        {
            renderer->sceneObject()->setLayer(manager->invisibleLayer());
        }
        // Drops the per-renderer property overrides; the material from EnableShadow stays
        // assigned.
        renderer->SetPropertyBlock(nullptr);
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport::SceneRender
