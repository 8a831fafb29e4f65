/*
 * Turns a sound number into a playing source. Play looks up the row, drops it if its source is
 * muted, then either starts a cached clip at once or loads one and starts it in a callback. Awake
 * fills the cache by clip name, while loadDic keeps one handle per source so that a loaded clip
 * stays in memory while it may be in use.
 */
#include "Sound/Runtime/PmrSoundManager.h"

#include "AssetPackage/AssetPackages.h"
#include "Base/Collections/Lists.h"
#include "Base/IO/Path.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"

namespace Palomir
{

PMR_REFLECT(PmrSoundPlaySettingModel)
{
    PMR_FIELD(isOk);
    PMR_FIELD(audioName);
    PMR_FIELD(assetPath);
    PMR_FIELD(isLoop);
    PMR_FIELD(audioNo);
    PMR_FIELD(sourceIndex);
    PMR_FIELD(volumn);
}

PMR_REFLECT(PmrSoundManager, Behaviour)
{
    PMR_FIELD(AudioSources);
    PMR_FIELD(CacheAudioClicp);
    PMR_FIELD(SoundGroup);
}

bool PmrSoundManager::HideGameMusic = false;
bool PmrSoundManager::HideSound = false;

Ref<PmrSoundManager> PmrSoundManager::Instance()
{
    return Immortal<Weak<PmrSoundManager>>().Lock();
}

void PmrSoundManager::Awake()
{
    Immortal<Weak<PmrSoundManager>>() = this;
    for (const Ref<AudioClip>& clip : CacheAudioClicp)
    {
        // Empty entries in the scene's list are skipped, since the clip's name is needed as the
        // key.
        if (clip)
        {
            _cacheAudioDic.Set(clip->name(), clip);
        }
    }
}

void PmrSoundManager::OnDestroy()
{
    // Covers only handles that PlayLoaded has stored. Loads still under way are not in loadDic;
    // their callback releases them.
    for (const auto& [index, handle] : loadDic)
    {
        handle->Release();
    }
}

void PmrSoundManager::Play(int audioNo)
{
    if (!AudioCfgFinder)
    {
        PmrDebug::LogFatal("AudioCfgFinder is null");
        return;
    }
    const PmrSoundPlaySettingModel row = AudioCfgFinder(audioNo);
    if (!row.isOk)
    {
        PmrDebug::LogErrorFormat("没有找到audioNo={0}的配置，请检查表", audioNo);
        return;
    }
    // Tested before the cache and the load, so a muted sound costs no loading.
    if (IsMuted(row.sourceIndex))
    {
        return;
    }
    // Checked here so that a bad index raises in the caller, before a load starts, and not later
    // from the load's callback.
    CheckIndex(row.sourceIndex, AudioSources.size());
    if (const Ref<AudioClip> cached = _cacheAudioDic.GetOrDefault(row.audioName))
    {
        PlayClip(cached, row);
    }
    else
    {
        LoadAndPlay(row);
    }
}

bool PmrSoundManager::IsMuted(int sourceIndex)
{
    // Source 0 is music, 1 to 10 are effects, and 11 upwards is neither, so no flag applies to it.
    const bool isEffect = sourceIndex > k_MusicSource && sourceIndex <= k_LastEffectSource;
    return (HideGameMusic && sourceIndex == k_MusicSource) || (HideSound && isEffect);
}

void PmrSoundManager::PlayClip(const Ref<AudioClip>& clip, const PmrSoundPlaySettingModel& row)
{
    AudioSource& source = *At(AudioSources, row.sourceIndex);
    source.setClip(clip);
    source.loop = row.isLoop;
    source.setVolume(row.volumn);
    source.Play();
}

void PmrSoundManager::LoadAndPlay(const PmrSoundPlaySettingModel& row)
{
    // The row is copied because the caller's local is gone when the load completes. The weak
    // reference lets the manager be destroyed meanwhile; the handle then has no owner and is
    // released here, as it is when PlayLoaded declines it.
    const auto onLoaded = [manager = Weak(this), row](const Ref<AssetHandle>& handle) {
        if (!manager || !manager->PlayLoaded(handle, row))
        {
            handle->Release();
        }
    };
    AssetPackages::defaultPackage()->LoadAssetAsync<AudioClip>(row.assetPath)->OnCompleted(onLoaded);
}

bool PmrSoundManager::PlayLoaded(const Ref<AssetHandle>& handle, const PmrSoundPlaySettingModel& row)
{
    const Ref<AudioClip> clip = handle->GetAssetObject<AudioClip>();
    if (!clip)
    {
        PmrDebug::LogError("找不到这个文件;" + row.assetPath);
        return false;
    }
    if (clip->name() != Path::GetFileNameWithoutExtension(row.assetPath))
    {
        return false;
    }
    PlayClip(clip, row);
    // The swap follows PlayClip, so the old clip is let go only once the source has the new one.
    // After a.mp3 and then b.mp3 on source 1, the entry holds b's handle and a's is released. A
    // first load finds an empty entry. Cached clips leave the entry untouched.
    if (const Ref<AssetHandle> former = std::exchange(loadDic[row.sourceIndex], handle))
    {
        former->Release();
    }
    return true;
}

void PmrSoundManager::Stop(int index)
{
    At(AudioSources, index)->Stop();
}

void PmrSoundManager::StopAll()
{
    StopFrom(0);
}

void PmrSoundManager::StopAllExceptBGM()
{
    StopFrom(k_MusicSource + 1);
}

void PmrSoundManager::StopFrom(int firstIndex)
{
    for (int index = firstIndex; index < CountOf(AudioSources); ++index)
    {
        Stop(index);
    }
}

float PmrSoundManager::GetVolumn(int index) const
{
    return At(AudioSources, index)->volume();
}

void PmrSoundManager::SetVolumn(int index, float value)
{
    At(AudioSources, index)->setVolume(value);
}

} // namespace Palomir
