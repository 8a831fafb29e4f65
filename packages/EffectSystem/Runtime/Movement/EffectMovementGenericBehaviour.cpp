/*
 * Hosts a pooled movement module and forwards the component's events to it. TakeModule gets a
 * module from the pool by type, sets it up and makes it active; DisableGameComponent and OnDestroy
 * reset it and hand it back through ReleaseModule. Without an active module the forwarded events
 * do nothing. The forwarding methods hold their own reference, because the module's work may end
 * the effect and clear m_ActiveModule.
 */
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Pools/TypeObjectPoolDictionary.h"
#include "EffectSystem/Runtime/Manager/EffectObject.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EffectMovementGenericBehaviour, EffectMovementAbstract)
{
}

Ref<IEffectMovementBehaviourModule> EffectMovementGenericBehaviour::TakeModule(const Type& type)
{
    const Ref<IEffectMovementBehaviourModule> module =
        TypeObjectPoolDictionary::Instance()->Get(type).Cast<IEffectMovementBehaviourModule>();
    // Handed over before EnableModule, so that an override can already use all of it. The module
    // keeps its own references: setting another clock or entity on the component alone does not
    // change them.
    module->setTransform(transform());
    module->setLocalTime(m_LocalTime);
    module->setOwner(Ref<EffectMovementGenericBehaviour>(this));
    module->setEntityPtr(m_EntityPtr);
    module->EnableModule();
    m_ActiveModule = module;
    return module;
}

void EffectMovementGenericBehaviour::ReleaseModule()
{
    // The member is emptied before the pool is called, so a nested or second release finds nothing
    // and the module is recycled once.
    if (const Ref<IEffectMovementBehaviourModule> module = std::exchange(m_ActiveModule, nullptr))
    {
        TypeObjectPoolDictionary::Instance()->Recycle(module);
    }
}

void EffectMovementGenericBehaviour::DisableGameComponent()
{
    if (const Ref<IEffectMovementBehaviourModule> module = m_ActiveModule)
    {
        module->DisableModule();
        // DisableModule may itself have led to a release or to another module becoming active;
        // only the module disabled here may be given back.
        if (m_ActiveModule == module)
        {
            ReleaseModule();
        }
    }
    // Runs last, so that the component's callbacks are still set while the module is being
    // disabled.
    EffectMovementAbstract::DisableGameComponent();
}

void EffectMovementGenericBehaviour::OnAssetLoaded()
{
    if (const Ref<IEffectMovementBehaviourModule> module = m_ActiveModule)
    {
        module->OnAssetLoaded();
    }
}

bool EffectMovementGenericBehaviour::hasRendererObject() const
{
    const Ref<EffectObject> effect = m_Owner;
    // A component without an owner effect counts as having no renderer object.
    return effect && effect->hasRendererObject();
}

void EffectMovementGenericBehaviour::OnEnable()
{
    if (const Ref<IEffectMovementBehaviourModule> module = m_ActiveModule)
    {
        module->OnEnable();
    }
}

void EffectMovementGenericBehaviour::OnDisable()
{
    if (const Ref<IEffectMovementBehaviourModule> module = m_ActiveModule)
    {
        module->OnDisable();
    }
}

void EffectMovementGenericBehaviour::OnDestroy()
{
    if (const Ref<IEffectMovementBehaviourModule> module = m_ActiveModule)
    {
        module->OnDestroy();
        // Reset as after a detach: the pool hands it to the next effect, which must not inherit this use.
        module->DisableModule();
        if (m_ActiveModule == module)
        {
            ReleaseModule();
        }
    }
}

void EffectMovementGenericBehaviour::Update()
{
    // The module is held over the call: its collision may stop the effect, which gives it back to its pool.
    if (const Ref<IEffectMovementBehaviourModule> module = m_ActiveModule)
    {
        module->OnUpdate(m_LocalTime->time(), m_LocalTime->deltaTime());
    }
}

void EffectMovementGenericBehaviour::LateUpdate()
{
    if (const Ref<IEffectMovementBehaviourModule> module = m_ActiveModule)
    {
        // The attach and trace modules take their step here, not in Update.
        module->OnLateUpdate(m_LocalTime->time(), m_LocalTime->deltaTime());
    }
}

void EffectMovementGenericBehaviour::OnDrawGizmosSelected()
{
    if (const Ref<IEffectMovementBehaviourModule> module = m_ActiveModule)
    {
        module->OnDrawGizmosSelected();
    }
}

} // namespace Palomir::EffectSystem
