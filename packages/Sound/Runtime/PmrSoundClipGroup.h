#pragma once

#include "AssetPackage/Handles.h"
#include "Base/Collections/OrderedMap.h"
#include "Engine/Audio/AudioSource.h"

namespace Palomir
{

/// One voice of a `PmrSoundClipGroup`. It holds the clip it loaded last, until the next one or its own end.
class PmrSoundClipGroupItem : public Behaviour
{
public:
    static constexpr int k_Free = -1;

    Ref<AudioSource> source;

    int sort = k_Free; ///< The priority of its sound.
    std::string assetPath;
    int skillDisplayId = 0;
    Ref<AssetHandle> load;

    /// False while the clip is still loading.
    bool IsPlaying() const { return source->isPlaying(); }

    /// Loads the clip from the default package and plays it; without such a clip the item becomes free again.
    void Play(std::string path, int priority, int displayId);

    /// Gives up the priority. The sound plays on, but any request may take the item over.
    void Clear() { sort = k_Free; }

protected:
    void OnDestroy() override;

private:
    void ReleaseLoad();
    void OnLoaded(const Ref<AssetHandle>& handle);
};

/// Voices for skill sounds: a fixed number for each channel, where a more important sound takes over a lesser one.
class PmrSoundClipGroup : public Behaviour
{
public:
    Ref<PmrSoundClipGroupItem> Template;
    Ref<Transform> Items; ///< The parent of the template's copies.

    /// Makes that many items for each channel. Only the first call does anything.
    void Init(const OrderedMap<int, int>& cfg);

    /// Plays on the channel's first silent item, or else on its first of a lower priority, and gives that item; empty
    /// when there is neither. Raises `KeyError` for a channel that `Init` did not make.
    Ref<PmrSoundClipGroupItem> Play(int channel, std::string_view audioName, int sort, int skillDisplayId);

private:
    Ref<PmrSoundClipGroupItem> ChooseItem(int channel, int sort) const;

    OrderedMap<int, std::vector<Ref<PmrSoundClipGroupItem>>> ItemsDic;
    bool hasCreate = false;
};

} // namespace Palomir
