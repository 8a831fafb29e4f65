/*
 * Checks how two text gradient components write the vertex data of a text's letters, by filling
 * real or hand-built character tables and comparing the result with values worked out separately.
 * AddText builds the text on an inactive object, so a test can set up the component before
 * activating the object, and Filled then forces a fill and hands back the first mesh. The simpler
 * tests compare with fixed colours or with the product of the two evaluated gradients. One long
 * random test calls the text's fill hooks directly and steps GradientFillModel beside them, which
 * works only if both see the same changes in the same order. The last tests use a settings object
 * with a gradient texture and look at normals and tangents instead of colours.
 */
#include "GUI/Runtime/Manager/PmrGUISettings.h"
#include "GUI/Runtime/Text/TextMeshGradient.h"
#include "GUI/Runtime/Text/TextMeshGradientAdvance.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderPropertyID.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace Palomir
{
namespace
{

using namespace TestSupport;

// Sets the colour keys only, so the alpha keys stay as a new Gradient has them; Constant sets
// both.
Gradient TwoColours(Color from, Color to)
{
    Gradient gradient;
    gradient.colorKeys = {{from, 0.0f}, {to, 1.0f}};
    return gradient;
}

constexpr Color32 k_Red{255, 0, 0, 255};
constexpr Color32 k_Blue{0, 0, 255, 255};

/// A text of font size 20 in a rectangle 200 wide, from x = -100; each letter is 10 wide and 20 high.
struct TextGradients : testing::Test, CanvasStage
{
    /// The component on the text's object, not yet awake.
    template <class T>
    Ref<T> AddText(std::string content)
    {
        const auto object = SceneObject::Create("Text", canvas->transform());
        // The object is inactive before any component is added, so a test can still set the
        // gradients and perQuad before SetActive(true) wakes the component.
        object->SetActive(false);
        object->AddComponent<RectTransform>()->sizeDelta = {200, 100};
        // Replaces the fixture's text, so after a second AddText in one test, Filled looks at the
        // newer text.
        text = object->AddComponent<MeshText>();
        text->setFontSize(20);
        text->setText(std::move(content));
        return object->AddComponent<T>();
    }

    const MeshTextMeshInfo& Filled() const
    {
        // Fills anew on each call, so a change to a gradient shows in the colours read after the
        // next call. Only the mesh of the first material is returned.
        text->ForceMeshUpdate();
        return text->textInfo().meshInfo[0];
    }

    /// Fills the text and tells whether each visible character has four vertices, each of whose colour is the product
    /// of both gradients where the corner lies across the text's extents.
    testing::AssertionResult EveryCornerTakesBothGradientsWhereItLies(const TextMeshGradient& gradient) const
    {
        const MeshTextMeshInfo& mesh = Filled();
        const MeshTextInfo& info = text->textInfo();
        // Measured from the text as it is now. A component that fills across the text keeps its
        // earlier extents until it is enabled again, so this check fits only a text that has not
        // changed since then.
        const TextExtents extents = TextExtents::Measure(info);
        int filled = 0;
        for (int i = 0; i < info.characterCount; ++i)
        {
            const MeshTextCharacterInfo& character = info.characterInfo[i];
            if (!character.isVisible)
            {
                continue;
            }
            // In the order of the four vertices of a character, so corner also serves as the
            // offset from vertexIndex below.
            const Vector3 corners[4]{character.bottomLeft, character.topLeft, character.topRight,
                                     character.bottomRight};
            for (int corner = 0; corner < 4; ++corner)
            {
                const Color expected = gradient.horizontalGradient.Evaluate(extents.AcrossX(corners[corner].x)) *
                                       gradient.verticalGradient.Evaluate(extents.AcrossY(corners[corner].y));
                const Color32 actual = mesh.colors32[character.vertexIndex + corner];
                if (actual != Color32(expected))
                {
                    return testing::AssertionFailure() << "character " << i << ", corner " << corner << ": "
                                                       << actual.ToString() << " for " << Color32(expected).ToString();
                }
            }
            ++filled;
        }
        // Catches vertices that belong to no visible character, which the loop over the characters
        // cannot notice.
        if (mesh.vertexCount != filled * 4)
        {
            return testing::AssertionFailure() << mesh.vertexCount << " vertices for " << filled << " characters";
        }
        return testing::AssertionSuccess();
    }

    Ref<MeshText> text;
};

TEST_F(TextGradients, PerQuadEveryCharacterRunsTheWholeHorizontalGradient)
{
    const auto gradient = AddText<TextMeshGradient>("ab c");
    gradient->horizontalGradient = TwoColours(Color::red, Color::blue);
    text->sceneObject()->SetActive(true);
    const MeshTextMeshInfo& mesh = Filled();
    // The space is not visible and gets no quad, so three letters of four vertices give 12.
    ASSERT_EQ(mesh.vertexCount, 12);
    for (int quad = 0; quad < 12; quad += 4)
    {
        EXPECT_EQ(mesh.colors32[quad], k_Red);     // bottom-left
        EXPECT_EQ(mesh.colors32[quad + 1], k_Red); // top-left
        EXPECT_EQ(mesh.colors32[quad + 2], k_Blue);
        EXPECT_EQ(mesh.colors32[quad + 3], k_Blue);
    }
    // The vertical gradient multiplies in: black at the bottom.
    gradient->verticalGradient = TwoColours(Color::black, Color::white);
    // At the bottom-left corner red times black leaves no colour, while the opacity stays full. At
    // the top-right corner blue times white stays blue.
    EXPECT_EQ(Filled().colors32[0], Color32(0, 0, 0, 255));
    EXPECT_EQ(Filled().colors32[2], k_Blue);
}

TEST_F(TextGradients, CornerColoursBecomeBytesAsColoursDoBeyondTheRangeHalfwayAndForNaN)
{
    const auto gradient = AddText<TextMeshGradient>("a");
    text->sceneObject()->SetActive(true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        Color horizontal;
        Color vertical;
    } cases[] = {
        {Color(2.0f, -1.0f, 0.5f, 1.0f), Color::white},
        {Color(1.0f / 510, 3.0f / 510, 5.0f / 510, 509.0f / 510), Color::white},
        {Color(0.3f, 0.6f, 0.9f, 0.7f), Color(0.5f, 0.25f, 0.75f, 1.0f)},
        {Color(nan, 0.2f, -0.0f, 1.0f), Color(1.0f, nan, 1.0f, 1.0f)},
        {Color(1e30f, -1e30f, 0.999f, 0.001f), Color::white},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index)
    {
        const auto& sample = cases[index];
        // Both keys hold the same colour, so the place of a corner does not matter and one
        // expected value, evaluated at 0, serves for all four.
        gradient->horizontalGradient = TwoColours(sample.horizontal, sample.horizontal);
        gradient->verticalGradient = TwoColours(sample.vertical, sample.vertical);
        const Color32 expected(gradient->horizontalGradient.Evaluate(0) * gradient->verticalGradient.Evaluate(0));
        const MeshTextMeshInfo& mesh = Filled();
        for (int corner = 0; corner < 4; ++corner)
        {
            EXPECT_EQ(mesh.colors32[corner], expected) << "case " << index << ", corner " << corner;
        }
    }
}

/// A gradient of one colour and one opacity, whatever the place.
Gradient Constant(Color color)
{
    Gradient gradient;
    gradient.colorKeys = {{color, 0.0f}, {color, 1.0f}};
    // The opacity has keys of its own, so the fourth channel is put there as well and all four
    // channels of the colour reach the fill.
    gradient.alphaKeys = {{color.a, 0.0f}, {color.a, 1.0f}};
    return gradient;
}

TEST_F(TextGradients, EveryChannelBecomesTheByteThatTheColoursOwnConversionGives)
{
    const auto gradient = AddText<TextMeshGradient>("a");
    text->sceneObject()->SetActive(true);
    constexpr float k_Infinity = std::numeric_limits<float>::infinity();
    std::vector<float> channels{std::numeric_limits<float>::quiet_NaN(),
                                -std::numeric_limits<float>::quiet_NaN(),
                                k_Infinity,
                                -k_Infinity,
                                std::numeric_limits<float>::max(),
                                -std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::denorm_min(),
                                -std::numeric_limits<float>::denorm_min(),
                                -0.0f,
                                8388608.0f,
                                -8388608.0f,
                                std::nextafter(1.0f, 2.0f),
                                std::nextafter(1.0f, 0.0f)};
    // Every byte, the halves between neighbouring bytes and the floats on each side of both.
    for (int byte = 0; byte <= 255; ++byte)
    {
        // For byte 0 the lower half is -0.5/255, and for byte 255 the upper half is 255.5/255, so
        // the list also steps just outside the range at both ends. Each byte adds nine floats:
        // three places with two neighbours each.
        for (const float place : {byte / 255.0f, (byte + 0.5f) / 255.0f, (byte - 0.5f) / 255.0f})
        {
            channels.insert(channels.end(),
                            {place, std::nextafter(place, -k_Infinity), std::nextafter(place, k_Infinity)});
        }
    }
    // A fixed seed gives the same sequence on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> wide(-2.0f, 3.0f);
    for (int extra = 0; extra < 400; ++extra)
    {
        channels.push_back(wide(random));
    }
    // Four channels a fill, each once against white and once against a random colour.
    for (std::size_t first = 0; first < channels.size(); first += 4)
    {
        Color horizontal;
        for (std::size_t channel = 0; channel < 4; ++channel)
        {
            // The index wraps so that the last fill has four channels too. The list holds 13 + 256
            // * 9 + 400 = 2717 floats, so the last group starts at 2716 and takes its other three
            // from the front.
            horizontal.*Color::Components[channel] = channels[(first + channel) % channels.size()];
        }
        for (const Color vertical : {Color::white, Color(wide(random), wide(random), wide(random), wide(random))})
        {
            gradient->horizontalGradient = Constant(horizontal);
            gradient->verticalGradient = Constant(vertical);
            const MeshTextMeshInfo& mesh = Filled();
            // Bottom-left, top-left, top-right, bottom-right; an infinite key blends into NaN away from its end.
            const float across[4]{0, 0, 1, 1};
            const float up[4]{0, 1, 1, 0};
            for (int corner = 0; corner < 4; ++corner)
            {
                // Evaluated at the corner's own place even though both keys are equal, because
                // blending between infinite keys can give different results at 0 and at 1.
                const Color32 expected(gradient->horizontalGradient.Evaluate(across[corner]) *
                                       gradient->verticalGradient.Evaluate(up[corner]));
                ASSERT_EQ(mesh.colors32[corner], expected) << "channels from " << first << ", corner " << corner;
            }
        }
    }
}

TEST_F(TextGradients, AcrossTheTextTheEndsTakeTheGradientsEndsAndReenablingMeasuresAgain)
{
    const auto gradient = AddText<TextMeshGradient>("abcd");
    gradient->perQuad = false;
    gradient->horizontalGradient = TwoColours(Color::red, Color::blue);
    text->sceneObject()->SetActive(true);
    const MeshTextMeshInfo& mesh = Filled();
    EXPECT_EQ(mesh.colors32[0], k_Red);
    // "d" starts at vertex 12, and its third corner is 14.
    EXPECT_EQ(mesh.colors32[14], k_Blue); // "d", top-right
    // The right edge of "a" is 10 into a text 40 wide, so it lies at 0.25.
    EXPECT_EQ(mesh.colors32[2], Color32(Color::Lerp(Color::red, Color::blue, 0.25f)));

    // The extents stay those of "abcd" until the component is enabled again.
    text->setText("ab");
    // The right edge of "b" lies at 20, which is 0.5 of the 40 measured for "abcd".
    EXPECT_EQ(Filled().colors32[6], Color32(Color::Lerp(Color::red, Color::blue, 0.5f)));
    // Turning the component off and on makes it measure "ab", whose width is 20, so the same
    // corner now lies at 1 and takes the last colour.
    gradient->setEnabled(false);
    gradient->setEnabled(true);
    EXPECT_EQ(Filled().colors32[6], k_Blue);
}

TEST_F(TextGradients, AcrossTheTextEveryCornerTakesBothGradientsWhereItLies)
{
    // Wrapped lines, a gap, a raised run and a wide character: corners that share a place and corners that do not.
    const auto gradient = AddText<TextMeshGradient>(
        "one two<space=7>three <voffset=3>four</voffset> five\u4E2Dsix seven eight nine ten eleven twelve");
    gradient->perQuad = false;
    gradient->horizontalGradient = TwoColours(Color(0.1f, 0.9f, 0.3f, 1.0f), Color(0.8f, 0.2f, 0.6f, 0.5f));
    gradient->verticalGradient = TwoColours(Color::white, Color(0.3f, 0.7f, 0.45f, 1.0f));
    text->sceneObject()->SetActive(true);
    EXPECT_TRUE(EveryCornerTakesBothGradientsWhereItLies(*gradient));
    // Makes sure that the text did wrap; on a single line the vertical gradient would be tried at
    // few heights.
    EXPECT_GT(text->textInfo().lineCount, 2);
    // Samples are not kept from one fill to the next.
    gradient->horizontalGradient = TwoColours(Color::black, Color::white);
    EXPECT_TRUE(EveryCornerTakesBothGradientsWhereItLies(*gradient));
}

/// Gradients of two to four keys in random places, of colours partly beyond the range, in either mode.
Gradient RandomGradient(std::mt19937& random)
{
    std::uniform_real_distribution<float> channel(-0.5f, 1.5f);
    std::uniform_real_distribution<float> place(0.0f, 1.0f);
    Gradient gradient;
    // One gradient in four is fixed, the others blend.
    gradient.mode = random() % 4 == 0 ? GradientMode::Fixed : GradientMode::Blend;
    gradient.colorKeys.clear();
    gradient.alphaKeys.clear();
    const int keys = 2 + static_cast<int>(random() % 3);
    for (int key = 0; key < keys; ++key)
    {
        // The first key lies at 0 and the last at 1, so every place between them has a key on
        // either side. Keys in between fall anywhere, for example at 0.7 and then 0.2, and need
        // the sorting below.
        const float time = key == 0 ? 0.0f : (key == keys - 1 ? 1.0f : place(random));
        gradient.colorKeys.push_back({Color(channel(random), channel(random), channel(random)), time});
        // Uses the time of the colour key, so after both sorts the two lists still have their keys
        // at the same places.
        gradient.alphaKeys.push_back({channel(random), time});
    }
    std::ranges::sort(gradient.colorKeys, {}, &GradientColorKey::time);
    std::ranges::sort(gradient.alphaKeys, {}, &GradientAlphaKey::time);
    return gradient;
}

TEST_F(TextGradients, AcrossTheTextRandomGradientsGiveEveryCornerTheProductOfBothWhereItLies)
{
    const auto gradient = AddText<TextMeshGradient>(
        "one two<space=7>three <voffset=3>four</voffset> five\u4E2Dsix seven eight nine ten eleven twelve");
    gradient->perQuad = false;
    text->sceneObject()->SetActive(true);
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round)
    {
        // Only the gradients change from round to round. The text stays as it is, so the extents
        // measured when the component was enabled remain right for every round.
        gradient->horizontalGradient = RandomGradient(random);
        gradient->verticalGradient = RandomGradient(random);
        ASSERT_TRUE(EveryCornerTakesBothGradientsWhereItLies(*gradient)) << "round " << round;
    }
}

TEST_F(TextGradients, AFillThatStartsFurtherOnInAChangedTextTakesTheGradientsAsTheyNowAre)
{
    for (const bool perQuad : {true, false})
    {
        SCOPED_TRACE(perQuad);
        const auto gradient = AddText<TextMeshGradient>("a");
        gradient->perQuad = perQuad;
        // With one colour at both ends the result does not depend on where the letter lies, so the
        // extents kept from "a" cannot disturb the mode across the text.
        gradient->horizontalGradient = TwoColours(Color::red, Color::red);
        text->sceneObject()->SetActive(true);
        ASSERT_EQ(Filled().colors32[0], k_Red);
        // The only character of the next fill comes after the last one of this.
        gradient->horizontalGradient = TwoColours(Color::blue, Color::blue);
        gradient->verticalGradient = TwoColours(Color::gray, Color::gray);
        // The space takes index 0, so "b" has index 1, which is greater than the 0 filled last.
        // Growing indices alone would make this look like the same fill going on; the first vertex
        // being 0 is what shows a new one.
        text->setText(" b");
        const MeshTextMeshInfo& mesh = Filled();
        ASSERT_EQ(mesh.vertexCount, 4);
        // Confirms the situation the test is about: a character further on in the text that still
        // begins at the mesh's first vertex.
        ASSERT_EQ(text->textInfo().characterInfo[1].vertexIndex, 0);
        for (int corner = 0; corner < 4; ++corner)
        {
            EXPECT_EQ(mesh.colors32[corner], Color32(Color::blue * Color::gray)) << "corner " << corner;
        }
    }
}

/// The fill across the text as a plain model with the component's kept samples: the extents measured once until it is
/// enabled again, a fill starting at a material's first vertex or where a character's index does not grow, the vertical
/// samples of the last two places, the horizontal ones by x, and a character's left corners taken from the right
/// corners of the one before it on the same line. Its bytes come from the plain clamp, scale and rounding of four
/// lanes.
struct GradientFillModel
{
    using Lanes = float __attribute__((vector_size(16)));
    using WholeLanes = std::int32_t __attribute__((vector_size(16)));
    using ByteLanes = std::uint8_t __attribute__((vector_size(4)));

    static Lanes LanesOf(const Color& color)
    {
        Lanes lanes;
        // Copies 16 bytes, which relies on Color starting with its four float channels one after
        // another.
        std::memcpy(&lanes, &color, sizeof lanes);
        return lanes;
    }

    static Color32 ProductBytes(const Color& left, const Color& right)
    {
        constexpr Lanes k_Zero{0.0f, 0.0f, 0.0f, 0.0f};
        constexpr Lanes k_One{1.0f, 1.0f, 1.0f, 1.0f};
        // The order of the two limits matters for NaN. The maximum of NaN and 0 gives 0, which the
        // minimum leaves at 0; taking the minimum with 1 first would turn NaN into 1 and so into
        // byte 255.
        const Lanes clamped =
            __builtin_elementwise_min(__builtin_elementwise_max(LanesOf(left) * LanesOf(right), k_Zero), k_One);
        // From 2 to the power of 23 on, neighbouring floats are 1 apart, so adding the shift
        // rounds to a whole number and subtracting it leaves that number. Ties go to the even one:
        // 0.5 becomes 0, and 1.5 and 2.5 both become 2. This holds only if the compiler does not
        // reorder the float arithmetic.
        constexpr float k_Shift = 8388608.0f;
        const Lanes rounded = (clamped * 255.0f + k_Shift) - k_Shift;
        // The clamp has left values from 0 to 255, so narrowing to a byte loses nothing.
        const ByteLanes bytes = __builtin_convertvector(__builtin_convertvector(rounded, WholeLanes), ByteLanes);
        Color32 result;
        std::memcpy(&result, &bytes, sizeof result);
        return result;
    }

    struct Sample
    {
        float at = 0.0f;
        Color color;
        // Needed because 0 is a real place: without the flag an empty entry would pass for a
        // sample taken at 0.
        bool valid = false;
    };

    // Looks up t in the two kept entries and evaluates the gradient only on a miss, which pushes
    // out the older entry. A hit leaves the order alone. NaN equals nothing, so it is evaluated on
    // each call.
    static Color SampleAt(const Gradient& gradient, float t, std::array<Sample, 2>& cache)
    {
        for (const Sample& sample : cache)
        {
            if (sample.valid && sample.at == t)
            {
                return sample.color;
            }
        }
        cache[1] = cache[0];
        cache[0] = {t, gradient.Evaluate(t), true};
        return cache[0].color;
    }

    struct HorizontalSample
    {
        float x = 0.0f;
        Color color;
        // Matches the model's counter only for samples of the current fill. The counter starts at
        // 1, so an entry that was never written, with 0 here, does not match.
        std::uint32_t generation = 0;
    };

    Color SampleAcross(float x)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        // The product wraps at 32 bits and its top 8 bits pick one of the 256 slots. Places that
        // share a slot overwrite each other, so x itself is compared as well. Zero goes to slot 0
        // and negative zero to slot 128, so these two are sampled separately although they compare
        // equal.
        HorizontalSample& sample = horizontal[(bits * 0x9E3779B1u) >> 24];
        if (sample.generation != generation || sample.x != x)
        {
            sample = {x, component.horizontalGradient.Evaluate(extents.AcrossX(x)), generation};
        }
        return sample.color;
    }

    // Drops every kept sample when a fill starts, since the gradients may have changed. Raising
    // the counter outdates all 256 horizontal entries without clearing them. The extents are left
    // alone, as they outlive a fill.
    void Forget()
    {
        ++generation;
        vertical = {};
        lastValid = false;
    }

    // Gives the bytes of character i in the order bottom-left, top-left, top-right, bottom-right.
    // Each call depends on the calls before it, so the model has to be called once for every fill
    // of the component and in the same order.
    std::array<Color32, 4> Fill(const MeshTextInfo& info, int i, int index_X4)
    {
        // Either sign is enough. After character 3, filling 3 or 2 starts a new fill whatever the
        // vertex, and filling 5 does so only at vertex 0.
        const bool newFill = index_X4 == 0 || i <= lastFilled;
        lastFilled = i;
        const MeshTextCharacterInfo& character = info.characterInfo[i];
        if (component.perQuad)
        {
            // The four colours are worked out when a fill starts and shared by its later
            // characters. A gradient changed in the middle, or a switch to this mode there, shows
            // the quad of the last fill that started in this mode.
            if (newFill)
            {
                const Color h0 = component.horizontalGradient.Evaluate(0);
                const Color h1 = component.horizontalGradient.Evaluate(1);
                const Color v0 = component.verticalGradient.Evaluate(0);
                const Color v1 = component.verticalGradient.Evaluate(1);
                quad = {ProductBytes(h0, v0), ProductBytes(h0, v1), ProductBytes(h1, v1), ProductBytes(h1, v0)};
            }
            return quad;
        }
        // Measuring again also makes the samples stale, even in the middle of a fill: the
        // horizontal ones are kept by x, and the same x lies elsewhere in new extents.
        if (newFill || !measured)
        {
            Forget();
        }
        if (!measured)
        {
            extents = TextExtents::Measure(info);
            measured = true;
        }
        const Vector3 bottomLeft = character.bottomLeft;
        const Vector3 topRight = character.topRight;
        // Compares both edges exactly, so a raised letter counts as another line. An edge that is
        // NaN never matches, and its colours are looked up for each character.
        const bool sameLine = lastValid && lastBottomY == bottomLeft.y && lastTopY == topRight.y;
        if (!sameLine)
        {
            lastBottomY = bottomLeft.y;
            lastTopY = topRight.y;
            bottom = SampleAt(component.verticalGradient, extents.AcrossY(bottomLeft.y), vertical);
            top = SampleAt(component.verticalGradient, extents.AcrossY(topRight.y), vertical);
        }
        std::array<Color32, 4> colors;
        // A letter from -90 to -80 after one from -100 to -90 takes over the finished bytes at
        // -90. This needs the same line too, because those bytes already contain the vertical
        // colours.
        if (sameLine && lastX == bottomLeft.x)
        {
            colors[0] = lastBottom;
            colors[1] = lastTop;
        }
        else
        {
            const Color left = SampleAcross(bottomLeft.x);
            colors[0] = ProductBytes(left, bottom);
            colors[1] = ProductBytes(left, top);
        }
        const Color right = SampleAcross(topRight.x);
        colors[2] = ProductBytes(right, top);
        colors[3] = ProductBytes(right, bottom);
        // The right corners of this character are what the next one may take as its left corners.
        lastX = topRight.x;
        lastBottom = colors[3];
        lastTop = colors[2];
        lastValid = true;
        return colors;
    }

    // Read afresh at each call, so changes to the gradients and to perQuad reach the model by
    // themselves. Only enabling again has to be told to it, through measured.
    const TextMeshGradient& component;
    bool measured = false;
    TextExtents extents;
    // The greatest int makes the very first call count as a new fill, whichever character it is
    // for.
    int lastFilled = std::numeric_limits<int>::max();
    std::array<HorizontalSample, 256> horizontal;
    std::uint32_t generation = 1;
    std::array<Sample, 2> vertical;
    std::array<Color32, 4> quad;
    float lastBottomY = 0.0f;
    float lastTopY = 0.0f;
    Color bottom;
    Color top;
    float lastX = 0.0f;
    Color32 lastBottom;
    Color32 lastTop;
    bool lastValid = false;
};

