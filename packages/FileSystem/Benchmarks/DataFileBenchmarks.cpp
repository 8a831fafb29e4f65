#include "BenchmarkSupport/Compare.h"
#include "Engine/Log/EngineLog.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"
#include "TestSupport/TemporaryFolder.h"

#include <malloc.h>

namespace Palomir
{
namespace
{

/// By default the allocator hands only the larger file's memory back to the system after each run, so that side alone
/// would pay for page faults. With this, both run on a warm heap.
void KeepFreedMemory()
{
    constexpr int k_Threshold = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, k_Threshold);
    mallopt(M_TRIM_THRESHOLD, 4 * k_Threshold);
}

template <int Count>
void WriteDistinctTexts(benchmark::State& state)
{
    KeepFreedMemory();
    EngineLog::setWritesToConsole(false);
    const TestSupport::TemporaryFolder folder;
    std::vector<std::string> texts;
    for (int index = 0; index < Count; ++index)
    {
        texts.push_back(Format("Assets/Icons/item_{0:D6}", index));
    }
    for (auto _ : state)
    {
        const auto file = New<PmrBinaryDataFileWritter>(folder.PathOf("texts.bytes"));
        file->Write(texts);
        file->Close();
    }
}

PMR_COMPARE("DataFile/TenTimesTheTexts", WriteDistinctTexts<100'000>, WriteDistinctTexts<10'000>, {.maxRatio = 15});

} // namespace
} // namespace Palomir
