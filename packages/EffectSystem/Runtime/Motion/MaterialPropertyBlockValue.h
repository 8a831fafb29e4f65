#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <vector>

namespace Engine
{
class Renderer;
class Texture;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// One named value that a property-block holder writes to a renderer. Its id is looked up from the name on first use.
class MaterialPropertyBlockValue : public virtual Object
{
    PMR_DESCRIBED;

public:
    int propertyID();
    virtual void ApplyTo(Renderer& renderer, MaterialPropertyBlock& block) = 0;

    std::string propertyName;

protected:
    int m_PropertyID = 0;
};

class MaterialPropertyBlockFloatValue : public MaterialPropertyBlockValue
{
    PMR_DESCRIBED;

public:
    void ApplyTo(Renderer& renderer, MaterialPropertyBlock& block) override;
    float propertyValue = 0.0f;
};

class MaterialPropertyBlockVectorValue : public MaterialPropertyBlockValue
{
    PMR_DESCRIBED;

public:
    void ApplyTo(Renderer& renderer, MaterialPropertyBlock& block) override;
    Vector4 propertyValue;
};

class MaterialPropertyBlockVectorArrayValue : public MaterialPropertyBlockValue
{
    PMR_DESCRIBED;

public:
    void ApplyTo(Renderer& renderer, MaterialPropertyBlock& block) override;
    std::vector<Vector4> propertyValue;
};

class MaterialPropertyBlockColorValue : public MaterialPropertyBlockValue
{
    PMR_DESCRIBED;

public:
    void ApplyTo(Renderer& renderer, MaterialPropertyBlock& block) override;
    Color propertyValue;
};

class MaterialPropertyBlockTextureValue : public MaterialPropertyBlockValue
{
    PMR_DESCRIBED;

public:
    void ApplyTo(Renderer& renderer, MaterialPropertyBlock& block) override;
    Ref<Texture> propertyValue;
};

class MaterialPropertyBlockIntValue : public MaterialPropertyBlockValue
{
    PMR_DESCRIBED;

public:
    void ApplyTo(Renderer& renderer, MaterialPropertyBlock& block) override;
    int propertyValue = 0;
};

/// A holder of property-block values that knows when they changed.
class IMaterialPropertyBlockIntValueList : public virtual Object
{
public:
    virtual bool dirty() const = 0;
    virtual void setDirty(bool dirty) = 0;
    virtual const std::vector<Ref<MaterialPropertyBlockValue>>& valueArray() const = 0;
};

/// Changes and applies the values of a holder.
class MaterialPropertyBlockValueUtils
{
public:
    /// The first value with that id takes the new value and the holder turns dirty; nothing changes without one. A
    /// value of another kind raises `CastError`.
    static void SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId, int value);
    static void SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId, float value);
    static void SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId, Color value);
    static void SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId, Vector4 value);
    static void SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId,
                                    const std::vector<Vector4>& value);
    static void SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId, const Ref<Texture>& value);

    /// Every value's `ApplyTo`, in order.
    static void ApplyTo(const IMaterialPropertyBlockIntValueList& list, Renderer& renderer,
                        MaterialPropertyBlock& block);
};

/// Writes a set of typed values to its renderer's property block when told to refresh after a change, so that the
/// renderer keeps sharing its material.
class MaterialPropertyValueModifier : public Behaviour, public IMaterialPropertyBlockIntValueList
{
    PMR_DESCRIBED;

public:
    bool dirty() const override { return m_MaterialPropertyBlockDirty; }
    void setDirty(bool dirty) override { m_MaterialPropertyBlockDirty = dirty; }
    const std::vector<Ref<MaterialPropertyBlockValue>>& valueArray() const override
    {
        return m_MaterialPropertyBlockValueArray;
    }

    /// Nothing without values or changes; otherwise the renderer's block gets every value.
    void Refresh();

protected:
    void Start() override;

private:
    Ref<MaterialPropertyBlock> m_MaterialProperty;
    Ref<Renderer> m_Render;
    std::vector<Ref<MaterialPropertyBlockValue>> m_MaterialPropertyBlockValueArray;
    bool m_MaterialPropertyBlockDirty = false;
};

/// Writes one animated float to its renderer's property block every frame. The block holds only this value.
class MaterialPropertyModifier : public Behaviour
{
    PMR_DESCRIBED;

public:
    float propertyValue() const { return m_PropertyValue; }
    void setPropertyValue(float value) { m_PropertyValue = value; }

protected:
    void Update() override;

private:
    Ref<MaterialPropertyBlock> m_MaterialProperty;
    std::string m_PropertyName;
    float m_PropertyValue = 0.0f;
    int m_PropertyID = 0;
    Ref<Renderer> m_Render;
};

} // namespace Palomir::EffectSystem