/// A character whose corners lie on these edges.
void Place(MeshTextCharacterInfo& character, float left, float right, float bottom, float top)
{
    character.isVisible = true;
    character.bottomLeft = {left, bottom, 0};
    character.topLeft = {left, top, 0};
    character.topRight = {right, top, 0};
    character.bottomRight = {right, bottom, 0};
}

TEST_F(TextGradients, FillsOfAnyOrderGeometryAndChangesGiveTheBytesOfThePlainModel)
{
    // The text itself stays empty; the characters come from the table below, which is handed to
    // the hooks directly.
    const auto gradient = AddText<TextMeshGradient>("");
    text->sceneObject()->SetActive(true);
    GradientFillModel model{*gradient};
    std::mt19937 random(23);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const auto pick = [&](const auto& values) { return values[random() % std::size(values)]; };
    constexpr float k_Nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float k_Infinity = std::numeric_limits<float>::infinity();
    // Few edges, so that lines and places repeat; odd floats among them.
    const float edges[]{-100, -90, -80, -75.5f, -60, -0.0f, 0, 10, 20, 35, 1e-40f, 1e30f, -1e30f, k_Nan, k_Infinity};
    const float lines[]{-20, 0, 0, 20, 40, -0.0f, 1e-40f, k_Nan, -k_Infinity};
    MeshTextInfo info;
    info.meshInfo.resize(2);
    const auto layOut = [&](int count) {
        info.characterInfo.resize(static_cast<std::size_t>(count));
        info.characterCount = count;
        float bottom = pick(lines);
        float top = bottom + 20;
        float left = pick(edges);
        for (MeshTextCharacterInfo& character : info.characterInfo)
        {
            if (chance(15))
            {
                bottom = pick(lines);
                top = chance(90) ? bottom + 20 : pick(lines);
            }
            // Mostly where the one before ended.
            left = chance(80) ? left : pick(edges);
            // Usually 10 further on, so a run such as -90, -80, -70 lets neighbours share an edge;
            // otherwise a width may be negative, infinite or NaN.
            const float right = chance(80) ? left + 10 : pick(edges);
            Place(character, left, right, bottom, top);
            left = right;
            // Vertices are counted for each material, so the first character on the second mesh
            // has vertex 0 even in the middle of a run, and that starts a new fill.
            character.materialReferenceIndex = chance(10) ? 1 : 0;
        }
    };
    layOut(12);
    int next = -1;
    // Now and then a gradient of one colour whose channels are odd floats or halfway between two bytes.
    const float channels[]{k_Nan, k_Infinity, -k_Infinity, -0.0f, 1e-40f, 0.5f / 255, 127.5f / 255, 2.0f, -1.0f};
    const auto anyGradient = [&] {
        return chance(25) ? Constant(Color(pick(channels), pick(channels), pick(channels), pick(channels)))
                          : RandomGradient(random);
    };
    for (int step = 0; step < 4000; ++step)
    {
        if (chance(3))
        {
            gradient->horizontalGradient = anyGradient();
        }
        if (chance(3))
        {
            gradient->verticalGradient = anyGradient();
        }
        if (chance(2))
        {
            gradient->perQuad = !gradient->perQuad;
        }
        if (chance(2))
        {
            // The table changes; the extents stay as measured until the component is enabled again.
            layOut(1 + static_cast<int>(random() % 40));
        }
        if (chance(2))
        {
            gradient->setEnabled(false);
            gradient->setEnabled(true);
            // Follows the component, which measures again after being enabled. Without this the
            // model would keep the old extents and the two would part.
            model.measured = false;
        }
        if (chance(10))
        {
            for (MeshTextMeshInfo& mesh : info.meshInfo)
            {
                // Starts the vertices of both meshes over, so a new fill can begin at a character
                // further on than the last.
                mesh.vertexCount = 0;
            }
        }
        // Mostly the next character, sometimes one further on, one again or one before.
        next = chance(85) ? next + 1 + static_cast<int>(random() % 2)
                          : static_cast<int>(random() % static_cast<unsigned>(info.characterCount));
        // Also catches an index left over from a longer table: after a new layout of 12
        // characters, 30 would lie past the end.
        if (next >= info.characterCount)
        {
            next = 0;
        }
        const int index = next;
        // The hook writes the character's first vertex here, and the model needs that number, so
        // the model runs after the hook.
        int index_X4 = -1;
        if (chance(50))
        {
            text->fillCharacterVertexBuffers(info, index, index_X4);
        }
        else
        {
            // The model makes no difference between the two hooks or the values of the flag, so
            // the first four colours must agree for all of them, and the kept samples must carry
            // over from one hook to the other.
            text->fillCharacterVertexBuffersVolumetric(info, index, index_X4, chance(50));
        }
        const std::array<Color32, 4> expected = model.Fill(info, index, index_X4);
        const MeshTextMeshInfo& mesh = info.meshInfo[info.characterInfo[index].materialReferenceIndex];
        for (int corner = 0; corner < 4; ++corner)
        {
            ASSERT_EQ(mesh.colors32[index_X4 + corner], expected[corner]) << "step " << step << ", corner " << corner;
        }
    }
}

