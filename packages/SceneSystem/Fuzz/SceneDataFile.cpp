#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Runtime/SceneEditor/SESceneData.h"

using namespace Palomir;
using namespace Palomir::SceneSystem::SceneEditor;

/// A whole scene-editor data file, with its header and string table; what reads is written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return ReadOrRefuse([&] {
        try
        {
            const Ref<SESceneData> scene = SESceneData::LoadFromBytes(Bytes(data, data + size));
            const auto writer = New<PmrBinaryDataWritter>();
            scene->Write(*writer);
            const auto again = New<PmrBinaryDataReader>(writer->bytes());
            New<SESceneData>()->Read(*again);
        }
        catch (const DuplicateKeyError&)
        {
            // A rectangle or light-mapping key that comes twice.
        }
        catch (const RangeError&)
        {
            // A text index outside the file's table.
        }
    });
}
