/*
 * Runs a fixed pool of voices per channel. Init copies the template once, and must come before
 * Play; Play then picks an item, which loads its clip asynchronously and starts it in OnLoaded. An
 * item's priority counts only while its source is playing, since a silent item is taken whatever
 * its sort says.
 */
#include "Sound/Runtime/PmrSoundClipGroup.h"

#include "AssetPackage/AssetPackages.h"
#include "Base/IO/Path.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Scenes/Instantiate.h"

namespace Palomir
{

PMR_REFLECT(PmrSoundClipGroupItem, Behaviour)
{
    PMR_FIELD(source);
}

PMR_REFLECT(PmrSoundClipGroup, Behaviour)
{
    PMR_FIELD(Template);
    PMR_FIELD(Items);
}

void PmrSoundClipGroupItem::Play(std::string path, int priority, int displayId)
{
    assetPath = std::move(path);
    sort = priority;
    skillDisplayId = displayId;
    // Must come before load is overwritten, as the item keeps no other reference through which to
    // release the previous handle.
    ReleaseLoad();
    load = AssetPackages::defaultPackage()->LoadAssetAsync<AudioClip>(assetPath);
    load->OnCompleted(Bind(this, &PmrSoundClipGroupItem::OnLoaded));
}

void PmrSoundClipGroupItem::OnDestroy()
{
    ReleaseLoad();
}

void PmrSoundClipGroupItem::ReleaseLoad()
{
    if (load)
    {
        load->Release();
    }
}

void PmrSoundClipGroupItem::OnLoaded(const Ref<AssetHandle>& handle)
{
    const Ref<AudioClip> clip = handle->GetAssetObject<AudioClip>();
    // Besides a failed load, this refuses a clip not named after its file: x.mp3 must yield a clip
    // named x. The handle stays in load until the next Play or OnDestroy releases it.
    if (!clip || clip->name() != Path::GetFileNameWithoutExtension(handle->assetPath()))
    {
        Clear();
        return;
    }
    source->setClip(clip);
    source->Play();
}

void PmrSoundClipGroup::Init(const OrderedMap<int, int>& cfg)
{
    if (hasCreate)
    {
        return;
    }
    for (const auto& [channel, count] : cfg)
    {
        std::vector<Ref<PmrSoundClipGroupItem>> items;
        for (int index = 0; index < count; ++index)
        {
            items.push_back(Instantiate(Template, Items));
            items.back()->setName(Format("audio_channel_{0}_{1}", channel, index));
        }
        ItemsDic.Set(channel, std::move(items));
    }
    hasCreate = true;
}

Ref<PmrSoundClipGroupItem> PmrSoundClipGroup::Play(int channel, std::string_view audioName, int sort,
                                                   int skillDisplayId)
{
    Ref<PmrSoundClipGroupItem> item = ChooseItem(channel, sort);
    if (item)
    {
        item->Play(Format("Assets/GameAssets/Prefabs/Sound/Skill/{0}.mp3", audioName), sort, skillDisplayId);
    }
    // The item is returned before its clip has loaded, so it may still be silent.
    return item;
}

Ref<PmrSoundClipGroupItem> PmrSoundClipGroup::ChooseItem(int channel, int sort) const
{
    const std::vector<Ref<PmrSoundClipGroupItem>>& items = ItemsDic.At(channel);
    auto chosen = std::ranges::find_if_not(items, &PmrSoundClipGroupItem::IsPlaying);
    if (chosen == items.end())
    {
        // With every item playing, this takes the first of strictly lower priority, not the
        // lowest. For sorts 5 and 3, a request of 4 gets the second item and a request of 3 gets
        // none.
        chosen = std::ranges::find_if(items, [&](const auto& item) { return item->sort < sort; });
    }
    return chosen != items.end() ? *chosen : nullptr;
}

} // namespace Palomir