TEST_F(TextGradients, AnExtentWithoutWidthOrHeightSamplesTheGradientAtZero)
{
    const auto gradient = AddText<TextMeshGradient>("");
    gradient->perQuad = false;
    gradient->horizontalGradient = TwoColours(Color::red, Color::blue);
    gradient->verticalGradient = TwoColours(Color::white, Color::black);
    text->sceneObject()->SetActive(true);
    // A table of one character that is a point.
    MeshTextInfo info;
    info.characterCount = 1;
    info.characterInfo.resize(1);
    info.characterInfo[0].isVisible = true;
    info.characterInfo[0].bottomLeft = info.characterInfo[0].topLeft = {5, 5, 0};
    info.characterInfo[0].topRight = info.characterInfo[0].bottomRight = {5, 5, 0};
    info.meshInfo.resize(1);
    int index_X4 = -1;
    text->fillCharacterVertexBuffers(info, 0, index_X4);
    EXPECT_EQ(index_X4, 0);
    EXPECT_EQ(info.meshInfo[0].vertexCount, 4);
    EXPECT_EQ(info.meshInfo[0].vertices.size(), 4u);
    for (int corner = 0; corner < 4; ++corner)
    {
        // With no width or height a place would be 0 divided by 0. Counting it as 0 gives red
        // times white; counting it as 1 would give blue times black.
        EXPECT_EQ(info.meshInfo[0].colors32[corner], k_Red);
    }
}

