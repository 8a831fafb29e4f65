/*
 * Describes a graph variable for reflection and turns its selected field into a Value. All the
 * value fields are described, not just the one that dataType selects.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/GraphSharedVariable.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(GraphSharedVariable)
{
    PMR_FIELD(variableName);
    PMR_FIELD(dataType);
    PMR_FIELD(intValue);
    PMR_FIELD(boolValue);
    PMR_FIELD(floatValue);
    PMR_FIELD(longValue);
    PMR_FIELD(vector3Value);
    PMR_FIELD(vector4Value);
    PMR_FIELD(colorValue);
    PMR_FIELD(stringValue);
    PMR_FIELD(animationCurveValue);
    PMR_FIELD(intArrayValue);
}

// With dataType TypeFloat, floatValue 1.5 and intValue 7, the result holds 1.5 and the 7 is
// ignored.
Value GraphSharedVariable::GetValue() const
{
    switch (dataType)
    {
    case PmrDataType::TypeInt32:
        return intValue;
    case PmrDataType::TypeBool:
        return boolValue;
    case PmrDataType::TypeFloat:
        return floatValue;
    case PmrDataType::TypeLong:
        return longValue;
    case PmrDataType::TypeVector3:
        return Value::From(vector3Value);
    case PmrDataType::TypeVector4:
        return Value::From(vector4Value);
    case PmrDataType::Internal_TypeColor:
        return Value::From(colorValue);
    case PmrDataType::TypeString:
        return stringValue;
    case PmrDataType::TypeAnimationCurve:
        // The curve is optional and must not be dereferenced when absent; the result is then the
        // same empty Value as for an unlisted type.
        return animationCurveValue ? Value::From(*animationCurveValue) : Value();
    case PmrDataType::TypeIntArray:
        return Value::From(intArrayValue);
    default:
        return {};
    }
}

} // namespace Palomir::AI::BehaviorTree
