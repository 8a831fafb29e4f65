#include "Core/Runtime/Expressions/ConditionEvent.h"

namespace Palomir
{

PMR_REFLECT_ENUM(CompareOpCode, Always, Less, LEqual, Equal, Greater, GEqual);

bool SatisfiesOrder(CompareOpCode opCode, int order)
{
    switch (opCode)
    {
    case CompareOpCode::Less:
        return order < 0;
    case CompareOpCode::LEqual:
        return order <= 0;
    case CompareOpCode::Equal:
        return order == 0;
    case CompareOpCode::Greater:
        return order > 0;
    case CompareOpCode::GEqual:
        return order >= 0;
    default:
        return false;
    }
}

} // namespace Palomir