TEST_F(TextGradients, GivingUpTheHooksOrBeingDestroyedGivesTheTextItsOrdinaryFill)
{
    const auto gradient = AddText<TextMeshGradient>("ab");
    gradient->horizontalGradient = TwoColours(Color::red, Color::red);
    text->sceneObject()->SetActive(true);
    EXPECT_EQ(Filled().colors32[0], k_Red);
    gradient->UnRegisterVertexBuffersAction();
    EXPECT_FALSE(text->fillCharacterVertexBuffers);
    EXPECT_EQ(Filled().colors32[0], Color32(255, 255, 255, 255));

    // Takes the hooks again first, so that there is something for the destruction below to give
    // up.
    gradient->RegisterVertexBuffersAction();
    DestroyImmediate(gradient);
    EXPECT_FALSE(text->fillCharacterVertexBuffers);
    EXPECT_FALSE(text->fillCharacterVertexBuffersVolumetric);
    EXPECT_EQ(Filled().vertexCount, 8);
}

struct TextGradientTextures : TextGradients
{
    void SetUp() override
    {
        // Two rows of 4 pixels: "0" at 0.25 and "1" at 0.75, both of mode 1.
        settings = New<PmrGUISettings>();
        // The middle of the second row is (4 + 2) / 8 = 0.75 of the height, the row that the key
        // "1" picks in the tests.
        SetField(settings, "m_GradientTexture", New<Texture>(8, 8).Cast<Texture>());
        settings->Fill();
        settings->OnPreload();
    }

