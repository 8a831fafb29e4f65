/*
 * Turns numbers into text or into the name of a sprite material. The string nodes look their
 * converter up by id in the service for their number type. The sprite node takes one of two paths:
 * without a converter id its rule group picks the material, otherwise the converter's text is the
 * name to apply.
 */
#include "GUI/Runtime/DataBinding/PmrDataBindingConverterNode.h"

#include "Core/Runtime/Expressions/PmrExpressionServiceLocator.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"

namespace Palomir
{

PMR_REFLECT(PmrDataBindingIntToStringConverterNode, PmrDataBindingNumberToStringConverterNode<int>)
{
}

PMR_REFLECT(PmrDataBindingLongToStringConverterNode, PmrDataBindingNumberToStringConverterNode<std::int64_t>)
{
}

PMR_REFLECT(PmrDataBindingFloatToStringConverterNode, PmrDataBindingNumberToStringConverterNode<float>)
{
}

PMR_REFLECT_ENUM(DataConvertRuleOpCode, Equals, InRange, AlwaysTrue, Expression);

PMR_REFLECT(DataConvertRule)
{
    PMR_FIELD(minValue);
    PMR_FIELD(maxValue);
    PMR_FIELD(opCode);
    PMR_FIELD(spriteMaterialName);
    PMR_FIELD(scriptExpression);
}

PMR_REFLECT(DataConvertRuleGroup)
{
    PMR_FIELD(m_Rules);
}

PMR_REFLECT(PmrDataBindingIntToSpriteMaterialConverterNode, PmrGraphBaseNode)
{
    PMR_FIELD(fromTypePort);
    PMR_FIELD(stringConverterId);
    PMR_FIELD(m_SpriteMaterial);
    PMR_FIELD(m_DataConvertRule);
    PMR_METHOD(EditRule);
}

// The lookup's answer is not examined; what it finds is left in m_StringConverter.
void PmrDataBindingIntToStringConverterNode::FindDataToStringConverter()
{
    PmrDataSourceServiceLocator::intDataToStringConverterService()->TryGetConverter(stringConverterId,
                                                                                    m_StringConverter);
}

void PmrDataBindingLongToStringConverterNode::FindDataToStringConverter()
{
    PmrDataSourceServiceLocator::longDataToStringConverterService()->TryGetConverter(stringConverterId,
                                                                                     m_StringConverter);
}

void PmrDataBindingFloatToStringConverterNode::FindDataToStringConverter()
{
    PmrDataSourceServiceLocator::floatDataToStringConverterService()->TryGetConverter(stringConverterId,
                                                                                      m_StringConverter);
}

// True means that the rule has applied a material and the search ends; false lets the group try
// the next rule.
bool DataConvertRule::TryApply(int value, const PmrSpriteMaterial& spriteMaterial,
                               const Ref<Graphic>& targetGraphic) const
{
    switch (opCode)
    {
    case DataConvertRuleOpCode::Expression:
    {
        const Func<std::string(int)> toName = PmrExpressionServiceLocator::GetScriptExpression_ii_ss(scriptExpression);
        // An expression that cannot be found counts as no match, so later rules still get their
        // turn.
        if (!toName)
        {
            return false;
        }
        // The name is computed from the value; spriteMaterialName is not used by this kind of
        // rule.
        spriteMaterial.Apply(toName(value), targetGraphic);
        return true;
    }
    case DataConvertRuleOpCode::InRange:
        // Both ends belong to the range: with 10 and 20, the values 10 and 20 match and 21 does
        // not.
        if (value < minValue || value > maxValue)
        {
            return false;
        }
        break;
    case DataConvertRuleOpCode::Equals:
        // Equality compares with minValue alone; maxValue is not read.
        if (value != minValue)
        {
            return false;
        }
        break;
    // AlwaysTrue lands here and matches any value, so rules listed after it are not reached.
    default:
        break;
    }
    spriteMaterial.Apply(spriteMaterialName, targetGraphic);
    return true;
}

// The first matching rule wins, so their order matters. With Equals 0, InRange 1 to 9 and
// AlwaysTrue, the value 5 fails the first, applies the second and never reaches the third. If none
// matches, the graphic is left as it was.
void DataConvertRuleGroup::ApplySpriteMaterial(int value, const Ref<PmrSpriteMaterial>& spriteMaterial,
                                               const Ref<Graphic>& targetGraphic) const
{
    if (m_Rules.empty())
    {
        // With no rules the number itself is handed to the material, which must not be null here.
        spriteMaterial->Apply(value, targetGraphic);
        return;
    }
    for (const DataConvertRule& rule : m_Rules)
    {
        if (rule.TryApply(value, *spriteMaterial, targetGraphic))
        {
            return;
        }
    }
}

void PmrDataBindingIntToSpriteMaterialConverterNode::ApplySpriteMaterial(int value,
                                                                         const Ref<PmrSpriteMaterial>& spriteMaterial,
                                                                         const Ref<Graphic>& targetGraphic)
{
    if (stringConverterId.empty())
    {
        m_DataConvertRule.ApplySpriteMaterial(value, spriteMaterial, targetGraphic);
        return;
    }
    // Looked up on first use and kept; while none is found, each call tries again.
    if (!m_StringConverter)
    {
        FindDataToStringConverter();
    }
    // Without a converter the plain number serves as the name, so 7 gives "7".
    const std::string name = m_StringConverter ? Ref(m_StringConverter)->ConvertToString(value) : ToText(value);
    m_SpriteMaterial->Apply(name, targetGraphic);
}

void PmrDataBindingIntToSpriteMaterialConverterNode::FindDataToStringConverter()
{
    PmrDataSourceServiceLocator::intDataToStringConverterService()->TryGetConverter(stringConverterId,
                                                                                    m_StringConverter);
}

} // namespace Palomir
