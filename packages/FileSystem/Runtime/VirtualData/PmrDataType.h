/*
 * Defines the one-byte tag that precedes a self-describing value, and the lookup from stored kinds
 * to C++ types. PmrVirtualDataFileUtils writes and reads the tag as its raw number, and
 * PmrVirtualDataFile::ReadValue switches on it to decide how to read what follows. The numbers are
 * therefore part of the file format: renumbering one would make existing files read as another
 * kind.
 */
#pragma once

#include "Base/Objects/Object.h"

#include <cstdint>

namespace Palomir
{

/// The tag in front of a self-describing value. Only the named kinds from `TypeInt32` on are stored.
enum class PmrDataType : std::uint8_t
{
    // ReadValue has no case for 0 to 10, so a stream with one of these tags is logged and gives
    // the integer 0.
    Internal_TypeColor = 0,
    Internal_Type_0 = 1,
    Internal_Type_1 = 2,
    Internal_Type_2 = 3,
    Internal_Type_3 = 4,
    Internal_Type_4 = 5,
    Internal_Type_5 = 6,
    Internal_Type_6 = 7,
    Internal_Type_7 = 8,
    Internal_Type_8 = 9,
    Internal_Type_9 = 10,
    TypeInt32 = 11,
    TypeBool = 12,
    TypeFloat = 13,
    TypeLong = 14,
    TypeVector3 = 15,
    TypeVector4 = 16,
    TypeObject = 17,
    // The data is a count of arrays, then each array with its own count, so one array of two
    // integers is stored as 1, 2 and the two numbers.
    TypeIntArray = 18,
    TypeFloatArray = 19,
    TypeString = 20,
    TypeSceneObject = 21,
    TypeAnimationCurve = 22,
    // The numbers 23 to 52 have names but no case in ReadValue.
    TypePlaceHolder_0 = 23,
    TypePlaceHolder_1 = 24,
    TypePlaceHolder_2 = 25,
    TypePlaceHolder_3 = 26,
    TypePlaceHolder_4 = 27,
    TypePlaceHolder_5 = 28,
    TypePlaceHolder_6 = 29,
    TypePlaceHolder_7 = 30,
    TypePlaceHolder_8 = 31,
    TypePlaceHolder_9 = 32,
    TypePlaceHolder_10 = 33,
    TypePlaceHolder_11 = 34,
    TypePlaceHolder_12 = 35,
    TypePlaceHolder_13 = 36,
    TypePlaceHolder_14 = 37,
    TypePlaceHolder_15 = 38,
    TypePlaceHolder_16 = 39,
    TypePlaceHolder_17 = 40,
    TypePlaceHolder_18 = 41,
    TypePlaceHolder_19 = 42,
    TypePlaceHolder_20 = 43,
    TypePlaceHolder_21 = 44,
    TypePlaceHolder_22 = 45,
    TypePlaceHolder_23 = 46,
    TypePlaceHolder_24 = 47,
    TypePlaceHolder_25 = 48,
    TypePlaceHolder_26 = 49,
    TypePlaceHolder_27 = 50,
    TypePlaceHolder_28 = 51,
    TypePlaceHolder_29 = 52,
};

/// The types of the stored kinds, for tools.
class PmrFileSystemDefines
{
public:
    static const Type& TypeInt32();
    static const Type& TypeBool();
    static const Type& TypeFloat();
    static const Type& TypeLong();
    static const Type& TypeVector3();
    static const Type& TypeVector4();
    static const Type& TypeInt32List();
    static const Type& TypeFloatList();
    static const Type& TypeString();
    static const Type& TypeSceneObject();
    static const Type& TypeAnimationCurve();
};

} // namespace Palomir
