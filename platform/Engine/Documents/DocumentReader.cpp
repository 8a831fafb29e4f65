/*
 * Turns JSON text into assets, scene objects and loaded scenes, and lists the asset paths that a
 * document mentions. The text is parsed into a tree, and the reader indexes every `$id` before it
 * creates anything. From then on the address of a tree node stands for the object it defines, so
 * the parsed document must stay alive and unmoved while the reader works. Scene hierarchies are
 * built completely before their fields are filled; other objects are made when a field first
 * reaches them. A last step checks that nothing stayed blank and gives up the reader's hold on the
 * results.
 */
#include "Base/Collections/HashMap.h"
#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Json/JsonReader.h"
#include "Base/Text/Format.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Scenes/HierarchyBuilder.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Engine
{

namespace
{

JsonTree ParseDocument(std::string_view text, const std::string& path)
{
    try
    {
        return Json::ParseTree(text);
    }
    catch (const FormatError& error)
    {
        // The parser knows only the text, so the path is put in front here.
        throw FormatError(Format("{0}: {1}", path, error.what()));
    }
}

/// Visits every object in the tree that has a member of that name.
void ForEachWithMember(const JsonTree& tree, const char* name, FunctionRef<void(const JsonTree&)> visit)
{
    // `contains` is false for anything but an object, so lists and plain values are passed over
    // here and only searched further below.
    if (tree.contains(name))
    {
        visit(tree);
    }
    if (tree.is_structured())
    {
        for (const JsonTree& child : tree)
        {
            ForEachWithMember(child, name, visit);
        }
    }
}

/// Reads in two passes, so that a reference may point forwards: the first builds the hierarchies from blank objects,
/// the second sets the fields. Whatever has not been taken when the reader ends is destroyed.
class DocumentReader final : public JsonReader
{
public:
    DocumentReader(const JsonTree& document, const std::string& path, Documents::AssetResolver resolver)
        : JsonReader(path, true), m_Resolver(std::move(resolver))
    {
        Expect(document.is_object(), "an object", document);
        // Ids are gathered up front, so a `$ref` can find a definition that stands later in the
        // document, and a duplicate id fails before any object exists.
        ForEachWithMember(document, "$id", [&](const JsonTree& tree) { AddId(tree); });
    }

    ~DocumentReader() override
    {
        // After a successful read `Finish` has emptied this list, so only a failed read destroys
        // anything here.
        for (const Ref<EngineObject>& object : m_Unfinished)
        {
            DestroyImmediate(object);
        }
    }

    Ref<EngineObject> ReadAsset(const JsonTree& document, const std::string& defaultName)
    {
        // A document without a `$type` is taken as a scene object, which is how the writer leaves
        // it.
        const Ref<Object> blank =
            Create(document, document.contains("$type") ? TypeOf<Object>() : TypeOf<SceneObject>());
        // A component is an engine object too, but cannot stand without a scene object, so it is
        // turned away like a plain object.
        const Ref<EngineObject> asset = blank.Is<Component>() ? nullptr : blank.As<EngineObject>();
        if (!asset)
        {
            Fail(Format("{0} is neither an asset nor a scene object", blank->GetType()));
        }
        // Set before the fields are filled, so that a name among them replaces this default.
        asset->setName(defaultName);
        if (const Ref<SceneObject> root = asset.As<SceneObject>())
        {
            Build(document, root, nullptr);
            FillHierarchy(document);
        }
        else
        {
            m_Unfinished.push_back(asset);
            // Registered before it is filled, so that a `$ref` from inside the asset back to its
            // root finds this object instead of making a second one.
            m_Objects.Add(&document, asset);
            FillOnce(document, *asset);
        }
        Finish();
        return asset;
    }

    std::vector<Ref<SceneObject>> ReadRoots(const JsonTree& document)
    {
        Expect(document.contains("$roots"), "a scene with \"$roots\"", document);
        std::vector<Ref<SceneObject>> roots;
        ForEachIn(document, "$roots", [&](const JsonTree& tree) { roots.push_back(BuildChild(tree, nullptr)); });
        // A second round over the roots, because a field of the first root may refer to something
        // within the last.
        ForEachIn(document, "$roots", [&](const JsonTree& tree) { FillHierarchy(tree); });
        Finish();
        return roots;
    }

protected:
    Ref<Object> ReadReference(const JsonTree& tree, const Type& declared) override
    {
        if (tree.contains("$asset"))
        {
            return Narrow(ResolveAsset(TextOf(tree, "$asset")), declared);
        }
        if (tree.contains("$ref"))
        {
            const JsonTree* const* target = m_TreeOfId.Find(TextOf(tree, "$ref"));
            if (target == nullptr)
            {
                Fail(Format("nothing has the id \"{0}\"", TextOf(tree, "$ref")));
            }
            // The target may still be blank here. A plain object that is referred to before its
            // definition is reached is created now and filled when the reader gets there.
            return Narrow(ObjectOf(**target, declared), declared);
        }
        const Ref<Object> object = ObjectOf(tree, declared);
        FillOnce(tree, *object);
        return object;
    }

private:
    const std::string& TextOf(const JsonTree& tree, const char* member) const
    {
        // `at` raises the JSON library's own error for a missing member, so callers make sure
        // first that it is there.
        Expect(tree.at(member).is_string(), Format("a text as \"{0}\"", member), tree.at(member));
        return tree.at(member).get_ref<const std::string&>();
    }

    void AddId(const JsonTree& tree)
    {
        if (!m_TreeOfId.TryAdd(TextOf(tree, "$id"), &tree))
        {
            Fail(Format("the id \"{0}\" is used twice", TextOf(tree, "$id")));
        }
    }

    void ForEachIn(const JsonTree& tree, const char* member, FunctionRef<void(const JsonTree&)> visit)
    {
        // A missing member counts as an empty list, so components and children may be left out.
        const auto list = tree.find(member);
        if (list == tree.end())
        {
            return;
        }
        // The steps last as long as the visits inside them, so an error raised meanwhile can name
        // the list and the element.
        const Step toList(*this, member);
        Expect(list->is_array(), "a list", *list);
        for (std::size_t i = 0; i < list->size(); ++i)
        {
            const Step toElement(*this, i);
            visit((*list)[i]);
        }
    }

    Ref<SceneObject> BuildChild(const JsonTree& tree, const Ref<Transform>& parent)
    {
        const Ref<SceneObject> object = Create(tree, TypeOf<SceneObject>()).Cast<SceneObject>();
        Build(tree, object, parent);
        return object;
    }

    void Build(const JsonTree& tree, const Ref<SceneObject>& object, const Ref<Transform>& parent)
    {
        std::vector<Ref<Component>> components;
        const auto create = [&](const JsonTree& componentTree) {
            Expect(componentTree.contains("$type"), "a component with a \"$type\"", componentTree);
            const Ref<Component> component = Create(componentTree, TypeOf<Component>()).Cast<Component>();
            // Anything already in the list makes a transform fail, so this refuses a second
            // transform as well as a late one.
            if (component.Is<Transform>() && !components.empty())
            {
                Fail("a transform must be the first component");
            }
            m_Objects.Add(&componentTree, component);
            components.push_back(component);
        };
        ForEachIn(tree, "$components", create);
        if (components.empty() || !components.front().Is<Transform>())
        {
            // Without a transform in the document a default one goes in front: two other
            // components become three. It has no tree node, so `FillHierarchy` leaves it as it is.
            components.insert(components.begin(), New<Transform>());
        }

        m_Objects.Add(&tree, object);
        HierarchyBuilder::Assemble(*object, *components.front().Cast<Transform>(), parent);
        m_Unfinished.push_back(object);
        // Starts at 1, since `Assemble` has already taken the transform at 0.
        for (std::size_t i = 1; i < components.size(); ++i)
        {
            HierarchyBuilder::Add(*object, *components[i]);
        }
        // Children need this object's transform as their parent, so they come after `Assemble`.
        ForEachIn(tree, "$children", [&](const JsonTree& child) { BuildChild(child, object->transform()); });
    }

    void FillHierarchy(const JsonTree& tree)
    {
        // `At` counts on `Build` having registered this node and those of its components and
        // children; both methods walk the same members.
        Fill(tree, *m_Objects.At(&tree));
        ForEachIn(tree, "$components", [&](const JsonTree& component) { Fill(component, *m_Objects.At(&component)); });
        ForEachIn(tree, "$children", [&](const JsonTree& child) { FillHierarchy(child); });
    }

    /// The object that the tree defines; a plain object or an embedded asset is made when it is first mentioned.
    Ref<Object> ObjectOf(const JsonTree& tree, const Type& declared)
    {
        if (const Ref<Object>* known = m_Objects.Find(&tree))
        {
            return *known;
        }
        const Ref<Object> object = Create(tree, declared);
        // `Build` has registered everything in the hierarchy already, so a scene element that gets
        // this far was written inside a field.
        if (object.Is<SceneElement>())
        {
            Fail(Format("a {0} stands in the hierarchy; refer to it with \"$ref\"", object->GetType()));
        }
        if (const Ref<Asset> asset = object.As<Asset>())
        {
            m_Unfinished.push_back(asset);
        }
        m_Objects.Add(&tree, object);
        // Stays marked until `FillOnce` reaches the definition; `Finish` refuses whatever is still
        // marked.
        m_Unfilled.Add(&tree);
        return object;
    }

    void FillOnce(const JsonTree& tree, Object& object)
    {
        m_Unfilled.Remove(&tree);
        Fill(tree, object);
    }

    Ref<Object> ResolveAsset(const std::string& path) const
    {
        // Without a resolver every `$asset` in the document fails as not found.
        Ref<EngineObject> asset = m_Resolver ? m_Resolver(path) : nullptr;
        if (!asset)
        {
            Fail(Format("there is no asset {0}", path));
        }
        return asset;
    }

    /// Where a component is wanted, a scene object stands for its component of that type.
    static Ref<Object> Narrow(const Ref<Object>& object, const Type& declared)
    {
        // An object that already fits is returned as it is. For a field of type `Transform`, a
        // reference to a scene object gives that object's transform; if no such component is
        // found, the object comes back unchanged.
        const Ref<SceneObject> owner = declared.IsInstance(object) ? nullptr : object.As<SceneObject>();
        const Ref<Object> component = owner ? owner->GetComponent(declared) : nullptr;
        return component ? component : object;
    }

    void Finish()
    {
        if (!m_Unfilled.empty())
        {
            // Blank objects left over were reached through a `$ref`, so their nodes do have an
            // `$id` to name.
            Fail(Format("the id \"{0}\" belongs to something that is no object", TextOf(**m_Unfilled.begin(), "$id")));
        }
        // Backwards, so that embedded assets are ready before the asset that holds them.
        for (; !m_Unfinished.empty(); m_Unfinished.pop_back())
        {
            if (const Ref<SettingsAsset> settings = m_Unfinished.back().As<SettingsAsset>())
            {
                settings->FinishLoading();
            }
        }
    }

    Documents::AssetResolver m_Resolver;
    HashMap<std::string, const JsonTree*> m_TreeOfId;
    HashMap<const JsonTree*, Ref<Object>> m_Objects;
    HashSet<const JsonTree*> m_Unfilled;
    std::vector<Ref<EngineObject>> m_Unfinished;
};

std::string NameOf(const std::string& path)
{
    // Only the last extension goes: "rooms/Hall.json" gives "Hall", "Hall.scene.json" gives
    // "Hall.scene".
    return std::filesystem::path(path).stem();
}

} // namespace

Ref<EngineObject> Documents::ReadAsset(std::string_view text, const std::string& path, const AssetResolver& resolver)
{
    const JsonTree document = ParseDocument(text, path);
    return DocumentReader(document, path, resolver).ReadAsset(document, NameOf(path));
}

Ref<Scene> Documents::ReadScene(std::string_view text, const std::string& path, LoadSceneMode mode,
                                const AssetResolver& resolver)
{
    const JsonTree document = ParseDocument(text, path);
    // The roots are complete before `Load` is called, so a document that fails to read leaves the
    // loaded scenes alone.
    const std::vector<Ref<SceneObject>> roots = DocumentReader(document, path, resolver).ReadRoots(document);
    return Scenes::Load(NameOf(path), mode, roots, path);
}

std::vector<std::string> Documents::FindAssetPaths(std::string_view text, const std::string& path)
{
    std::vector<std::string> paths;
    const auto add = [&](const JsonTree& reference) {
        const JsonTree& assetPath = reference.at("$asset");
        // Paths keep the order of their first mention. An `$asset` that is not a text is skipped
        // here, whereas the reader refuses it.
        if (assetPath.is_string() && !Contains(paths, assetPath.get_ref<const std::string&>()))
        {
            paths.push_back(assetPath.get<std::string>());
        }
    };
    ForEachWithMember(ParseDocument(text, path), "$asset", add);
    return paths;
}

} // namespace Engine
