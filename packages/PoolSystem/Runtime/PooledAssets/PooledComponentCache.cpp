/*
 * Switches a pooled object's animators, behaviours and particle systems on and off through lists
 * of references gathered beforehand. The lists come either from the editor step, which also sets a
 * reflected flag, or from a borrowed list filled at creation. The flag decides who owns the
 * animator list, so creation and destruction must see the same value for the list to go back to
 * its pool.
 */
#include "PoolSystem/Runtime/PooledAssets/PooledComponentCache.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Animator/AnimatorUtils.h"
#include "Core/Runtime/Pools/TempList.h"
#include "Core/Runtime/SceneObjects/ValidatorUtils.h"

namespace Palomir
{

PMR_REFLECT(PooledComponentCache)
{
    PMR_FIELD(m_IsCachedFromEditor);
    PMR_FIELD(m_UpdatingBehaviour);
    PMR_FIELD(m_UpdatingParticleSystem);
    PMR_FIELD(m_UpdatingAnimators);
}

namespace
{

template <class T, class Visit>
void ForEachLive(const std::vector<Ref<T>>& components, const Visit& visit)
{
    // Counting by index and copying each reference keeps the loop valid even if a callback started
    // by the visit changes the list.
    for (std::size_t index = 0; index < components.size(); ++index)
    {
        if (const Ref<T> component = components[index])
        {
            visit(component);
        }
    }
}

} // namespace

void PooledComponentCache::OnInitializeEditorOnly(const Ref<Behaviour>& behaviour)
{
    AddBehaviourScript(*behaviour);
    AddParticleSystem(*behaviour);
    AddAnimator(*behaviour);
    m_IsCachedFromEditor = true;
}

void PooledComponentCache::OnCreate(const Ref<Component>& component)
{
    if (!m_IsCachedFromEditor)
    {
        // Borrowed from the shared list pool, so `OnDestroy` has to return it.
        m_UpdatingAnimators = ListPool<Ref<Animator>>::Get();
        AddAnimator(*component);
    }
}

void PooledComponentCache::OnDestroy()
{
    if (!m_IsCachedFromEditor)
    {
        // The exchange leaves the member empty, so a later `SetEnable` finds no animators instead
        // of using a list that was given back.
        ListPool<Ref<Animator>>::Release(std::exchange(m_UpdatingAnimators, {}));
    }
}

void PooledComponentCache::SetEnable(bool flag) const
{
    ForEachLive(m_UpdatingAnimators, [flag](const Ref<Animator>& animator) {
        animator->setEnabled(flag);
        if (flag)
        {
            AnimatorUtils::ResetAnimatorParameters(animator);
        }
    });
    ForEachLive(m_UpdatingBehaviour, [flag](const Ref<Behaviour>& behaviour) { behaviour->setEnabled(flag); });
    ForEachLive(m_UpdatingParticleSystem,
                [flag](const Ref<ParticleSystem>& particles) { flag ? particles->Play() : particles->Stop(); });
}

void PooledComponentCache::AddBehaviourScript(const Component& root)
{
    root.GetComponentsInChildren(true, m_UpdatingBehaviour);
    // Keeps only the behaviours that have an update method, as the others cost nothing per frame
    // and stay enabled while pooled.
    std::erase_if(m_UpdatingBehaviour, std::not_fn(&ValidatorUtils::HasUpdateMethod));
}

void PooledComponentCache::AddParticleSystem(const Component& root)
{
    root.GetComponentsInChildren(true, m_UpdatingParticleSystem);
}

void PooledComponentCache::AddAnimator(const Component& root)
{
    root.GetComponentsInChildren(true, m_UpdatingAnimators);
}

} // namespace Palomir
