#pragma once

#include "Engine/Maths/Quaternion.h"
#include "Engine/Maths/Vector4.h"

namespace Engine
{
/// A transformation of column vectors, stored column by column; `mRC` is row R, column C. The default is the identity.
struct Matrix4x4
{
    float m00 = 1.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 1.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 1.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 1.0f;

    static const Matrix4x4 identity, zero;

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 translation);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);

    /// Projections from a view space that looks down -z, to clip depths from -1 (near) to 1 (far).
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    /// The mirroring about the plane (x, y, z, w) of the points p with Dot((x, y, z), p) + w = 0; (x, y, z) is of
    /// length 1. Mirrors and cameras that look into a water surface share it.
    static Matrix4x4 Reflection(Vector4 plane);

    /// An index outside [0, 3] raises RangeError.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, Vector4 values);
    void SetRow(int row, Vector4 values);

    /// The zero matrix when there is no inverse.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    /// The parts of a TRS matrix. A mirroring shows as a negative x scale.
    constexpr Vector3 position() const { return {m03, m13, m23}; }
    Quaternion rotation() const;
    Vector3 lossyScale() const;

    /// Transforms a point, with the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;

    /// Transforms a point by a matrix that has no projection.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + position(); }

    /// Transforms a direction: the translation is left out.
    constexpr Vector3 MultiplyVector(Vector3 v) const
    {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

    /// The transformation that applies `other` first, then this one.
    Matrix4x4 operator*(const Matrix4x4& other) const;
    Vector4 operator*(Vector4 v) const;

    constexpr bool operator==(const Matrix4x4&) const = default;

    /// One line per row, with tabs between the numbers.
    std::string ToString() const;
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{.m00 = 0.0f, .m11 = 0.0f, .m22 = 0.0f, .m33 = 0.0f};
} // namespace Engine
