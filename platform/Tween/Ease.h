#pragma once

#include <cstdint>

namespace Engine
{
/// The standard easing curves. Content stores these codes.
enum class Ease : std::int32_t
{
    Unset = 0, ///< Stands for DefaultEase, as does any unknown code.
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    INTERNAL_Zero = 36,   ///< Jumps to the end at once.
    INTERNAL_Custom = 37, ///< Marks content that brings its own curve; without one it stands for DefaultEase.
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Tunes the eases that have parameters.
struct EaseShape
{
    /// Back: how far it overshoots. Elastic: the height of the swing, 1 or more. Flash: the number of passes, rounded
    /// down; an even number ends back at the start.
    float overshootOrAmplitude = 1.70158f;
    float period = 0.0f; ///< Elastic: one swing as a fraction of the duration; 0 takes the usual one.
};

/// Maps a fraction of the time, in [0, 1], to a fraction of the way, which may lie outside that range.
using EaseFunction = float (*)(float time, EaseShape shape);

EaseFunction GetEaseFunction(Ease ease);

/// DefaultEase, written out so that a tween's frame can run it without calling through a pointer. It is the function
/// that GetEaseFunction(Ease::OutQuad) gives.
inline float OutQuadEase(float time)
{
    const float rest = 1.0f - time;
    return 1.0f - rest * rest;
}

/// The value between `from` and `to` at a fraction of the time, which is clamped to [0, 1].
float EasedValue(float from, float to, float fraction, Ease ease, EaseShape shape = {});
} // namespace Engine
