#pragma once

#include <type_traits>
#include <utility>

namespace Engine
{

template <class Signature>
class FunctionRef;

/// A borrowed callable, for a parameter that is called before the function returns. It never allocates and must never
/// be stored; use `Func` for that.
template <class Result, class... Args>
class FunctionRef<Result(Args...)>
{
public:
    template <class F>
        requires(std::is_invocable_r_v<Result, const F&, Args...> && std::is_class_v<F>)
    FunctionRef(const F& function)
        : m_Function(&function), m_Invoke([](const void* erased, Args... args) {
              return static_cast<Result>((*static_cast<const F*>(erased))(std::forward<Args>(args)...));
          })
    {
    }

    Result operator()(Args... args) const { return m_Invoke(m_Function, std::forward<Args>(args)...); }

private:
    const void* m_Function;
    Result (*m_Invoke)(const void*, Args...);
};

} // namespace Engine
