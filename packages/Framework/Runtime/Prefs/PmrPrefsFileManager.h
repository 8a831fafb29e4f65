#pragma once

#include "Framework/Runtime/Prefs/IPmrPrefsFile.h"

namespace Palomir
{

/// The game's named preference files. Each is loaded when first asked for, and kept for the rest of the run.
class PmrPrefsFileManager
{
public:
    using Creater = Func<Ref<IPmrPrefsFile>()>;

    /// The name is without its extension. Raises `ArgumentError` for one that leads out of the preferences' folder.
    static Ref<IPmrPrefsFile> GetFile(const std::string& fileName);

    /// Makes the files that are not loaded yet. The first `GetFile` installs `DefaultCreater` if it is empty.
    static const Creater& creater();
    static void setCreater(Creater creater);

    /// The kind of file that the platform needs.
    static Ref<IPmrPrefsFile> DefaultCreater();
};

} // namespace Palomir
