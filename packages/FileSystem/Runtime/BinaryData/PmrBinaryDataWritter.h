#pragma once

#include "Base/Json/Json.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Maths/PmrPos2D.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Quaternion.h"
#include "Engine/Maths/Vector2.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Maths/Vector4.h"
#include "FileSystem/Runtime/BinaryData/CompactByteBuffer.h"

#include <optional>

namespace Palomir
{

/// Appends typed values for a PmrBinaryDataReader to read back in the same order; nothing marks their types.
/// Writing after `Close` raises InvalidOperationError.
class PmrBinaryDataWritter : public IDisposable
{
public:
    /// The same as `Close`.
    void Dispose() override;
    /// Every text passes through here. This writer stores it inline, and none as the empty text.
    virtual void Write(std::optional<std::string_view> text);
    /// Drops the bytes.
    virtual void Close();

    void WriteSize(size_t size);
    void Write(int value);
    void Write(bool value);
    void Write(std::int16_t value);
    void Write(float value);
    void Write(std::uint8_t value);
    void Write(const Vector2& value);
    void Write(const Vector3& value);
    void Write(const Vector4& value);
    void Write(const Quaternion& value);
    void Write(const Color& value);
    void Write(const PmrPos2D& value);
    void Write(const PmrTilePos2D& value);
    /// A curve without keys reads back as no curve.
    void Write(const AnimationCurve& curve);

    template <std::same_as<AnimationCurve> Curve>
    void Write(const std::optional<Curve>& curve)
    {
        Write(curve.value_or(Curve()));
    }

    template <TextLike Text>
    void Write(const Text& text)
    {
        Write(std::optional<std::string_view>(text));
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Write(Enum value)
    {
        Write(static_cast<int>(value));
    }

    /// The size, then each item.
    template <class T>
    void Write(const std::vector<T>& items)
    {
        WriteSize(items.size());
        for (const T& item : items)
        {
            Write(item);
        }
    }

    /// Any described value, as its JSON text.
    template <class T>
    void WriteValue(const T& value)
    {
        Write(Json::Write(value));
    }

    /// What has been written so far.
    const Bytes& bytes() { return content().bytes(); }

protected:
    bool isClosed() const { return !m_ContentBinaryWritter; }
    CompactByteBuffer& content();

private:
    void WriteFloats(std::initializer_list<float> values);

    std::optional<CompactByteBuffer> m_ContentBinaryWritter{std::in_place};
};

} // namespace Palomir
