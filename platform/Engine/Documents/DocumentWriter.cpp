/*
 * Writes assets and scene hierarchies as the JSON that the document reader takes. Objects are
 * defined as the walk reaches them, and each reference becomes an asset path, an embedded
 * definition or a `$ref` to an id. A table of entries remembers which objects have an id and which
 * are defined so far. Since a reference may precede its target's definition, dangling references
 * and unused ids can only be settled in `Finish`, after the whole tree is there.
 */
#include "Base/Collections/HashMap.h"
#include "Base/Errors.h"
#include "Base/Json/JsonWriter.h"
#include "Base/Text/Format.h"
#include "Engine/Documents/Documents.h"

#include <nlohmann/json.hpp>

namespace Engine
{

namespace
{

/// Gives every object an id as it goes, and at the end drops the ids that nothing refers to.
class DocumentWriter final : public JsonWriter
{
public:
    explicit DocumentWriter(Documents::PathResolver resolver) : m_Resolver(std::move(resolver)) {}

    JsonTree Define(Object& object)
    {
        Entry& entry = EntryOf(object);
        // Marked before the fields are written, so that a reference back to the object from within
        // becomes a `$ref` instead of an endless nesting.
        entry.isDefined = true;
        return WriteObject(object, {{"$type", object.GetType().fullName()}, {"$id", entry.id}});
    }

    JsonTree DefineHierarchy(SceneObject& object)
    {
        JsonTree tree = Define(object);
        // The reader assumes a scene object where hierarchies stand. Components keep their
        // `$type`, which it demands.
        tree.erase("$type");
        for (const Ref<Component>& component : object.components())
        {
            if (!HasFlag(component->hideFlags, HideFlags::DontSave))
            {
                tree["$components"].push_back(Define(*component));
            }
        }
        for (const Ref<Transform>& child : object.transform()->children())
        {
            AppendIfSaved(*child->sceneObject(), tree, "$children");
        }
        return tree;
    }

    void AppendIfSaved(SceneObject& object, JsonTree& owner, const char* list)
    {
        // Leaving out an object leaves out its descendants too. A saved object that refers to one
        // of them makes `Finish` raise, unless the resolver gives a path.
        if (!HasFlag(object.hideFlags, HideFlags::DontSave))
        {
            JsonTree tree = DefineHierarchy(object);
            owner[list].push_back(std::move(tree));
        }
    }

    std::string Finish(JsonTree document)
    {
        for (const auto& [object, entry] : m_Entries)
        {
            if (!entry.isDefined)
            {
                throw InvalidOperationError(
                    Format("{0} is referred to, but is neither in the document nor has a path", object));
            }
        }
        DropUnusedIds(document);
        Json::CheckDepth(document); // A document that the reader would refuse is not written.
        return Json::WriteTree(document, true) + "\n";
    }

protected:
    JsonTree WriteReference(Object& object, const Type&, bool isOwned) override
    {
        const Ref<EngineObject> shared = dynamic_cast<EngineObject*>(&object);
        const bool isDefined = m_Entries.contains(&object) && EntryOf(object).isDefined;
        // An object already defined here is not looked up, so an asset that refers to itself gets
        // a `$ref` and not the path of its own document.
        if (const std::string path = shared && m_Resolver && !isDefined ? m_Resolver(shared) : ""; !path.empty())
        {
            return {{"$asset", path}};
        }
        // Scene elements are never embedded, even when owned; their definitions belong in the
        // hierarchy, which may come to them later.
        if (isOwned && !isDefined && !shared.Is<SceneElement>())
        {
            return Define(object);
        }
        m_UsedIds.Add(EntryOf(object).id);
        return {{"$ref", EntryOf(object).id}};
    }

private:
    struct Entry
    {
        std::string id;
        bool isDefined = false;
    };

    Entry& EntryOf(Object& object)
    {
        // Ids count from "1" in the order of first mention. For a known object `TryAdd` changes
        // nothing, and as entries are never removed, no number comes twice.
        m_Entries.TryAdd(&object, {ToText(m_Entries.size() + 1)});
        return m_Entries.At(&object);
    }

    void DropUnusedIds(JsonTree& tree) const
    {
        if (tree.contains("$id") && tree["$id"].is_string() && !m_UsedIds.Contains(tree["$id"].get<std::string>()))
        {
            tree.erase("$id");
        }
        if (tree.is_structured())
        {
            for (JsonTree& child : tree)
            {
                DropUnusedIds(child);
            }
        }
    }

    Documents::PathResolver m_Resolver;
    HashMap<Ref<Object>, Entry> m_Entries;
    HashSet<std::string> m_UsedIds;
};

} // namespace

std::string Documents::WriteAsset(const Ref<EngineObject>& asset, const PathResolver& resolver)
{
    DocumentWriter writer(resolver);
    const Ref<SceneObject> root = asset.As<SceneObject>();
    return writer.Finish(root ? writer.DefineHierarchy(*root) : writer.Define(*asset));
}

std::string Documents::WriteScene(const Scene& scene, const PathResolver& resolver)
{
    DocumentWriter writer(resolver);
    // The empty list is there from the start, because the reader insists on `$roots` even for a
    // scene without objects.
    JsonTree document{{"$roots", JsonTree::array()}};
    for (const Ref<SceneObject>& root : scene.GetRootObjects())
    {
        writer.AppendIfSaved(*root, document, "$roots");
    }
    return writer.Finish(std::move(document));
}

} // namespace Engine
