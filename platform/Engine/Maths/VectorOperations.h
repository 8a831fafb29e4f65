#pragma once

#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Maths.h"

#include <cstddef>
#include <functional>
#include <initializer_list>

namespace Engine
{
namespace Detail
{
/// Gives the index back, or raises RangeError when it is not in [0, count).
int CheckComponentIndex(int index, int count);

/// Hashes components so that equal values (0 and -0 too) hash alike.
template <class Scalar>
std::size_t HashComponents(std::initializer_list<Scalar> components)
{
    std::size_t hash = 0;
    for (const Scalar component : components)
    {
        hash = hash * 0x9E3779B1u + std::hash<Scalar>{}(component);
    }
    return hash;
}
} // namespace Detail

/// The component-wise arithmetic of vectors and colours. It adds no data. `V` supplies `Combine(a, b, operation)` and
/// `Components`, its fields in order.
template <class V, class Scalar = float>
struct ComponentArithmetic
{
    friend constexpr V operator+(V a, V b) { return V::Combine(a, b, std::plus<Scalar>()); }
    friend constexpr V operator-(V a, V b) { return V::Combine(a, b, std::minus<Scalar>()); }
    friend constexpr V operator-(V v) { return v * Scalar(-1); }
    friend constexpr V operator*(Scalar factor, V v) { return v * factor; }

    friend constexpr V operator*(V v, Scalar factor)
    {
        return V::Combine(v, v, [factor](Scalar component, Scalar) { return component * factor; });
    }

    friend constexpr V operator/(V v, Scalar divisor)
    {
        return V::Combine(v, v, [divisor](Scalar component, Scalar) { return component / divisor; });
    }

    friend constexpr V& operator+=(V& a, V b) { return a = a + b; }
    friend constexpr V& operator-=(V& a, V b) { return a = a - b; }
    friend constexpr V& operator*=(V& v, Scalar factor) { return v = v * factor; }
    friend constexpr V& operator/=(V& v, Scalar divisor) { return v = v / divisor; }

    /// The component-wise product.
    static constexpr V Scale(V a, V b) { return V::Combine(a, b, std::multiplies<Scalar>()); }

    static constexpr V Min(V a, V b)
    {
        return V::Combine(a, b, [](Scalar left, Scalar right) { return left < right ? left : right; });
    }

    static constexpr V Max(V a, V b)
    {
        return V::Combine(a, b, [](Scalar left, Scalar right) { return left > right ? left : right; });
    }

    /// A component by index; raises RangeError for one that does not exist.
    Scalar& operator[](int index) { return static_cast<V&>(*this).*ComponentAt(index); }
    Scalar operator[](int index) const { return static_cast<const V&>(*this).*ComponentAt(index); }

    constexpr bool operator==(const ComponentArithmetic&) const = default;

private:
    static auto ComponentAt(int index)
    {
        return V::Components[Detail::CheckComponentIndex(index, static_cast<int>(std::size(V::Components)))];
    }
};

/// Lengths, angles and interpolation, the same in every dimension. `V` also supplies `Dot`.
template <class V>
struct VectorOperations : ComponentArithmetic<V>
{
    /// Lengths and distances below this count as none.
    static constexpr float Tolerance = 1e-5f;

    constexpr float sqrMagnitude() const { return V::Dot(self(), self()); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    /// The same direction with length 1; zero for a vector too short to have a direction.
    V normalized() const
    {
        const float length = magnitude();
        return length > Tolerance ? self() / length : V();
    }

    void Normalize() { static_cast<V&>(*this) = normalized(); }

    static float Distance(V a, V b) { return (a - b).magnitude(); }

    /// Closer than Tolerance. `==` is exact.
    static constexpr bool Approximately(V a, V b) { return (a - b).sqrMagnitude() < Tolerance * Tolerance; }

    static constexpr V LerpUnclamped(V a, V b, float t) { return a + (b - a) * t; }
    static constexpr V Lerp(V a, V b, float t) { return LerpUnclamped(a, b, Maths::Clamp01(t)); }

    /// Steps towards the target without passing it. A negative step moves away.
    static V MoveTowards(V current, V target, float maxDistance)
    {
        const float distance = Distance(current, target);
        return distance == 0.0f || distance <= maxDistance ? target
                                                           : current + (target - current) / distance * maxDistance;
    }

    static V ClampMagnitude(V v, float maxLength)
    {
        return v.sqrMagnitude() > maxLength * maxLength ? v / v.magnitude() * maxLength : v;
    }

    /// The part of v that lies along a direction of any length; zero for a zero direction.
    static constexpr V Project(V v, V direction)
    {
        const float sqrLength = direction.sqrMagnitude();
        return sqrLength < Maths::Epsilon ? V() : direction * V::Dot(v, direction) / sqrLength;
    }

    /// The direction after a bounce off a surface with that unit normal.
    static constexpr V Reflect(V direction, V normal) { return direction - normal * (2 * V::Dot(normal, direction)); }

    /// The unsigned angle in degrees; 0 when either vector is zero.
    static float Angle(V from, V to)
    {
        const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        return lengths < 1e-15f
                   ? 0.0f
                   : Elementary::Acos(Maths::Clamp(V::Dot(from, to) / lengths, -1.0f, 1.0f)) * Maths::Rad2Deg;
    }

    constexpr bool operator==(const VectorOperations&) const = default;

private:
    constexpr const V& self() const { return static_cast<const V&>(*this); }
};
} // namespace Engine
