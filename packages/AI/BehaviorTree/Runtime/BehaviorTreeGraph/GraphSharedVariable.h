/*
 * Holds a graph variable as a type tag beside a separate field for each type on the menu. Changing
 * dataType converts nothing: it only changes which field GetValue returns, and the other fields
 * keep what they had. The Is tests compare that same tag, so at most one of them is true at a
 * time. A new type needs a field, a menu entry, a test and a case in GetValue.
 */
#pragma once

#include "Base/Reflection/Value.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Maths/Vector4.h"
#include "FileSystem/Runtime/VirtualData/PmrDataType.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Palomir::AI::BehaviorTree
{

/// One variable of a tree graph, with the value that it starts from. Only the field that `dataType` selects counts.
struct GraphSharedVariable
{
    struct TypeChoice
    {
        // Only a view, so the text must outlive it; the menu below uses string literals, which do.
        std::string_view label;
        PmrDataType dataType;
    };

    /// The editor's menu of types.
    static constexpr std::array TypeValueDropdown{
        TypeChoice{"int", PmrDataType::TypeInt32},
        TypeChoice{"bool", PmrDataType::TypeBool},
        TypeChoice{"float", PmrDataType::TypeFloat},
        TypeChoice{"string", PmrDataType::TypeString},
        TypeChoice{"vector3", PmrDataType::TypeVector3},
        TypeChoice{"vector4", PmrDataType::TypeVector4},
        TypeChoice{"int64", PmrDataType::TypeLong},
        TypeChoice{"Color", PmrDataType::Internal_TypeColor},
        TypeChoice{"AnimationCurve", PmrDataType::TypeAnimationCurve},
        TypeChoice{"int []", PmrDataType::TypeIntArray},
    };

    std::string variableName;
    // The default goes with colorValue, so an untouched variable gives a colour of four zeros.
    PmrDataType dataType = PmrDataType::Internal_TypeColor;

    int intValue = 0;
    bool boolValue = false;
    float floatValue = 0.0f;
    std::int64_t longValue = 0;
    Vector3 vector3Value;
    Vector4 vector4Value;
    Color colorValue{0.0f, 0.0f, 0.0f, 0.0f};
    std::string stringValue;
    // Can be empty even while IsAnimationCurve is true, so check it before use.
    std::optional<AnimationCurve> animationCurveValue;
    std::vector<int> intArrayValue;

    bool IsInt() const { return dataType == PmrDataType::TypeInt32; }
    bool IsBool() const { return dataType == PmrDataType::TypeBool; }
    bool IsFloat() const { return dataType == PmrDataType::TypeFloat; }
    bool IsLong() const { return dataType == PmrDataType::TypeLong; }
    bool IsVector3() const { return dataType == PmrDataType::TypeVector3; }
    bool IsVector4() const { return dataType == PmrDataType::TypeVector4; }
    bool IsColor() const { return dataType == PmrDataType::Internal_TypeColor; }
    bool IsString() const { return dataType == PmrDataType::TypeString; }
    bool IsAnimationCurve() const { return dataType == PmrDataType::TypeAnimationCurve; }
    bool IsIntArrayValue() const { return dataType == PmrDataType::TypeIntArray; }

    /// The selected field; nothing for a type that is not on the menu.
    Value GetValue() const;
};

} // namespace Palomir::AI::BehaviorTree
