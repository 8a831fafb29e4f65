/*
 * Gives the PmrDataType values their names for reflection and maps the stored kinds to C++ types.
 * Each function returns the type descriptor of one kind and keeps no state of its own. TypeObject
 * has a tag but no function here, and PmrVirtualDataFile::ReadValue has no case for it either.
 */
#include "FileSystem/Runtime/VirtualData/PmrDataType.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir
{

// The list names all 53 enumerators in the order of their values, so one that is added to the enum
// belongs here too.
PMR_REFLECT_ENUM(PmrDataType, Internal_TypeColor, Internal_Type_0, Internal_Type_1, Internal_Type_2, Internal_Type_3,
                 Internal_Type_4, Internal_Type_5, Internal_Type_6, Internal_Type_7, Internal_Type_8, Internal_Type_9,
                 TypeInt32, TypeBool, TypeFloat, TypeLong, TypeVector3, TypeVector4, TypeObject, TypeIntArray,
                 TypeFloatArray, TypeString, TypeSceneObject, TypeAnimationCurve, TypePlaceHolder_0, TypePlaceHolder_1,
                 TypePlaceHolder_2, TypePlaceHolder_3, TypePlaceHolder_4, TypePlaceHolder_5, TypePlaceHolder_6,
                 TypePlaceHolder_7, TypePlaceHolder_8, TypePlaceHolder_9, TypePlaceHolder_10, TypePlaceHolder_11,
                 TypePlaceHolder_12, TypePlaceHolder_13, TypePlaceHolder_14, TypePlaceHolder_15, TypePlaceHolder_16,
                 TypePlaceHolder_17, TypePlaceHolder_18, TypePlaceHolder_19, TypePlaceHolder_20, TypePlaceHolder_21,
                 TypePlaceHolder_22, TypePlaceHolder_23, TypePlaceHolder_24, TypePlaceHolder_25, TypePlaceHolder_26,
                 TypePlaceHolder_27, TypePlaceHolder_28, TypePlaceHolder_29);

const Type& PmrFileSystemDefines::TypeInt32()
{
    return TypeOf<int>();
}

const Type& PmrFileSystemDefines::TypeBool()
{
    return TypeOf<bool>();
}

const Type& PmrFileSystemDefines::TypeFloat()
{
    return TypeOf<float>();
}

const Type& PmrFileSystemDefines::TypeLong()
{
    // The fixed 64-bit type matches what ReadValue takes from the stream; a plain long is 32 bits
    // wide on some platforms.
    return TypeOf<std::int64_t>();
}

const Type& PmrFileSystemDefines::TypeVector3()
{
    return TypeOf<Vector3>();
}

const Type& PmrFileSystemDefines::TypeVector4()
{
    return TypeOf<Vector4>();
}

const Type& PmrFileSystemDefines::TypeInt32List()
{
    // This is one flat list, while ReadValue returns a list of such lists for the TypeIntArray
    // tag.
    return TypeOf<std::vector<int>>();
}

const Type& PmrFileSystemDefines::TypeFloatList()
{
    return TypeOf<std::vector<float>>();
}

const Type& PmrFileSystemDefines::TypeString()
{
    return TypeOf<std::string>();
}

const Type& PmrFileSystemDefines::TypeSceneObject()
{
    // This names the type only: ReadValue takes no data for this kind and returns an empty Value.
    return TypeOf<SceneObject>();
}

const Type& PmrFileSystemDefines::TypeAnimationCurve()
{
    return TypeOf<AnimationCurve>();
}

} // namespace Palomir
