/*
 * Exercises the sound components, the manager and the clip group against an offline package of
 * small test assets. The fixture builds a manager with twelve sources and one cached clip, and its
 * single table row is rewritten by Play before each request. Loads complete only as frames are
 * stepped, so tests step a frame between asking for a loaded clip and checking it.
 */
#include "ContentSupport/TestContent.h"
#include "Engine/Canvas/Button.h"
#include "GUI/Runtime/Buttons/PmrButton.h"
#include "Sound/Runtime/PmrBaseSoundCompoment.h"
#include "Sound/Runtime/PmrSoundManager.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/Sounds.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

// Indices run from 0 to 11, one past k_LastEffectSource, so that a source no flag mutes is covered
// too.
constexpr int k_SourceCount = 12;

struct Sounds : testing::Test
{
    Sounds()
    {
        // The last path lies in the folder from which PmrSoundClipGroup::Play builds its paths, so
        // the group finds it as "hit".
        for (const char* path : {"Assets/a.mp3", "Assets/b.mp3", "Assets/GameAssets/Prefabs/Sound/Skill/hit.mp3"})
        {
            content.Add(path, MakeSilentMp3(50));
        }
        // The clip inside is named "other" while the file is "misnamed", which makes the manager's
        // name check refuse it.
        content.Add("Assets/misnamed.asset", R"({"$type": "Engine.AudioClip", "m_Name": "other", "m_Length": 1})");
        package = content.StartOffline();

        for (int i = 0; i < k_SourceCount; ++i)
        {
            manager->AudioSources.push_back(manager->AddComponent<AudioSource>());
        }
        manager->CacheAudioClicp = {New<AudioClip>(1.0f)};
        manager->CacheAudioClicp[0]->setName("cached");
        // The row is read at call time, so later changes to it take effect. Any other number gets
        // a default row, whose isOk is false.
        manager->AudioCfgFinder = [this](int number) {
            return number == row.audioNo ? row : PmrSoundPlaySettingModel();
        };
        // Waking must come last: Awake reads CacheAudioClicp once, so a clip added afterwards
        // would not be found.
        manager->sceneObject()->SetActive(true);
    }

    void Play(int sourceIndex, std::string assetPath = {})
    {
        row.sourceIndex = sourceIndex;
        row.audioName = assetPath.empty() ? "cached" : "";
        row.assetPath = std::move(assetPath);
        manager->Play(row.audioNo);
    }

    std::vector<int> PlayingSources() const
    {
        std::vector<int> playing;
        for (int i = 0; i < k_SourceCount; ++i)
        {
            if (manager->AudioSources[i]->isPlaying())
            {
                playing.push_back(i);
            }
        }
        return playing;
    }

    /// Whether the clip outlives an unload pass, as it does while some handle holds it.
    bool IsHeld(const Ref<AudioClip>& clip) const
    {
        package->LoopUnloadUnusedSync();
        // A reference to an unloaded clip compares equal to null, so the caller's own reference
        // shows the outcome without keeping the clip alive.
        return clip != nullptr;
    }

    LogCapture log;
    TestContent content;
    Ref<ResourcePackage> package;
    Ref<PmrSoundManager> manager = AddAsleep<PmrSoundManager>();
    PmrSoundPlaySettingModel row{
        .isOk = true, .audioName = "cached", .isLoop = true, .audioNo = 200001, .volumn = 0.5f};
};

TEST_F(Sounds, CachedClipsStartAtOnceUnlessTheirKindOfSourceIsMuted)
{
    const auto playEverywhere = [&](bool hideMusic, bool hideSound) {
        PmrSoundManager::HideGameMusic = hideMusic;
        PmrSoundManager::HideSound = hideSound;
        manager->StopAll();
        // These are the edges of the muting ranges: music, the first and last effect sources, and
        // the first source beyond them.
        for (const int index : {0, 1, 10, 11})
        {
            Play(index);
        }
        return PlayingSources();
    };
    EXPECT_THAT(playEverywhere(true, false), testing::ElementsAre(1, 10, 11));
    EXPECT_THAT(playEverywhere(true, true), testing::ElementsAre(11));
    EXPECT_THAT(playEverywhere(false, true), testing::ElementsAre(0, 11));

    manager->StopAllExceptBGM();
    // Two seconds outlast the one-second cached clip, so source 0 is still playing only because
    // the row's isLoop reached it.
    StepSeconds(2);
    EXPECT_THAT(PlayingSources(), testing::ElementsAre(0));
    EXPECT_EQ(manager->GetVolumn(0), 0.5f);
}

