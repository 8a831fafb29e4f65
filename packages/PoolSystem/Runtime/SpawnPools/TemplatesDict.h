#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Engine/Scenes/Transform.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// A spawn pool's templates by name, in the order they were added. Only the spawn pool changes it, through the
/// operations that begin with an underscore.
class TemplatesDict
{
public:
    using Entry = std::pair<std::string, Ref<Transform>>;

    /// Logs both templates and raises `DuplicateKeyError` when the name is taken.
    void _Add(const std::string& templateName, const Ref<Transform>& template_);
    bool _Remove(std::string_view templateName) { return m_Templates.Remove(templateName); }
    void _Clear() { m_Templates.clear(); }

    /// Raises `KeyError`.
    Ref<Transform> operator[](std::string_view templateName) const;
    bool TryGetValue(std::string_view templateName, Ref<Transform>& template_) const;
    bool ContainsKey(std::string_view templateName) const { return m_Templates.Contains(templateName); }

    int Count() const { return static_cast<int>(m_Templates.size()); }
    bool IsReadOnly() const { return true; }
    std::vector<std::string> Keys() const { return m_Templates.Keys(); }
    std::vector<Ref<Transform>> Values() const { return m_Templates.Values(); }
    auto begin() const { return m_Templates.begin(); }
    auto end() const { return m_Templates.end(); }

    /// The names: "[Spark, Smoke]".
    std::string ToString() const;

    /// The rest of a map's operations are refused with `NotImplementedError`.
    [[noreturn]] void Add(const std::string& key, const Ref<Transform>& value);
    [[noreturn]] void Add(const Entry& entry);
    [[noreturn]] void Set(const std::string& key, const Ref<Transform>& value);
    [[noreturn]] void Remove(std::string_view key);
    [[noreturn]] void Remove(const Entry& entry);
    [[noreturn]] void Clear();
    [[noreturn]] bool Contains(const Entry& entry) const;
    [[noreturn]] void CopyTo(std::span<Entry> array, int arrayIndex) const;

private:
    OrderedMap<std::string, Ref<Transform>> m_Templates;
};

} // namespace Palomir
