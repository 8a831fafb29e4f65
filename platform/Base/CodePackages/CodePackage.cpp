#include "Base/CodePackages/CodePackage.h"

#include "Base/CodePackages/ElfImage.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>

namespace Engine
{

namespace
{

std::deque<CodePackage>& Packages()
{
    return Immortal<std::deque<CodePackage>>();
}

/// A descriptor of a file that exists only in memory.
int CreateMemoryFile(ByteSpan bytes)
{
    const int descriptor = memfd_create("code-package", MFD_CLOEXEC);
    while (descriptor >= 0 && !bytes.empty())
    {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
        {
            break;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    if (descriptor < 0 || !bytes.empty())
    {
        const std::string reason = std::strerror(errno);
        close(descriptor);
        throw IOError(Format("Cannot hold a code package in memory: {0}", reason));
    }
    return descriptor;
}

} // namespace

const CodePackage& CodePackage::Load(ByteSpan bytes)
{
    const std::string name = Detail::ReadSharedObjectName(bytes);
    if (Find(name) != nullptr)
    {
        throw InvalidOperationError(Format("The code package {0} is loaded already", name));
    }

    // The descriptor stays open for good. The loader knows a library by its path, so a later package that was given the
    // same descriptor number would silently be answered with this one. Global binding makes later packages share this
    // one's statics, those of templates included.
    const int descriptor = CreateMemoryFile(bytes);
    if (dlopen(Format("/proc/self/fd/{0}", descriptor).c_str(), RTLD_NOW | RTLD_GLOBAL) == nullptr)
    {
        const std::string reason = dlerror();
        close(descriptor);
        throw FormatError(Format("Cannot load the code package {0}: {1}", name, reason));
    }
    return FindOrAdd(name);
}

std::vector<const CodePackage*> CodePackage::GetLoaded()
{
    std::vector<const CodePackage*> loaded;
    for (const CodePackage& package : Packages())
    {
        loaded.push_back(&package);
    }
    return loaded;
}

const CodePackage* CodePackage::Find(std::string_view name)
{
    const auto found = std::ranges::find(Packages(), name, &CodePackage::m_Name);
    return found != Packages().end() ? &*found : nullptr;
}

CodePackage& CodePackage::FindOrAdd(std::string_view name)
{
    const auto found = std::ranges::find(Packages(), name, &CodePackage::m_Name);
    return found != Packages().end() ? *found : Packages().emplace_back(std::string(name));
}

const Type* CodePackage::FindType(std::string_view fullName) const
{
    for (; m_IndexedCount < m_Types.size(); ++m_IndexedCount)
    {
        m_TypesByName.TryAdd(m_Types[m_IndexedCount]->fullName(), m_Types[m_IndexedCount]);
    }
    const Type* const* found = m_TypesByName.Find(fullName);
    return found != nullptr ? *found : nullptr;
}

} // namespace Engine
