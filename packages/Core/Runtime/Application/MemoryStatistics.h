#pragma once

#include <string>

namespace Palomir
{

/// Texts about the process's memory, for logs and debug screens.
class MemoryStatistics
{
public:
    /// The brief line, followed on request by a census of the active scene objects and by the pool statistics.
    static std::string GetMemoryStatistics(bool objectData, bool poolData);

    /// Appends, in megabytes, the resident and the reserved memory and the heap's used and whole size.
    static void GetBriefMemoryStatistics(std::string& text);

    /// The counts of the last census.
    static inline int objectCount = 0;
    static inline int renderObjectCount = 0;   ///< With a renderer.
    static inline int renderedObjectCount = 0; ///< With a visible renderer.
    static inline int graphicObjectCount = 0;  ///< With an interface graphic and no renderer.

private:
    static void TakeCensus();
};

} // namespace Palomir
