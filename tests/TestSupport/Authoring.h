#pragma once

#include "Base/Errors.h"
#include "Base/Reflection/Type.h"
#include "Base/Text/Format.h"
#include "Engine/Scenes/SceneObject.h"

#include <string_view>

namespace TestSupport
{

/// The described field of that name; raises `KeyError` when there is none.
inline const Engine::Field& FieldOf(const Engine::Ref<Engine::Object>& target, std::string_view name)
{
    const Engine::Field* field = target->GetType().GetField(name);
    if (field == nullptr)
    {
        throw Engine::KeyError(Engine::Format("{0} describes no field {1}", target->GetType(), name));
    }
    return *field;
}

/// Sets a field as content does, through the description. The value is of the field's exact type, or an object.
template <class T>
void SetField(const Engine::Ref<Engine::Object>& target, std::string_view name, const T& value)
{
    FieldOf(target, name).SetValue(target, Engine::Value::From(value));
}

template <class T>
T GetField(const Engine::Ref<Engine::Object>& target, std::string_view name)
{
    return FieldOf(target, name).GetValue(target).template Get<T>();
}

/// A component on a new inactive object: set its fields, then activate the object to wake it.
template <class T>
Engine::Ref<T> AddAsleep(std::string name = "Object")
{
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(std::move(name));
    object->SetActive(false);
    return object->AddComponent<T>();
}

} // namespace TestSupport
