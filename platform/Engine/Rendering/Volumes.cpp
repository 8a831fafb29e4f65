/*
 * Blends the settings of enabled volumes into one shared stack. Update takes a snapshot of the
 * volumes by rising priority, then recomputes the component types the stack already knows; Find
 * adds a type on its first request and blends it at once from the latest snapshot. Parameters are
 * paired by index, so components of one type must register theirs in the same order.
 */
#include "Engine/Rendering/Volumes.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

PMR_REFLECT(BoolParameter)
{
    PMR_FIELD(overrideState);
    PMR_FIELD(value);
}

PMR_REFLECT(ClampedFloatParameter)
{
    PMR_FIELD(overrideState);
    PMR_FIELD(value);
}

PMR_REFLECT(ClampedIntParameter)
{
    PMR_FIELD(overrideState);
    PMR_FIELD(value);
}

PMR_REFLECT(VolumeComponent)
{
    PMR_FIELD(active);
}

PMR_REFLECT(VolumeProfile, SettingsAsset)
{
    PMR_FIELD(components);
}

PMR_REFLECT(Volume, Behaviour)
{
    PMR_FIELD(isGlobal);
    PMR_FIELD(priority);
    PMR_FIELD(weight);
    PMR_FIELD(sharedProfile);
}

namespace
{

struct VolumeState
{
    std::vector<Ref<Volume>> volumes; ///< Enabled, in the order they were.
    // The snapshot from the last Update; enabling or disabling a volume shows up here only at the
    // next one.
    std::vector<Ref<Volume>> sorted;
    VolumeStack stack;
};

VolumeState& GetState()
{
    return Immortal<VolumeState>();
}

} // namespace

void BoolParameter::SetValue(const VolumeParameter& other)
{
    value = static_cast<const BoolParameter&>(other).value;
}

void BoolParameter::Interp(const VolumeParameter& other, float weight)
{
    // A bool cannot be mixed, so a weight of 0.01 already takes the whole value, and zero leaves
    // it alone.
    if (weight > 0.0f)
    {
        SetValue(other);
    }
}

void ClampedFloatParameter::SetValue(const VolumeParameter& other)
{
    // Clamps to this parameter's own range, not that of the other. The cast needs both to be of
    // the same type, which Blend ensures by matching component types.
    value = std::clamp(static_cast<const ClampedFloatParameter&>(other).value, min, max);
}

void ClampedFloatParameter::Interp(const VolumeParameter& other, float weight)
{
    const float target = std::clamp(static_cast<const ClampedFloatParameter&>(other).value, min, max);
    value = std::clamp(value + (target - value) * weight, min, max);
}

void ClampedIntParameter::SetValue(const VolumeParameter& other)
{
    value = std::clamp(static_cast<const ClampedIntParameter&>(other).value, min, max);
}

void ClampedIntParameter::Interp(const VolumeParameter& other, float weight)
{
    const int target = std::clamp(static_cast<const ClampedIntParameter&>(other).value, min, max);
    const float blended = static_cast<float>(value) + static_cast<float>(target - value) * weight;
    // Rounding happens after each volume: from 2 towards 5 at weight 0.25 gives 2.75, hence 3,
    // while from 2 towards 3 gives 2.25 and stays 2.
    value = std::clamp(Maths::RoundToInt(blended), min, max);
}

void VolumeComponent::Register(std::initializer_list<VolumeParameter*> parameters)
{
    m_Parameters.insert(m_Parameters.end(), parameters.begin(), parameters.end());
}

void Volume::OnEnable()
{
    GetState().volumes.emplace_back(this);
}

void Volume::OnDisable()
{
    std::erase(GetState().volumes, Ref<Volume>(this));
}

Ref<VolumeComponent> VolumeStack::Find(const std::type_info& type, Ref<VolumeComponent> (*make)())
{
    for (const Entry& entry : m_Entries)
    {
        if (*entry.type == type)
        {
            return entry.blended;
        }
    }
    // Of the two instances one receives the blend, and the other stays untouched as the source of
    // defaults.
    Entry& entry = m_Entries.emplace_back(Entry{&type, make(), make()});
    Blend(entry);
    return entry.blended;
}

void VolumeStack::Update(const Camera& /*camera*/)
{
    VolumeState& state = GetState();
    // The comparison below dereferences both sides, so nulls must go first.
    std::erase(state.volumes, nullptr);
    state.sorted = state.volumes;
    // Later volumes blend over earlier ones, so the highest priority has the last word. Equal
    // priorities keep the order of enabling.
    StableSort(state.sorted, [](const Ref<Volume>& a, const Ref<Volume>& b) { return a->priority < b->priority; });
    for (Entry& entry : m_Entries)
    {
        Blend(entry);
    }
}

void VolumeStack::Blend(Entry& entry)
{
    const std::vector<VolumeParameter*>& blended = entry.blended->parameters();
    const std::vector<VolumeParameter*>& defaults = entry.defaults->parameters();
    for (std::size_t index = 0; index < blended.size(); ++index)
    {
        // Without this reset each update would blend on top of the previous result.
        blended[index]->SetValue(*defaults[index]);
    }
    for (const Ref<Volume>& volume : GetState().sorted)
    {
        if (!volume || !volume->isGlobal || !volume->sharedProfile)
        {
            continue;
        }
        const float weight = std::clamp(volume->weight, 0.0f, 1.0f);
        for (const Ref<VolumeComponent>& component : volume->sharedProfile->components)
        {
            const VolumeComponent* raw = component.Get();
            // The type must match exactly; a component of a derived type is passed over.
            if (raw == nullptr || typeid(*raw) != *entry.type || !raw->active)
            {
                continue;
            }
            const std::vector<VolumeParameter*>& overrides = raw->parameters();
            for (std::size_t index = 0; index < blended.size() && index < overrides.size(); ++index)
            {
                if (overrides[index]->overrideState)
                {
                    // For a float that starts at 0, a volume with value 10 and weight 0.5 gives 5,
                    // then one with value 2 and weight 1 gives 2.
                    blended[index]->Interp(*overrides[index], weight);
                }
            }
        }
    }
}

VolumeStack& VolumeManager::stack()
{
    return GetState().stack;
}

void VolumeManager::Update(const Camera& camera)
{
    stack().Update(camera);
}

} // namespace Engine
