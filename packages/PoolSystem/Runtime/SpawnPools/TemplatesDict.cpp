/*
 * Holds named templates behind a map-like face that outsiders can only read. The underscore
 * operations do the changing, while the usual mutators throw. Lookup has two forms over the same
 * map: the subscript throws and lists the known names, and `TryGetValue` reports a miss through
 * its result.
 */
#include "PoolSystem/Runtime/SpawnPools/TemplatesDict.h"

#include "Base/Text/Strings.h"

namespace Palomir
{

namespace
{

std::string NameAndId(const Ref<Transform>& template_)
{
    // An empty reference gets a fixed text, so that logging never dereferences it; a template
    // named Spark with id 12 gives "Spark 12".
    return template_ ? Format("{0} {1}", template_->name(), template_->instanceId()) : "<NULL> 0";
}

} // namespace

void TemplatesDict::_Add(const std::string& templateName, const Ref<Transform>& template_)
{
    // A taken name is only logged here; the `Add` below still runs and raises, so the log has to
    // come first.
    if (const Ref<Transform>* present = m_Templates.Find(templateName))
    {
        EngineLog::Error(Format("{0} {1} {2}", templateName, NameAndId(template_), NameAndId(*present)));
    }
    m_Templates.Add(templateName, template_);
}

Ref<Transform> TemplatesDict::operator[](std::string_view templateName) const
{
    if (const Ref<Transform>* template_ = m_Templates.Find(templateName))
    {
        return *template_;
    }
    throw KeyError(Format("A Prefab with the name '{0}' not found. \nPrefabs={1}", templateName, ToString()));
}

bool TemplatesDict::TryGetValue(std::string_view templateName, Ref<Transform>& template_) const
{
    const Ref<Transform>* found = m_Templates.Find(templateName);
    // A miss also overwrites the caller's reference, so no earlier template is left in it.
    template_ = found != nullptr ? *found : nullptr;
    return found != nullptr;
}

std::string TemplatesDict::ToString() const
{
    return Format("[{0}]", Join(", ", Keys()));
}

void TemplatesDict::Add(const std::string& key, const Ref<Transform>& value)
{
    throw NotImplementedError("Read-Only");
}

void TemplatesDict::Add(const Entry& entry)
{
    throw NotImplementedError("Read-only");
}

void TemplatesDict::Set(const std::string& key, const Ref<Transform>& value)
{
    throw NotImplementedError("Read-only.");
}

void TemplatesDict::Remove(std::string_view key)
{
    throw NotImplementedError("Read-Only");
}

void TemplatesDict::Remove(const Entry& entry)
{
    throw NotImplementedError("Read-only");
}

void TemplatesDict::Clear()
{
    throw NotImplementedError("");
}

bool TemplatesDict::Contains(const Entry& entry) const
{
    throw NotImplementedError("Use Contains(string prefabName) instead.");
}

void TemplatesDict::CopyTo(std::span<Entry> array, int arrayIndex) const
{
    throw NotImplementedError("Cannot be copied");
}

} // namespace Palomir
