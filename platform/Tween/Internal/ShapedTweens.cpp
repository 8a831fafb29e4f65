/*
 * Holds the tweens whose value follows a shape of its own instead of a plain blend between two
 * ends: punches, shakes, jumps, arcs, aiming, gradients, counters and text. In each, Capture
 * prepares what a run needs and returns the size of the change, and Apply turns a moment into a
 * value for the setter. Most work out the value afresh from the captured state, so seeking in
 * either direction gives the same result. The blendable ones instead read the current value and
 * add only the difference since their last update, which makes m_Shown part of their state.
 */
#include "Tween/Internal/ShapedTweens.h"

#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Maths/Random.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
constexpr std::string_view k_Uppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view k_Lowercase = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view k_Numerals = "0123456789";
constexpr std::string_view k_AllScramble = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// The byte length of the UTF-8 sequence that starts with this byte; 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead)
{
    // The length follows from the lead byte alone: 0xE2 gives 3. Continuation bytes (0x80 to 0xBF)
    // and bytes from 0xF8 up count as 1, so a splitter always moves forward over malformed text.
    if (lead >= 0xF0 && lead < 0xF8)
    {
        return 4;
    }
    if (lead >= 0xE0)
    {
        return lead < 0xF0 ? 3 : 1;
    }
    return lead >= 0xC0 ? 2 : 1;
}

Vector3 Rotated(Vector3 direction, float degrees, Vector3 axis)
{
    return Quaternion::AngleAxis(degrees, axis) * direction;
}
} // namespace

BlendRotateTween::BlendRotateTween(Func<Quaternion()> getter, Action<Quaternion> setter, Vector3 byDegrees,
                                   float duration, RotateMode mode)
    : PropertyTween(std::move(getter), std::move(setter), duration), m_By(byDegrees), m_Mode(mode)
{
}

float BlendRotateTween::Capture()
{
    // Nothing has been added yet in this run; an old share here would make the first step too
    // small or turn it backwards.
    m_Shown = 0.0f;
    return m_By.magnitude();
}

void BlendRotateTween::Apply(const Moment& moment, bool)
{
    const float progress = Progress(moment);
    // Only the growth is turned: with 90 degrees about y, going from a share of 0.2 to 0.5 turns
    // by 27 degrees. A falling share gives a negative step and turns back.
    const Quaternion step = Quaternion::Euler(m_By * (progress - m_Shown));
    m_Shown = progress;
    const Quaternion now = m_Getter();
    // The order picks the axes: a step on the right turns about the object's own axes, one on the
    // left about the axes of the space the rotation is given in.
    m_Setter(m_Mode == RotateMode::LocalAxisAdd ? now * step : step * now);
}

PunchTween::PunchTween(Func<Vector3()> getter, Action<Vector3> setter, Vector3 punch, float duration, int vibrato,
                       float elasticity, bool isBlendable)
    : PropertyTween(std::move(getter), std::move(setter), duration),
      m_Punch(punch),
      m_Vibrato(std::max(vibrato, 1)),
      m_Elasticity(std::clamp(elasticity, 0.0f, 1.0f)),
      m_IsBlendable(isBlendable)
{
}

float PunchTween::Swing(float share, int vibrato, float elasticity)
{
    // Returns an exact 0 at both ends, where the sine would leave a rounding error and the value
    // would not come to rest on its start.
    if (share <= 0.0f || share >= 1.0f)
    {
        return 0.0f;
    }
    // Each swing is half a wave; the amplitude shrinks evenly to nothing at the end.
    const float wave = Elementary::Sin(share * static_cast<float>(std::max(vibrato, 1)) * Maths::Pi);
    const float amplitude = 1.0f - share;
    // Negative half waves are the way back. With 2 swings and an elasticity of 0.5, a share of
    // 0.25 gives 1 * 0.75 = 0.75 and a share of 0.75 gives -1 * 0.25 * 0.5 = -0.125.
    return wave * amplitude * (wave < 0.0f ? elasticity : 1.0f);
}

