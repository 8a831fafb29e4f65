/*
 * Steps frames of fixed length to check when a source stops by itself, and which changes to the
 * source or its clip stop it.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Frame/Time.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

using namespace TestSupport;

Ref<AudioSource> PlayOneSecond()
{
    const auto source = SceneObject::Create()->AddComponent<AudioSource>();
    source->setClip(New<AudioClip>(1.0f));
    source->Play();
    return source;
}

TEST(AudioSources, EndWithTheirClipWhateverTheTimeScaleUnlessTheyLoop)
{
    const auto once = PlayOneSecond();
    const auto looping = PlayOneSecond();
    looping->loop = true;
    Time::setTimeScale(0);

    // Three steps reach 0.75 s of the one-second clip. Two more reach 1.25 s, so one source has
    // ended and the looping one has wrapped round to 0.25 s.
    StepFrames(3, 0.25f);
    EXPECT_TRUE(once->isPlaying());
    StepFrames(2, 0.25f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FLOAT_EQ(looping->time(), 0.25f);
}

TEST(AudioSources, StopWhenDisabledAndWhenTheClipIsReplacedOrUnloaded)
{
    const std::array sources{PlayOneSecond(), PlayOneSecond(), PlayOneSecond()};
    sources[0]->setEnabled(false);
    // Playing while disabled must not start the sound again.
    sources[0]->Play();
    sources[1]->setClip(New<AudioClip>(2.0f));
    DestroyImmediate(sources[2]->clip());
    StepFrame();
    EXPECT_TRUE(std::ranges::none_of(sources, &AudioSource::isPlaying));
}

} // namespace
} // namespace Engine
