/*
 * Carries typed shader values from components to a renderer through property blocks. Each value
 * object writes itself under an id found from its name, and a holder keeps a list of them with a
 * dirty flag. `SetMaterialProperty` changes one value and marks the holder; nothing reaches the
 * renderer until `Refresh` runs, which reads the renderer's block, applies the list and writes the
 * block back. `MaterialPropertyModifier` takes a shorter path: it has a single float and writes it
 * on each update without a dirty check.
 */
#include "EffectSystem/Runtime/Motion/MaterialPropertyBlockValue.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"

namespace Palomir::EffectSystem
{

// The cached id is left out, since `propertyID` finds it again from the name.
PMR_REFLECT(MaterialPropertyBlockValue)
{
    PMR_FIELD(propertyName);
}

PMR_REFLECT(MaterialPropertyBlockFloatValue, MaterialPropertyBlockValue)
{
    PMR_FIELD(propertyValue);
}

PMR_REFLECT(MaterialPropertyBlockVectorValue, MaterialPropertyBlockValue)
{
    PMR_FIELD(propertyValue);
}

PMR_REFLECT(MaterialPropertyBlockVectorArrayValue, MaterialPropertyBlockValue)
{
    PMR_FIELD(propertyValue);
}

PMR_REFLECT(MaterialPropertyBlockColorValue, MaterialPropertyBlockValue)
{
    PMR_FIELD(propertyValue);
}

PMR_REFLECT(MaterialPropertyBlockTextureValue, MaterialPropertyBlockValue)
{
    PMR_FIELD(propertyValue);
}

PMR_REFLECT(MaterialPropertyBlockIntValue, MaterialPropertyBlockValue)
{
    PMR_FIELD(propertyValue);
}

// The dirty flag is not among the fields, so a new component starts unchanged and `Refresh` writes
// nothing until `setDirty(true)` or a successful `SetMaterialProperty`.
PMR_REFLECT(MaterialPropertyValueModifier, Behaviour)
{
    PMR_FIELD(m_Render);
    PMR_FIELD(m_MaterialPropertyBlockValueArray);
}

PMR_REFLECT(MaterialPropertyModifier, Behaviour)
{
    PMR_FIELD(m_PropertyName);
    PMR_FIELD(m_PropertyValue);
    PMR_FIELD(m_Render);
}

// An id of 0 means not looked up yet. Once the id is found, a change of `propertyName` no longer
// affects it.
int MaterialPropertyBlockValue::propertyID()
{
    if (m_PropertyID == 0)
    {
        m_PropertyID = Shader::PropertyToID(propertyName);
    }
    return m_PropertyID;
}

// The overrides differ only in the setter they call, which must match the type of `propertyValue`.
// They fill the block and leave handing it to the renderer to the caller.
void MaterialPropertyBlockFloatValue::ApplyTo(Renderer& /*renderer*/, MaterialPropertyBlock& block)
{
    block.SetFloat(propertyID(), propertyValue);
}

void MaterialPropertyBlockVectorValue::ApplyTo(Renderer& /*renderer*/, MaterialPropertyBlock& block)
{
    block.SetVector(propertyID(), propertyValue);
}

void MaterialPropertyBlockVectorArrayValue::ApplyTo(Renderer& /*renderer*/, MaterialPropertyBlock& block)
{
    block.SetVectorArray(propertyID(), propertyValue);
}

void MaterialPropertyBlockColorValue::ApplyTo(Renderer& /*renderer*/, MaterialPropertyBlock& block)
{
    block.SetColor(propertyID(), propertyValue);
}

void MaterialPropertyBlockTextureValue::ApplyTo(Renderer& /*renderer*/, MaterialPropertyBlock& block)
{
    block.SetTexture(propertyID(), propertyValue);
}

void MaterialPropertyBlockIntValue::ApplyTo(Renderer& /*renderer*/, MaterialPropertyBlock& block)
{
    block.SetInt(propertyID(), propertyValue);
}

namespace
{

// `Kind` is the value class expected under the id, and `Value` must be assignable to its
// `propertyValue`. Null entries are passed over.
template <class Kind, class Value>
void SetFirst(IMaterialPropertyBlockIntValueList& list, int propId, const Value& value)
{
    const std::vector<Ref<MaterialPropertyBlockValue>>& values = list.valueArray();
    for (const Ref<MaterialPropertyBlockValue>& entry : values)
    {
        if (entry && entry->propertyID() == propId)
        {
            // The cast comes before any change, so when it raises, both the value and the dirty
            // flag are as they were.
            entry.Cast<Kind>()->propertyValue = value;
            list.setDirty(true);
            return;
        }
    }
}

} // namespace

// The overload picks the kind by argument type: passing 1 expects an int value under the id, and
// passing 1.0f expects a float value. A plain 1 for a float property therefore ends in the cast
// error.
void MaterialPropertyBlockValueUtils::SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId,
                                                          int value)
{
    SetFirst<MaterialPropertyBlockIntValue>(list, propId, value);
}