float PunchTween::Capture()
{
    m_Start = m_Getter();
    m_Shown = Vector3::zero;
    return m_Punch.magnitude();
}

void PunchTween::Apply(const Moment& moment, bool)
{
    // A punch runs on its own curve; the ease only bends the time.
    const float share = moment.time < 0.0 ? 0.0f : Maths::Clamp01(Eased(moment.fraction));
    const Vector3 offset = m_Punch * Swing(share, m_Vibrato, m_Elasticity);
    if (m_IsBlendable)
    {
        // Takes out the last offset while adding the new one, so other changes to the value
        // survive. As the swing ends at 0, the whole punch has been taken out again by then.
        // Snapping is not applied here.
        m_Setter(m_Getter() + (offset - m_Shown));
        m_Shown = offset;
        return;
    }
    Vector3 value = m_Start + offset;
    if (options.snapping)
    {
        value = Vector3(Maths::Round(value.x), Maths::Round(value.y), Maths::Round(value.z));
    }
    m_Setter(value);
}

ShakeTween::ShakeTween(Func<Vector3()> getter, Action<Vector3> setter, float duration, ShakeSettings settings)
    : PropertyTween(std::move(getter), std::move(setter), duration), m_Settings(settings)
{
    m_Settings.randomness = std::clamp(m_Settings.randomness, 0.0f, 180.0f);
}

float ShakeTween::Capture()
{
    m_Start = m_Getter();
    m_Offsets.clear();
    // A vibrato of 10 over 0.5 seconds gives 5 points, the last being the return to the start. At
    // least 2 are needed for one random point and the way back.
    const int shakes = std::max(2, static_cast<int>(static_cast<float>(m_Settings.vibrato) * loopDuration()));
    Vector3 direction = Random::onUnitSphere();
    for (int i = 0; i < shakes - 1; ++i)
    {
        // Turn away from the last direction's opposite by at most the randomness, about a random axis.
        const float spread =
            m_Settings.mode == ShakeRandomnessMode::Harmonic ? m_Settings.randomness * 0.5f : m_Settings.randomness;
        const float turn = Random::Range(-spread, spread);
        // Starting from the opposite of the last direction makes the points change sides; a turn
        // of 0 goes straight across.
        direction = Rotated(-direction, turn, Random::onUnitSphere()).normalized();
        float strength = 1.0f;
        if (m_Settings.fadeOut)
        {
            // With 5 shakes the strengths are 1, 0.8, 0.6 and 0.4, or in harmonic mode their
            // squares: 1, 0.64, 0.36 and 0.16.
            const float left = 1.0f - static_cast<float>(i) / static_cast<float>(shakes);
            strength = m_Settings.mode == ShakeRandomnessMode::Harmonic ? left * left : left;
        }
        m_Offsets.push_back(Vector3::Scale(direction, m_Settings.strength) * strength);
    }
    // The closing zero brings the value back to its start.
    m_Offsets.push_back(Vector3::zero);
    return m_Settings.strength.magnitude();
}

void ShakeTween::Apply(const Moment& moment, bool)
{
    if (moment.time < 0.0 || m_Offsets.empty())
    {
        m_Setter(m_Start);
        return;
    }
    // Runs evenly from the start value through every offset.
    const float at = Maths::Clamp01(Eased(moment.fraction)) * static_cast<float>(m_Offsets.size());
    // The whole part selects the offset being approached and the rest is the way to it: with 5
    // offsets, a share of 0.5 gives 2.5, half way from offset 1 to offset 2. At a share of 1 the
    // whole part is one past the end, so it is held at the last offset, which is then fully
    // reached.
    const auto index = std::min(static_cast<std::size_t>(at), m_Offsets.size() - 1);
    const Vector3 from = index == 0 ? Vector3::zero : m_Offsets[index - 1];
    const Vector3 offset = Vector3::Lerp(from, m_Offsets[index], at - static_cast<float>(index));
    Vector3 value = m_Start + offset;
    if (options.snapping)
    {
        value = Vector3(Maths::Round(value.x), Maths::Round(value.y), Maths::Round(value.z));
    }
    m_Setter(value);
}

