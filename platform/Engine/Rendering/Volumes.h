#pragma once

#include "Engine/Objects/Asset.h"
#include "Engine/Scenes/Behaviour.h"

#include <typeinfo>
#include <vector>

namespace Engine
{

class Camera;

/// One setting of a volume component. A volume changes the stack's value only where it overrides it.
class VolumeParameter
{
public:
    VolumeParameter() = default;
    VolumeParameter(const VolumeParameter&) = default;
    VolumeParameter& operator=(const VolumeParameter&) = default;
    virtual ~VolumeParameter() = default;

    /// Takes the other's value.
    virtual void SetValue(const VolumeParameter& other) = 0;
    /// Moves the value towards the other's by the weight (0..1).
    virtual void Interp(const VolumeParameter& other, float weight) = 0;

    bool overrideState = false;
};

/// A switch; any weight above 0 takes the volume's.
class BoolParameter final : public VolumeParameter
{
public:
    explicit BoolParameter(bool value = false) : value(value) {}

    void SetValue(const VolumeParameter& other) override;
    void Interp(const VolumeParameter& other, float weight) override;

    bool value = false;
};

/// A number kept within its range, which the code gives: a stored value outside it is clamped when blended.
class ClampedFloatParameter final : public VolumeParameter
{
public:
    ClampedFloatParameter(float value, float min, float max) : value(value), min(min), max(max) {}

    void SetValue(const VolumeParameter& other) override;
    void Interp(const VolumeParameter& other, float weight) override;

    float value = 0.0f;
    float min = 0.0f;
    float max = 1.0f;
};

/// A whole number kept within its range; blends round to the nearest.
class ClampedIntParameter final : public VolumeParameter
{
public:
    ClampedIntParameter(int value, int min, int max) : value(value), min(min), max(max) {}

    void SetValue(const VolumeParameter& other) override;
    void Interp(const VolumeParameter& other, float weight) override;

    int value = 0;
    int min = 0;
    int max = 1;
};

/// A set of settings that volumes override and the stack blends. A subclass registers its parameters, in a fixed
/// order, when it is made.
class VolumeComponent : public virtual Object
{
    PMR_DESCRIBED;

public:
    virtual bool IsActive() const { return true; }
    virtual bool IsTileCompatible() const { return false; }

    const std::vector<VolumeParameter*>& parameters() const { return m_Parameters; }

    bool active = true;

protected:
    void Register(std::initializer_list<VolumeParameter*> parameters);

private:
    std::vector<VolumeParameter*> m_Parameters;
};

/// The components that a volume carries.
class VolumeProfile : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// The first component of the class, or empty.
    template <class T>
    Ref<T> TryGet() const
    {
        for (const Ref<VolumeComponent>& component : components)
        {
            if (Ref<T> found = component.As<T>())
            {
                return found;
            }
        }
        return nullptr;
    }

    std::vector<Ref<VolumeComponent>> components;
};

/// A global volume: while it is enabled, its profile's overrides reach every camera's stack, by ascending priority,
/// each by its weight.
class Volume : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool isGlobal = true; ///< Only global volumes take part.
    float priority = 0.0f;
    float weight = 1.0f; ///< 0..1.
    Ref<VolumeProfile> sharedProfile;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The blended settings for one camera: each component class starts at its defaults, then takes the volumes'
/// overrides. A class asked for first is added and blended from then on.
class VolumeStack
{
public:
    /// Never empty.
    template <class T>
    Ref<T> GetComponent()
    {
        return Find(typeid(T), [] { return Ref<VolumeComponent>(New<T>()); }).template Cast<T>();
    }

    /// Blends the enabled global volumes into the stack.
    void Update(const Camera& camera);

private:
    struct Entry
    {
        const std::type_info* type;
        Ref<VolumeComponent> defaults;
        Ref<VolumeComponent> blended;
    };

    Ref<VolumeComponent> Find(const std::type_info& type, Ref<VolumeComponent> (*make)());
    void Blend(Entry& entry);

    std::vector<Entry> m_Entries;
};

/// The stack that the pipeline updates for the camera whose turn it is, before its renderer's pass collection.
class VolumeManager
{
public:
    static VolumeStack& stack();
    static void Update(const Camera& camera);
};

} // namespace Engine