    Ref<PmrGUISettings> settings;
};

TEST_F(TextGradientTextures, WritesTheRowAndTheCoordinateOfEachCornerIntoNormalsAndTangents)
{
    const auto advance = AddText<TextMeshGradientAdvance>("abcd");
    advance->gradientKey = "1";
    const auto material = New<Material>();
    text->setFontSharedMaterial(material);
    text->sceneObject()->SetActive(true);
    EXPECT_EQ(advance->gradientTexture, settings->fontGradientTexture());
    EXPECT_EQ(material->GetTexture(PmrShaderPropertyID::propID_GradientTexture()), settings->fontGradientTexture());
    EXPECT_EQ(advance->gradientTextureStyleName(), "1");

    // Style 1 runs across the text's width, from x = -100 to -60.
    const MeshTextMeshInfo& mesh = Filled();
    EXPECT_EQ(mesh.normals[0], Vector3(0, 0.75f, 1));
    // Vertex 6 is the top-right corner of "b" at x = -80, which is 20 of 40, so 0.5. The second
    // number is the row.
    EXPECT_EQ(mesh.normals[6], Vector3(0.5f, 0.75f, 1));
    // The last two numbers repeat the coordinate and the row found in the normal.
    EXPECT_EQ(mesh.tangents[6], Vector4(-1, 0, 0.5f, 0.75f));

    struct Case
    {
        int style;
        float bottomLeft, topLeft, topRight;
    };
    // Expected coordinates for "b", from vertex 4 on. Style 2 rises from bottom to top and style 4
    // falls. Styles 3 and 0 go from 0 to 1 within the letter; measured across the text, its edges
    // would be 0.25 and 0.5.
    const Case cases[] = {{2, 0, 1, 1}, {4, 1, 0, 0}, {3, 0, 0, 1}, {0, 0, 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.style);
        advance->gradientStyle = c.style;
        const MeshTextMeshInfo& styled = Filled();
        EXPECT_EQ(styled.normals[4].x, c.bottomLeft);
        EXPECT_EQ(styled.normals[5].x, c.topLeft);
        EXPECT_EQ(styled.normals[6].x, c.topRight);
    }
}