JumpTween::JumpTween(Func<Vector3()> getter, Action<Vector3> setter, Vector3 endValue, float power, int jumps,
                     float duration)
    : PropertyTween(std::move(getter), std::move(setter), duration),
      m_Goal(endValue),
      m_Power(power),
      m_Jumps(std::max(jumps, 1))
{
    // Replaces the default ease, so that the hops take equal times unless another ease is set.
    SetEase(Ease::Linear, {});
}

float JumpTween::Height(float share, int jumps)
{
    if (share <= 0.0f || share >= 1.0f)
    {
        return 0.0f;
    }
    const float hops = share * static_cast<float>(std::max(jumps, 1));
    const float within = hops - std::floor(hops);
    // A parabola that is 0 at both ends of a hop and 1 in its middle. With 2 jumps, a share of
    // 0.25 is the top of the first hop and 0.5 is the landing between them.
    return 4.0f * within * (1.0f - within);
}

float JumpTween::Capture()
{
    m_Start = m_Getter();
    m_End = options.isRelative ? m_Start + m_Goal : m_Goal;
    // The straight distance; the hops do not count towards it.
    return (m_End - m_Start).magnitude();
}

void JumpTween::Apply(const Moment& moment, bool)
{
    const float share = moment.time < 0.0 ? 0.0f : Eased(moment.fraction);
    // An ease that goes past 1 is held at the end value, exactly and without rounding from the
    // blend. One that dips below 0 does move back behind the start, at no height.
    Vector3 value = share >= 1.0f ? m_End : Vector3::LerpUnclamped(m_Start, m_End, share);
    value.y += m_Power * Height(share, m_Jumps);
    if (options.snapping)
    {
        value = Vector3(Maths::Round(value.x), Maths::Round(value.y), Maths::Round(value.z));
    }
    m_Setter(value);
}

CircleTween::CircleTween(Func<Vector2()> getter, Action<Vector2> setter, Vector2 center, float endDegrees,
                         bool relativeCenter, float duration)
    : PropertyTween(std::move(getter), std::move(setter), duration),
      m_Center(center),
      m_Degrees(endDegrees),
      m_IsRelativeCenter(relativeCenter)
{
}

float CircleTween::Capture()
{
    m_Start = m_Getter();
    m_Pivot = m_IsRelativeCenter ? m_Start + m_Center : m_Center;
    // The length of the arc, angle in radians times radius: 90 degrees at a radius of 2 give about
    // 3.14.
    return std::abs(m_Degrees) * Maths::Deg2Rad * (m_Start - m_Pivot).magnitude();
}

void CircleTween::Apply(const Moment& moment, bool)
{
    const float radians = (moment.time < 0.0 ? 0.0f : Progress(moment)) * m_Degrees * Maths::Deg2Rad;
    // Turns the captured arm by the full angle so far instead of turning the last result further,
    // so rounding errors do not build up and the radius holds. An arm of (2, 0) turned by 90
    // degrees becomes (0, 2).
    const Vector2 arm = m_Start - m_Pivot;
    const float cosine = Elementary::Cos(radians);
    const float sine = Elementary::Sin(radians);
    Vector2 value = m_Pivot + Vector2(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine);
    if (options.snapping)
    {
        value = Vector2(Maths::Round(value.x), Maths::Round(value.y));
    }
    m_Setter(value);
}

LookAtTween::LookAtTween(Func<Quaternion()> getter, Action<Quaternion> setter, Func<Vector3()> position,
                         Vector3 towards, AxisConstraint axes, Vector3 up, float duration, bool isDynamic)
    : PropertyTween(std::move(getter), std::move(setter), duration),
      m_Position(std::move(position)),
      m_Towards(towards),
      m_Up(up),
      m_Axes(axes),
      m_IsDynamic(isDynamic)
{
}

