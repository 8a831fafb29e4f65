#pragma once

#include "Engine/Maths/Gradient.h"
#include "Tween/Internal/ValueTween.h"
#include "Tween/Shortcuts.h"

#include <string>

namespace Engine
{
/// Adds to the value what the eased share has grown by since the last update, so that several such tweens on one
/// value add up instead of overwriting each other.
template <class T>
class BlendTween final : public PropertyTween<T>
{
public:
    BlendTween(Func<T()> getter, Action<T> setter, T byValue, float duration)
        : PropertyTween<T>(std::move(getter), std::move(setter), duration), m_By(byValue)
    {
    }

private:
    float Capture() override
    {
        m_Shown = 0.0f;
        return Magnitude(m_By);
    }

    void Apply(const TweenCore::Moment& moment, bool) override
    {
        const float progress = this->Progress(moment);
        const float step = progress - m_Shown;
        m_Shown = progress;
        this->m_Setter(this->m_Getter() + m_By * step);
    }

    static float Magnitude(float value) { return std::abs(value); }
    static float Magnitude(Color value) { return std::sqrt(value.r * value.r + value.g * value.g + value.b * value.b); }
    static float Magnitude(const auto& value) { return value.magnitude(); }

    T m_By;
    float m_Shown = 0.0f; ///< The share already added.
};

/// Turns a rotation by Euler angles in steps, as `BlendTween` moves a value.
class BlendRotateTween final : public PropertyTween<Quaternion>
{
public:
    BlendRotateTween(Func<Quaternion()> getter, Action<Quaternion> setter, Vector3 byDegrees, float duration,
                     RotateMode mode);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    Vector3 m_By;
    RotateMode m_Mode;
    float m_Shown = 0.0f;
};

/// Swings a vector about its start value and comes back to it: `vibrato` swings in all, each smaller than the one
/// before, the way back of each scaled by `elasticity`. Blendable, it adds its offsets to whatever else moves the
/// value.
class PunchTween final : public PropertyTween<Vector3>
{
public:
    PunchTween(Func<Vector3()> getter, Action<Vector3> setter, Vector3 punch, float duration, int vibrato,
               float elasticity, bool isBlendable);

    /// The offset at a share of the time, as a multiple of the punch.
    static float Swing(float share, int vibrato, float elasticity);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    Vector3 m_Punch;
    Vector3 m_Shown;
    int m_Vibrato;
    float m_Elasticity;
    bool m_IsBlendable;
};

/// Moves a vector between random points about its start value and back to it. The points are drawn from the engine's
/// random numbers when the start value is taken, so a set seed repeats them.
class ShakeTween final : public PropertyTween<Vector3>
{
public:
    ShakeTween(Func<Vector3()> getter, Action<Vector3> setter, float duration, ShakeSettings settings);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    ShakeSettings m_Settings;
    std::pmr::vector<Vector3> m_Offsets{&Pool()}; ///< From the start value; the last is zero.
};

/// Goes in a straight line to the end value while hopping `jumps` times along the world's up axis.
class JumpTween final : public PropertyTween<Vector3>
{
public:
    JumpTween(Func<Vector3()> getter, Action<Vector3> setter, Vector3 endValue, float power, int jumps, float duration);

    /// The height at a share of the time, as a multiple of the power.
    static float Height(float share, int jumps);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    Vector3 m_Goal;
    float m_Power;
    int m_Jumps;
};

/// Moves a point along an arc about a centre.
class CircleTween final : public PropertyTween<Vector2>
{
public:
    CircleTween(Func<Vector2()> getter, Action<Vector2> setter, Vector2 center, float endDegrees, bool relativeCenter,
                float duration);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    Vector2 m_Center;
    Vector2 m_Pivot;
    float m_Degrees;
    bool m_IsRelativeCenter;
};

/// Turns a rotation to face a point. A dynamic one aims again at every update, since the turning object may move.
class LookAtTween final : public PropertyTween<Quaternion>
{
public:
    LookAtTween(Func<Quaternion()> getter, Action<Quaternion> setter, Func<Vector3()> position, Vector3 towards,
                AxisConstraint axes, Vector3 up, float duration, bool isDynamic);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;
    Quaternion Aim() const;

    Func<Vector3()> m_Position;
    Vector3 m_Towards;
    Vector3 m_Up;
    AxisConstraint m_Axes;
    bool m_IsDynamic;
};

/// Writes the colour of a gradient at the eased share of the time.
class GradientTween final : public PropertyTween<Color>
{
public:
    GradientTween(Action<Color> setter, Gradient gradient, float duration);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    Gradient m_Gradient;
};

/// Counts a whole number from one value to another and writes it as text.
class CounterTween final : public PropertyTween<std::string>
{
public:
    CounterTween(Action<std::string> setter, int fromValue, int endValue, bool addThousandsSeparator, float duration);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    int m_From;
    int m_To;
    bool m_HasSeparator;
    std::string m_Text;
};

/// Reveals a text character by character over the one it started with; see `Tweens::ToText`.
class TextTween final : public PropertyTween<std::string>
{
public:
    TextTween(Func<std::string()> getter, Action<std::string> setter, std::string endValue, bool richTextEnabled,
              ScrambleMode scrambleMode, std::string scrambleChars, float duration);

private:
    /// A character or a whole rich-text tag, as a range of bytes.
    struct Piece
    {
        std::size_t begin = 0;
        std::size_t size = 0;
        bool isTag = false;
    };

    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;
    void Split(const std::string& text, std::pmr::vector<Piece>& pieces) const;
    void AppendScramble(std::size_t count);

    std::string m_Goal;
    std::string m_Text;
    std::string m_Scramble; ///< The characters to scramble with, split into code points below.
    std::pmr::vector<Piece> m_GoalPieces{&Pool()};
    std::pmr::vector<Piece> m_StartPieces{&Pool()};
    std::pmr::vector<Piece> m_ScramblePieces{&Pool()};
    int m_GoalCharacters = 0;
    bool m_IsRich;
    ScrambleMode m_Mode;
};
} // namespace Engine
