#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/IO/Bytes.h"
#include "Base/Reflection/Type.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A named body of code and the types it describes: one of the host's libraries (such as "Palomir.Core"), or a shared
/// object loaded from bytes. Packages are never unloaded, so hold one as `const CodePackage*`.
class CodePackage
{
public:
    explicit CodePackage(std::string name) : m_Name(std::move(name)) {}

    /// Loads a package built with `palomir_code_package`, and runs its static initialisers: the caller answers for the
    /// bytes being trustworthy. Raises `FormatError` for bytes that are no loadable package, and
    /// `InvalidOperationError` when a package of the same name is loaded already.
    static const CodePackage& Load(ByteSpan bytes);

    /// Every package, in the order of loading.
    static std::vector<const CodePackage*> GetLoaded();

    /// The loaded package of that name, or null.
    static const CodePackage* Find(std::string_view name);

    const std::string& name() const { return m_Name; }
    std::string ToString() const { return m_Name; }

    /// The described types, in the order of their descriptions.
    const std::vector<const Type*>& types() const { return m_Types; }

    /// The type of that full name, or null.
    const Type* FindType(std::string_view fullName) const;

private:
    friend void Detail::SetDescription(Type&, void (*)(TypeBuilder&), const char*);

    static CodePackage& FindOrAdd(std::string_view name);

    std::string m_Name;
    std::vector<const Type*> m_Types;
    mutable HashMap<std::string, const Type*> m_TypesByName;
    mutable std::size_t m_IndexedCount = 0;
};

} // namespace Engine
