/*
 * Builds, combines and takes apart 4x4 transforms of column vectors. Most of the algebra crosses
 * to GLM through ToGlm and comes back through FromGlm, while translation, scale and reflection
 * fill in the elements directly. Access by index runs through one table, which the row and column
 * methods and the text output share. Rotation and scale are read back from the columns, so the two
 * must agree on where a mirroring goes.
 */
#include "Engine/Maths/Matrix4x4.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/GlmConversions.h"
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{
PMR_REFLECT(Matrix4x4)
{
    PMR_FIELD(m00);
    PMR_FIELD(m01);
    PMR_FIELD(m02);
    PMR_FIELD(m03);
    PMR_FIELD(m10);
    PMR_FIELD(m11);
    PMR_FIELD(m12);
    PMR_FIELD(m13);
    PMR_FIELD(m20);
    PMR_FIELD(m21);
    PMR_FIELD(m22);
    PMR_FIELD(m23);
    PMR_FIELD(m30);
    PMR_FIELD(m31);
    PMR_FIELD(m32);
    PMR_FIELD(m33);
}

namespace
{
constexpr int Order = 4;

// Maps a row and column to a pointer to member, so the const and the mutable operator() share one
// table. The table is written row by row, whatever the order in which the struct stores its
// fields.
float Matrix4x4::* ElementAt(int row, int column)
{
    using M = Matrix4x4;
    static constexpr float M::* Elements[Order][Order] = {
        {&M::m00, &M::m01, &M::m02, &M::m03},
        {&M::m10, &M::m11, &M::m12, &M::m13},
        {&M::m20, &M::m21, &M::m22, &M::m23},
        {&M::m30, &M::m31, &M::m32, &M::m33},
    };
    // Both indices are checked before the table is read, so a bad one raises instead of reading
    // past the array.
    return Elements[Detail::CheckComponentIndex(row, Order)][Detail::CheckComponentIndex(column, Order)];
}
} // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale)
{
    // GLM multiplies the scale in on the right, so it acts before the rotation. The translation
    // then replaces the fourth column, touched by neither: with no rotation, scale 2 and
    // translation (5, 0, 0), the point (1, 0, 0) goes to (7, 0, 0).
    glm::mat4 matrix = glm::scale(glm::mat4_cast(ToGlm(rotation)), ToGlm(scale));
    matrix[3] = glm::vec4(ToGlm(translation), 1.0f);
    return FromGlm(matrix);
}

Matrix4x4 Matrix4x4::Translate(Vector3 translation)
{
    // Elements that are not named keep their identity defaults.
    return {.m03 = translation.x, .m13 = translation.y, .m23 = translation.z};
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation)
{
    return FromGlm(glm::mat4_cast(ToGlm(rotation)));
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale)
{
    return {.m00 = scale.x, .m11 = scale.y, .m22 = scale.z};
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float zNear, float zFar)
{
    // Half the height of the view at the near plane: 90 degrees with zNear 0.1 gives 0.1 * tan(45)
    // = 0.1. A zNear of 0 would collapse the frustum to a point.
    const float top = zNear * Elementary::Tan(verticalDegrees * 0.5f * Maths::Deg2Rad);
    return FromGlm(glm::frustumRH_NO(-top * aspect, top * aspect, -top, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

float& Matrix4x4::operator()(int row, int column)
{
    return this->*ElementAt(row, column);
}

float Matrix4x4::operator()(int row, int column) const
{
    return this->*ElementAt(row, column);
}

Vector4 Matrix4x4::GetColumn(int column) const
{
    return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const
{
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

void Matrix4x4::SetColumn(int column, Vector4 values)
{
    // A bad column raises on the first pass, before any element has changed.
    for (int row = 0; row < Order; ++row)
    {
        (*this)(row, column) = values[row];
    }
}

void Matrix4x4::SetRow(int row, Vector4 values)
{
    for (int column = 0; column < Order; ++column)
    {
        (*this)(row, column) = values[column];
    }
}

Matrix4x4 Matrix4x4::inverse() const
{
    // The reciprocal is tested rather than the determinant, so a value as small as 1e-39, whose
    // reciprocal overflows a float, counts as singular just as 0 does.
    return std::isfinite(1.0f / determinant()) ? FromGlm(glm::inverse(ToGlm(*this))) : zero;
}

Matrix4x4 Matrix4x4::transpose() const
{
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const
{
    return glm::determinant(ToGlm(*this));
}

Quaternion Matrix4x4::rotation() const
{
    // The third and second columns are the images of the z and y axes. LookRotation normalises
    // them and derives x itself, so neither scale nor a flipped x axis reaches the result.
    return Quaternion::LookRotation({m02, m12, m22}, {m01, m11, m21});
}

Vector3 Matrix4x4::lossyScale() const
{
    const auto axisLength = [this](int column) { return GetColumn(column).xyz().magnitude(); };
    // Column lengths lose their signs, and the determinant tells only whether the whole mirrors. A
    // scale of (2, -3, 4) therefore reads back as (-2, 3, 4), and rotation() takes up the
    // difference.
    return {axisLength(0) * Maths::Sign(determinant()), axisLength(1), axisLength(2)};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const
{
    const Vector4 projected = *this * Vector4(point, 1.0f);
    // Under an affine matrix w is 1 and the division changes nothing.
    return projected.xyz() / projected.w;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const
{
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector4 Matrix4x4::operator*(Vector4 v) const
{
    const glm::vec4 product = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w);
    return {product.x, product.y, product.z, product.w};
}

std::string Matrix4x4::ToString() const
{
    std::string text;
    for (int row = 0; row < Order; ++row)
    {
        const Vector4 values = GetRow(row);
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", values.x, values.y, values.z, values.w);
    }
    return text;
}

// Moves a point p to p - 2 * (Dot(n, p) + d) * n, written out by element; a normal that is not of
// length 1 would distort. For the plane (0, 1, 0, -3), m11 is -1 and m13 is 6, so a height of 5
// becomes 1.
Matrix4x4 Matrix4x4::Reflection(Vector4 plane)
{
    const float a = plane.x;
    const float b = plane.y;
    const float c = plane.z;
    const float d = plane.w;
    // Starts as the identity, and the bottom row stays that way.
    Matrix4x4 m;
    m.m00 = 1.0f - 2.0f * a * a;
    m.m01 = -2.0f * a * b;
    m.m02 = -2.0f * a * c;
    m.m03 = -2.0f * a * d;
    m.m10 = -2.0f * b * a;
    m.m11 = 1.0f - 2.0f * b * b;
    m.m12 = -2.0f * b * c;
    m.m13 = -2.0f * b * d;
    m.m20 = -2.0f * c * a;
    m.m21 = -2.0f * c * b;
    m.m22 = 1.0f - 2.0f * c * c;
    m.m23 = -2.0f * c * d;
    return m;
}
} // namespace Engine
