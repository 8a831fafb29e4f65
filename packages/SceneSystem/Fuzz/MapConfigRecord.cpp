#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/Config/MapConfig.h"

using namespace Palomir;

/// A map configuration record in the inline form, its objects' JSON included; what reads is written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadOrRefuse([&] {
        const auto config = New<MapConfig>();
        try
        {
            const auto reader = New<PmrBinaryDataReader>(Bytes(data, data + size));
            config->ReadFrom(*reader);
        }
        catch (const DuplicateKeyError&)
        {
            // A light-mapping key that comes twice.
        }
        const auto writer = New<PmrBinaryDataWritter>();
        config->Write(*writer);
        const auto again = New<PmrBinaryDataReader>(writer->bytes());
        New<MapConfig>()->ReadFrom(*again);
        for (const auto* list : {&config->EffectObjList, &config->SceneChunkList, &config->SceneAudioList})
        {
            if (*list)
            {
                for (const Ref<SceneObjConfig>& object : **list)
                {
                    object->CheckIsVisible(Vector3::zero, 10.0f);
                    object->audioSourceData();
                }
            }
        }
    });
}