Quaternion LookAtTween::Aim() const
{
    const Vector3 forward = m_Towards - m_Position();
    // On the target itself there is no direction to look in, so the start rotation is kept.
    if (forward.sqrMagnitude() == 0.0f)
    {
        return m_Start;
    }
    const Quaternion look = Quaternion::LookRotation(forward, m_Up);
    if (m_Axes == AxisConstraint::None)
    {
        return look;
    }
    // Only the constrained axes turn; the others keep their start angles.
    const Vector3 from = m_Start.eulerAngles();
    const Vector3 to = look.eulerAngles();
    // The constraint is a set of bits, so several axes may turn together.
    const auto pick = [&](AxisConstraint axis, float start, float end) {
        return (ToUnderlying(m_Axes) & ToUnderlying(axis)) != 0 ? end : start;
    };
    return Quaternion::Euler(pick(AxisConstraint::X, from.x, to.x), pick(AxisConstraint::Y, from.y, to.y),
                             pick(AxisConstraint::Z, from.z, to.z));
}

float LookAtTween::Capture()
{
    // Must be read before aiming, since Aim falls back on the start rotation and takes the
    // unconstrained angles from it.
    m_Start = m_Getter();
    m_End = Aim();
    return Quaternion::Angle(m_Start, m_End);
}

void LookAtTween::Apply(const Moment& moment, bool)
{
    if (m_IsDynamic && moment.time >= 0.0)
    {
        // The blend still begins at the captured start; only its goal moves.
        m_End = Aim();
    }
    m_Setter(Quaternion::SlerpUnclamped(m_Start, m_End, Progress(moment)));
}

GradientTween::GradientTween(Action<Color> setter, Gradient gradient, float duration)
    : PropertyTween({}, std::move(setter), duration), m_Gradient(std::move(gradient))
{
}

float GradientTween::Capture()
{
    // There is no getter to read and no distance to measure, so a fixed size stands in.
    return 1.0f;
}

void GradientTween::Apply(const Moment& moment, bool)
{
    m_Setter(m_Gradient.Evaluate(Maths::Clamp01(Progress(moment))));
}

CounterTween::CounterTween(Action<std::string> setter, int fromValue, int endValue, bool addThousandsSeparator,
                           float duration)
    : PropertyTween({}, std::move(setter), duration),
      m_From(fromValue),
      m_To(endValue),
      m_HasSeparator(addThousandsSeparator)
{
}

float CounterTween::Capture()
{
    // Converted before subtracting, because the difference of two ints may not fit in an int.
    return std::abs(static_cast<float>(m_To) - static_cast<float>(m_From));
}