void MaterialPropertyBlockValueUtils::SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId,
                                                          float value)
{
    SetFirst<MaterialPropertyBlockFloatValue>(list, propId, value);
}

void MaterialPropertyBlockValueUtils::SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId,
                                                          Color value)
{
    SetFirst<MaterialPropertyBlockColorValue>(list, propId, value);
}

void MaterialPropertyBlockValueUtils::SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId,
                                                          Vector4 value)
{
    SetFirst<MaterialPropertyBlockVectorValue>(list, propId, value);
}

void MaterialPropertyBlockValueUtils::SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId,
                                                          const std::vector<Vector4>& value)
{
    SetFirst<MaterialPropertyBlockVectorArrayValue>(list, propId, value);
}

void MaterialPropertyBlockValueUtils::SetMaterialProperty(IMaterialPropertyBlockIntValueList& list, int propId,
                                                          const Ref<Texture>& value)
{
    SetFirst<MaterialPropertyBlockTextureValue>(list, propId, value);
}

// Null entries are skipped. If two values share an id, the later one in the list is written last
// and stands.
void MaterialPropertyBlockValueUtils::ApplyTo(const IMaterialPropertyBlockIntValueList& list, Renderer& renderer,
                                              MaterialPropertyBlock& block)
{
    const std::vector<Ref<MaterialPropertyBlockValue>>& values = list.valueArray();
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (const Ref<MaterialPropertyBlockValue> value = values[i])
        {
            value->ApplyTo(renderer, block);
        }
    }
}

void MaterialPropertyValueModifier::Start()
{
    if (!m_Render)
    {
        m_Render = GetComponent<Renderer>();
    }
    m_MaterialProperty = New<MaterialPropertyBlock>();
}

// The dirty flag is cleared only past the first check. A change made while the renderer is missing
// therefore stays pending, and is written by the first call that finds one.
void MaterialPropertyValueModifier::Refresh()
{
    if (m_MaterialPropertyBlockValueArray.empty() || !m_MaterialPropertyBlockDirty || !m_Render)
    {
        return;
    }
    // `Refresh` is public and may be called before `Start` has made the block.
    if (!m_MaterialProperty)
    {
        m_MaterialProperty = New<MaterialPropertyBlock>();
    }
    m_MaterialPropertyBlockDirty = false;
    // The block is filled from the renderer first, so properties that others have set there
    // survive the write.
    m_Render->GetPropertyBlock(m_MaterialProperty);
    MaterialPropertyBlockValueUtils::ApplyTo(*this, *m_Render, *m_MaterialProperty);
    m_Render->SetPropertyBlock(m_MaterialProperty);
}

void MaterialPropertyModifier::Update()
{
    if (!m_MaterialProperty)
    {
        m_MaterialProperty = New<MaterialPropertyBlock>();
    }
    // An empty name stops the writes. It also clears the id, which is what makes the next name get
    // looked up; going straight from one name to another keeps the old id.
    if (m_PropertyName.empty())
    {
        m_PropertyID = 0;
    }
    else if (m_PropertyID == 0)
    {
        m_PropertyID = Shader::PropertyToID(m_PropertyName);
        // The renderer is sought only along with the id, so the component is not searched on every
        // update.
        if (!m_Render)
        {
            m_Render = GetComponent<Renderer>();
        }
    }
    if (m_PropertyID == 0 || !m_Render)
    {
        return;
    }
    // Unlike `Refresh`, this does not read the renderer's block first.
    m_MaterialProperty->SetFloat(m_PropertyID, m_PropertyValue);
    m_Render->SetPropertyBlock(m_MaterialProperty);
}

} // namespace Palomir::EffectSystem
