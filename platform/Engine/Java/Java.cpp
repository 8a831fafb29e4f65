/*
 * Stands in for Java objects with tables of methods and fields that are looked up by name, where
 * an undefined name raises JavaError. One table of classes serves the whole process: Register adds
 * to it, and Open only finds what is there.
 */
#include "Engine/Java/Java.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"

namespace Engine
{

namespace
{

HashMap<std::string, Ref<JavaClass>>& Classes()
{
    return Immortal<HashMap<std::string, Ref<JavaClass>>>();
}

} // namespace

std::string_view JavaError::kind() const noexcept
{
    return "JavaError";
}

void JavaObject::DefineMethod(const std::string& name, MethodBody body)
{
    m_Methods[name] = std::move(body);
}

void JavaObject::DefineField(const std::string& name, Value value)
{
    m_Fields[name] = std::move(value);
}

Value JavaObject::Invoke(const std::string& method, JavaArguments arguments)
{
    const MethodBody* body = m_Methods.Find(method);
    if (body == nullptr)
    {
        throw JavaError(Format("{0} has no method {1}", m_ClassName, method));
    }
    // A copy, since the body may define methods.
    return MethodBody(*body)(arguments);
}

// The result refers to the stored value, so a caller that must keep it across a later DefineField
// of that name should copy it.
const Value& JavaObject::GetField(const std::string& name) const
{
    const Value* value = m_Fields.Find(name);
    if (value == nullptr)
    {
        throw JavaError(Format("{0} has no field {1}", m_ClassName, name));
    }
    return *value;
}

Ref<JavaClass> JavaClass::Register(const std::string& name)
{
    // Indexing adds an empty entry for a new name, which is filled through the reference.
    // Registering a name again returns the same class with its definitions intact.
    Ref<JavaClass>& registered = Classes()[name];
    if (!registered)
    {
        registered = New<JavaClass>(name);
    }
    return registered;
}

Ref<JavaClass> JavaClass::Open(const std::string& name)
{
    const Ref<JavaClass>* registered = Classes().Find(name);
    if (registered == nullptr)
    {
        throw JavaError(Format("There is no Java class {0}", name));
    }
    return *registered;
}

} // namespace Engine
