#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/HashMap.h"
#include "Base/Errors.h"
#include "Base/Reflection/Value.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine
{

/// A Java class, method or field that does not exist, or an exception on the Java side.
class JavaError : public Error
{
public:
    using Error::Error;
    std::string_view kind() const noexcept override;
};

using JavaArguments = std::span<const Value>;

/// Something on the Java side, known only by the names of its methods and fields. Whoever stands for that side defines
/// them; callers get `JavaError` for any other name. Main thread only, like every `Object`.
class JavaObject : public virtual Object
{
public:
    using MethodBody = Func<Value(JavaArguments)>;

    explicit JavaObject(std::string className) : m_ClassName(std::move(className)) {}

    const std::string& className() const { return m_ClassName; }

    /// Each replaces an earlier definition of the name.
    void DefineMethod(const std::string& name, MethodBody body);
    void DefineField(const std::string& name, Value value);

    Value Invoke(const std::string& method, JavaArguments arguments);

    /// Raises `CastError` for a result of another type. No result reads as a default `Result`, such as empty text.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, const Args&... arguments)
    {
        const Value result = Invoke(method, std::array<Value, sizeof...(Args)>{Value::From(arguments)...});
        if constexpr (!std::is_void_v<Result>)
        {
            return result.hasValue() ? result.Get<Result>() : Result();
        }
    }

    const Value& GetField(const std::string& name) const;

private:
    std::string m_ClassName;
    HashMap<std::string, MethodBody> m_Methods;
    HashMap<std::string, Value> m_Fields;
};

/// A Java class: its methods and fields are the static ones. The host registers the classes that exist.
class JavaClass final : public JavaObject
{
public:
    /// The engine's own class on Android. The host defines its field `k_ActivityField` as the activity's `JavaObject`.
    static constexpr const char* k_PlayerClass = "com.palomir.engine.Player";
    static constexpr const char* k_ActivityField = "currentActivity";

    /// Use `Register`.
    using JavaObject::JavaObject;

    /// The class of that name, which is first made if it is new.
    static Ref<JavaClass> Register(const std::string& name);

    /// Raises `JavaError` when it is not registered.
    static Ref<JavaClass> Open(const std::string& name);
};

/// A Java interface implemented on this side, to be passed to a Java method that then calls back through it. A subclass
/// names the interface and defines its methods when it is constructed.
class JavaInterfaceProxy : public JavaObject
{
public:
    using JavaObject::JavaObject;
};

} // namespace Engine
