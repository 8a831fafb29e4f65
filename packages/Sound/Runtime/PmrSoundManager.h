#pragma once

#include "Base/Collections/HashMap.h"
#include "Sound/Runtime/PmrSoundClipGroup.h"

namespace Palomir
{

/// One row of the game's sound table.
struct PmrSoundPlaySettingModel
{
    bool isOk = false;     ///< The row exists.
    std::string audioName; ///< The clip's name among the cached clips.
    std::string assetPath; ///< Where the clip is loaded from when it is not among them.
    bool isLoop = false;
    int audioNo = 0;
    int sourceIndex = 0;
    float volumn = 0.0f; ///< From 0 to 1.
};

/// Plays the sounds of the game's table by number, each on one of a fixed set of sources. A clip is either placed in
/// the scene or loaded from the default package, and then held until another loaded clip takes its source.
class PmrSoundManager : public Behaviour
{
public:
    static constexpr int k_MusicSource = 0;
    static constexpr int k_LastEffectSource = 10; ///< Higher sources are never muted.

    /// These keep sounds from starting, and stop none.
    static bool HideGameMusic;
    static bool HideSound;

    /// The manager that woke last; empty once that is destroyed.
    static Ref<PmrSoundManager> Instance();

    std::vector<Ref<AudioSource>> AudioSources;
    std::vector<Ref<AudioClip>> CacheAudioClicp; ///< Read once, on waking.
    Ref<PmrSoundClipGroup> SoundGroup;

    /// The game's look-up in its table.
    Func<PmrSoundPlaySettingModel(int audioNo)> AudioCfgFinder;

    /// A missing row or clip is logged. Here and below, a source index outside the list raises `RangeError`.
    void Play(int audioNo);

    void Stop(int index);
    void StopAll();
    void StopAllExceptBGM();

    float GetVolumn(int index) const;
    void SetVolumn(int index, float value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool IsMuted(int sourceIndex);
    void StopFrom(int firstIndex);
    void PlayClip(const Ref<AudioClip>& clip, const PmrSoundPlaySettingModel& row);
    void LoadAndPlay(const PmrSoundPlaySettingModel& row);
    /// Answers whether it has kept the handle.
    bool PlayLoaded(const Ref<AssetHandle>& handle, const PmrSoundPlaySettingModel& row);

    HashMap<std::string, Ref<AudioClip>> _cacheAudioDic;
    HashMap<int, Ref<AssetHandle>> loadDic; ///< By source index.
};

} // namespace Palomir