TEST_F(TextGradientTextures, AResetToColourTypeZeroLeavesTheOrdinaryNormalsAndAnUnknownKeyKeepsTheRow)
{
    const auto advance = AddText<TextMeshGradientAdvance>("ab");
    advance->gradientKey = "1";
    text->sceneObject()->SetActive(true);
    EXPECT_EQ(Filled().normals[0].y, 0.75f);

    // Colour type 0 gives up the hooks, so the next fill writes the text's own normals and
    // tangents.
    advance->ResetGradient(0, "1");
    EXPECT_FALSE(text->fillCharacterVertexBuffers);
    EXPECT_EQ(Filled().normals[0], Vector3(0, 0, -1));
    EXPECT_EQ(Filled().tangents[0], Vector4(-1, 0, 0, 1));
    EXPECT_TRUE(advance->isDirty());

    // Cleared so that the check below shows the reset fetching the texture from the settings
    // again.
    advance->gradientTexture = nullptr;
    advance->ResetGradient(1, "no such row");
    EXPECT_EQ(advance->gradientStyle, 1);
    EXPECT_EQ(advance->gradientTexture, settings->fontGradientTexture());
    // No row has the new key, so the row of "1" stays in use, although the style name already
    // reports the new key.
    EXPECT_EQ(Filled().normals[0].y, 0.75f);
    EXPECT_EQ(advance->gradientTextureStyleName(), "no such row");

    // A change of the text reaches it through the text's dirty callbacks.
    advance->setIsDirty(false);
    text->setText("abc");
    EXPECT_TRUE(advance->isDirty());
}

} // namespace
} // namespace Palomir