TEST_F(Sounds, ALoadedClipIsHeldUntilAnotherTakesItsSourceOrTheManagerEnds)
{
    Play(1, "Assets/a.mp3");
    StepFrame();
    const auto first = manager->AudioSources[1]->clip();
    EXPECT_TRUE(IsHeld(first));

    Play(1, "Assets/b.mp3");
    StepFrame();
    const auto second = manager->AudioSources[1]->clip();
    // Loading b.mp3 onto the same source released the handle of a.mp3, its only one.
    EXPECT_FALSE(IsHeld(first));
    EXPECT_EQ(second->name(), "b");
    EXPECT_THAT(PlayingSources(), testing::ElementsAre(1));

    Play(2, "Assets/b.mp3");
    // The load for source 2 is still pending here. Two handles to b.mp3 must go: the one stored
    // for source 1, through OnDestroy, and the pending one, through the callback that finds no
    // manager in the next frame.
    DestroyImmediate(manager);
    StepFrame();
    EXPECT_FALSE(IsHeld(second));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Sounds, WhatIsMissingIsReportedAndNothingPlays)
{
    // Index 12 is one past the end. It raises before any load starts, so this request adds no log
    // entry.
    EXPECT_THROW(Play(k_SourceCount, "Assets/a.mp3"), RangeError);
    Play(1, "Assets/missing.mp3");
    Play(1, "Assets/misnamed.asset");
    StepFrames(2);
    manager->Play(5);
    manager->AudioCfgFinder = nullptr;
    manager->Play(5);

    // Two loads fail but only one is logged: the missing file is reported, while the misnamed clip
    // is dropped silently.
    EXPECT_EQ(log.Count("找不到这个文件;"), 1);
    EXPECT_TRUE(log.Contains("找不到这个文件;Assets/missing.mp3"));
    EXPECT_TRUE(log.Contains("没有找到audioNo=5的配置，请检查表"));
    EXPECT_TRUE(log.Contains("AudioCfgFinder is null"));
    EXPECT_THAT(PlayingSources(), testing::IsEmpty());
}

TEST_F(Sounds, ComponentsPlayOnStartAndOnEitherKindOfButton)
{
    const auto takePlaying = [&] {
        const bool wasPlaying = !PlayingSources().empty();
        // The clip loops, so it must be stopped for the next check to begin from silence.
        manager->StopAll();
        return wasPlaying;
    };
    const CanvasStage stage;
    const auto panel = stage.AddPanel();
    panel->AddComponent<PmrButton>();
    panel->AddComponent<PmrClickSoundCompoment>();
    panel->SetActive(true);
    // The button is added after the sound component, which works because Start runs only in the
    // next frame, when both are present.
    const auto button = SceneObject::Create()->AddComponent<PmrClickSoundCompoment>()->AddComponent<Button>();
    StepFrame();
    EXPECT_FALSE(takePlaying());

    stage.Press();
    EXPECT_TRUE(takePlaying());
    button->Click();
    EXPECT_TRUE(takePlaying());
    // The flag is set before the frame in which Start reads it. The component's default audioNo
    // matches the fixture's row.
    SceneObject::Create()->AddComponent<PmrBaseSoundCompoment>()->playOnLoad = true;
    StepFrame();
    EXPECT_TRUE(takePlaying());
}

TEST_F(Sounds, AGroupUsesASilentItemOrTakesOverALesserSound)
{
    const auto group = manager->AddComponent<PmrSoundClipGroup>();
    group->Template = SceneObject::CreateTemplate("Voice")->AddComponent<PmrSoundClipGroupItem>();
    group->Template->source = group->Template->AddComponent<AudioSource>();
    group->Items = group->transform();
    group->Init({{7, 2}});
    // Ignored because the group is already set up, so channel 8 is never made and the last Play
    // below raises KeyError.
    group->Init({{8, 1}});
    const auto play = [&](const char* name, int sort) {
        const auto item = group->Play(7, name, sort, 0);
        StepFrame();
        return item ? item->name() : "none";
    };

    EXPECT_EQ(play("hit", 5), "audio_channel_7_0");
    EXPECT_EQ(play("hit", 3), "audio_channel_7_1");
    // Both items are busy with sorts 5 and 3, and an equal priority takes nothing over. The 4 that
    // follows displaces the 3 on the second item.
    EXPECT_EQ(play("hit", 3), "none");
    EXPECT_EQ(play("hit", 4), "audio_channel_7_1");
    const auto first = group->GetComponentInChildren<PmrSoundClipGroupItem>();
    const auto clip = first->source->clip();
    StepSeconds(1.3f);
    // Both voices have ended by now, so priority 0 gets the first item although its old sort was
    // 5. The load then finds no clip and Clear sets the sort to -1.
    EXPECT_EQ(play("missing", 0), "audio_channel_7_0");
    EXPECT_EQ(first->sort, -1);
    EXPECT_THROW(group->Play(8, "hit", 0, 0), KeyError);

    // The second item still holds a handle to the "hit" clip; destroying the object releases it
    // through OnDestroy.
    DestroyImmediate(group->sceneObject());
    EXPECT_FALSE(IsHeld(clip));
}

} // namespace
} // namespace Palomir