void CounterTween::Apply(const Moment& moment, bool)
{
    const double share = moment.time < 0.0 ? 0.0 : Progress(moment);
    const double exact = m_From + (static_cast<double>(m_To) - m_From) * share;
    // A double holds every int exactly, unlike a float. An ease that dips below 0 can lead outside
    // the range of int, where the cast would be undefined, so the value is clamped first. Counting
    // from 0 to 10, a share of 0.26 gives 2.6 and shows 3.
    const double clamped = std::clamp(std::round(exact), static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    m_Setter(ShapedTweens::CounterText(share >= 1.0 ? m_To : static_cast<int>(clamped), m_HasSeparator));
}

TextTween::TextTween(Func<std::string()> getter, Action<std::string> setter, std::string endValue, bool richTextEnabled,
                     ScrambleMode scrambleMode, std::string scrambleChars, float duration)
    : PropertyTween(std::move(getter), std::move(setter), duration),
      m_Goal(std::move(endValue)),
      m_Scramble(std::move(scrambleChars)),
      m_IsRich(richTextEnabled),
      m_Mode(scrambleMode)
{
    // The given characters are used in custom mode only; the other modes replace them with a set
    // of their own.
    switch (m_Mode)
    {
    case ScrambleMode::Uppercase:
        m_Scramble = k_Uppercase;
        break;
    case ScrambleMode::Lowercase:
        m_Scramble = k_Lowercase;
        break;
    case ScrambleMode::Numerals:
        m_Scramble = k_Numerals;
        break;
    case ScrambleMode::Custom:
        if (m_Scramble.empty())
        {
            m_Scramble = k_AllScramble;
        }
        break;
    default:
        m_Scramble = k_AllScramble;
        break;
    }
}

void TextTween::Split(const std::string& text, std::pmr::vector<Piece>& pieces) const
{
    pieces.clear();
    for (std::size_t at = 0; at < text.size();)
    {
        if (m_IsRich && text[at] == '<')
        {
            const std::size_t close = text.find('>', at);
            // A '<' that is never closed is no tag and falls through as an ordinary character.
            if (close != std::string::npos)
            {
                pieces.push_back({at, close + 1 - at, true});
                at = close + 1;
                continue;
            }
        }
        // A sequence cut off by the end of the text is shortened to the bytes that are left, so a
        // piece never reaches past it.
        const std::size_t size = std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        pieces.push_back({at, size, false});
        at += size;
    }
}

float TextTween::Capture()
{
    m_Start = m_Getter();
    Split(m_Goal, m_GoalPieces);
    Split(m_Start, m_StartPieces);
    // The scramble characters are split as plain text, so that '<' and '>' among them stay single
    // characters and are not taken for a tag.
    const bool wasRich = std::exchange(m_IsRich, false);
    Split(m_Scramble, m_ScramblePieces);
    m_IsRich = wasRich;
    // Tags take no share of the time: "<b>ab</b>" counts as 2 characters.
    m_GoalCharacters = static_cast<int>(std::ranges::count(m_GoalPieces, false, &Piece::isTag));
    return static_cast<float>(m_GoalCharacters);
}

void TextTween::AppendScramble(std::size_t count)
{
    for (std::size_t i = 0; i < count && !m_ScramblePieces.empty(); ++i)
    {
        const Piece& piece =
            m_ScramblePieces[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_ScramblePieces.size())))];
        m_Text.append(m_Scramble, piece.begin, piece.size);
    }
}

void TextTween::Apply(const Moment& moment, bool)
{
    const float share = moment.time < 0.0 ? 0.0f : Maths::Clamp01(Progress(moment));
    // Rounded to the nearest: a share of 0.25 of 10 characters shows 3. As the share is clamped,
    // this cannot exceed the count, and the subtraction for the scramble below cannot wrap round.
    const auto shown = static_cast<std::size_t>(std::lround(share * static_cast<float>(m_GoalCharacters)));
    if (share >= 1.0f)
    {
        // Whatever was left of the old text goes once the whole of the new one shows.
        m_Setter(m_Goal);
        return;
    }
    m_Text.clear();
    std::size_t characters = 0;
    for (const Piece& piece : m_GoalPieces)
    {
        // Stops at the next character, not at a tag, so tags right behind the last shown character
        // still get in: 2 characters of "<b>ab</b>c" give "<b>ab</b>".
        if (!piece.isTag && characters == shown)
        {
            break;
        }
        m_Text.append(m_Goal, piece.begin, piece.size);
        characters += piece.isTag ? 0 : 1;
    }
    if (m_Mode != ScrambleMode::None)
    {
        // Fills up to the number of characters in the goal, with a fresh random pick at each
        // update.
        AppendScramble(static_cast<std::size_t>(m_GoalCharacters) - shown);
    }
    else
    {
        // The rest of the old text, past as many characters as are shown of the new one.
        std::size_t skipped = 0;
        for (const Piece& piece : m_StartPieces)
        {
            // With 2 characters of "HI THERE" shown over "hello", the result is "HIllo". Tags of
            // the old text are kept even where their characters are gone, so what remains keeps
            // its formatting.
            if (piece.isTag || skipped >= shown)
            {
                m_Text.append(m_Start, piece.begin, piece.size);
            }
            skipped += piece.isTag ? 0 : 1;
        }
    }
    m_Setter(m_Text);
}
} // namespace Engine
