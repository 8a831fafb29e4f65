/*
 * Reads a global setting from arbitrary bytes, writes it out and reads that output into a fresh
 * config, so the writer's own format is parsed too.
 */
#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/Config/MapConfig.h"

using namespace Palomir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadOrRefuse([&] {
        GlobalSettingConfig config;
        const auto reader = New<PmrBinaryDataReader>(Bytes(data, data + size));
        config.Read(*reader);
        const auto writer = New<PmrBinaryDataWritter>();
        config.Write(*writer);
        const auto again = New<PmrBinaryDataReader>(writer->bytes());
        GlobalSettingConfig().Read(*again);
    });
}
