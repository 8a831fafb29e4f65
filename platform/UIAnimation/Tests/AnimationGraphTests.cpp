/*
 * Checks animation graph nodes, ports and groups against a small in-memory player. A test adds
 * nodes to the player and starts it, which initialises the nodes in order of priority; it then
 * fires events by name and compares the trace of plays and completions. Ports are made on their
 * own and handed to Connect, so their lists, versions and edit count can be looked at directly.
 */
#include "Base/Errors.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/Frames.h"
#include "UIAnimation/AnimationGroupNode.h"

#include <gmock/gmock.h>

#include <functional>

namespace Engine
{

using testing::ElementsAre;

namespace
{

/// The least player: its nodes by id, and a record of its plays and completions.
class ListPlayer : public IAnimationGraphPlayer
{
public:
    const std::string& playerName() const override { return m_Name; }
    Ref<SceneObject> playerSceneObject() const override { return nullptr; }
    bool isPlayerActiveAndEnabled() const override { return true; }
    const std::vector<Ref<AnimationGraphNode>>& GetNodes() override { return nodes; }
    // Ids are not kept unique here, so the first match in list order wins. A miss also clears the
    // caller's reference, so that a node left from an earlier lookup cannot pass for the result.
    bool GetNodeByID(std::string_view id, Ref<AnimationGraphNode>& node) const override
    {
        for (const Ref<AnimationGraphNode>& candidate : nodes)
        {
            if (candidate->id() == id)
            {
                node = candidate;
                return true;
            }
        }
        node = nullptr;
        return false;
    }
    bool TryAddNode(const Ref<AnimationGraphNode>& node) override
    {
        nodes.push_back(node);
        return true;
    }
    bool TryRemoveNode(const Ref<AnimationGraphNode>&) override { return false; }
    const std::string& CurrentSelectedID() const override { return m_Name; }
    void SetCurrentSelectedID(std::string) override {}
    RoutineHandle StartPlayerRoutine(Routine) override { return nullptr; }
    void StopPlayerRoutine(const RoutineHandle&) override {}
    Event<std::string_view>& playEvent() override { return m_PlayEvent; }
    void Play(std::string_view eventName) override
    {
        // The name is recorded before the event is raised, because a group may complete during the
        // call and add its own entry: "close" has to stand before "complete instant".
        trace.emplace_back(eventName);
        m_PlayEvent(eventName);
    }
    void OnCompleteAnimationGroup(AnimationGroupNode& group) override { trace.push_back("complete " + group.id()); }

    /// Initialises by descending priority, then runs the completion steps.
    void Start()
    {
        // Reorders the list itself, so an index taken before Start may point elsewhere afterwards.
        // The sort is stable, which keeps nodes of equal priority in the order they were added.
        std::ranges::stable_sort(nodes, [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
        for (const Ref<AnimationGraphNode>& node : nodes)
        {
            node->Initialize(Ref<IAnimationGraphPlayer>(this));
        }
        // A second pass, begun only when all nodes are initialised: a node that raises an event
        // from here finds the others ready, whatever its place in the list.
        for (const Ref<AnimationGraphNode>& node : nodes)
        {
            node->OnInitializeCompleted();
        }
    }

    // Makes a node and lists it, but does not initialise it. It has no player until Start, or the
    // test itself, calls Initialize.
    template <class T>
    Ref<T> Add(std::string id)
    {
        const auto node = New<T>();
        node->setId(std::move(id));
        nodes.push_back(node);
        return node;
    }

    std::vector<Ref<AnimationGraphNode>> nodes;
    std::vector<std::string> trace;

private:
    std::string m_Name = "List";
    Event<std::string_view> m_PlayEvent;
};

/// A port that takes no connection at all.
class ClosedPort : public AnimationGraphPort
{
public:
    using AnimationGraphPort::AnimationGraphPort;
    bool CanConnectTo(const AnimationGraphPort&) const override { return false; }
};

} // namespace

TEST(AnimationGraphNode, IsInitialisedOnceAndTellsOnlyChangesOfItsPlayingFlag)
{
    const auto player = New<ListPlayer>();
    const auto node = player->Add<AnimationGroupNode>("a");
    std::vector<bool> changes;
    node->onPlayingChanged += [&](AnimationGraphNode&, bool playing) { changes.push_back(playing); };
    node->Initialize(player);
    // The second call names another player and must change nothing: the node stays with the first.
    node->Initialize(New<ListPlayer>());
    EXPECT_EQ(node->player(), player);
    // Of these four calls only two may be heard: the one that turns the flag on, and the first
    // reset, which turns it off.
    node->EnterNode("in");
    node->setPlaying(true);
    node->Reset();
    node->Reset();
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_EQ(node->title(), "AnimationGroupNode");
}

TEST(AnimationGraphNode, PortsListTheIdsTheyConnectToAndMayRefuse)
{
    const auto player = New<ListPlayer>();
    const auto from = player->Add<AnimationGroupNode>("from");
    const auto to = player->Add<AnimationGroupNode>("to");
    const auto other = player->Add<AnimationGroupNode>("other");
    // The second argument marks an input. A connection runs from an output to an input, so `out`
    // can only begin one and the other three can only receive one.
    AnimationGraphPort out("out", false);
    AnimationGraphPort in("in", true, AnimationPortCapacity::Single);
    AnimationGraphPort otherIn("in", true);
    ClosedPort closed("closed", true);

    // A connection is written on both sides, as the id of the other node and not of its port:
    // `out` lists "to" and `in` lists "from". Of the six attempts two succeed, and the lists
    // checked below show that the refused ones left nothing behind.
    EXPECT_TRUE(AnimationGraphNode::Connect(*from, out, *to, in));
    EXPECT_FALSE(AnimationGraphNode::Connect(*from, out, *to, in)) << "listed already";
    EXPECT_FALSE(AnimationGraphNode::Connect(*other, out, *to, in)) << "a single input is taken";
    EXPECT_FALSE(AnimationGraphNode::Connect(*from, in, *to, out)) << "from an input";
    // The closed port is an empty input, so only its own CanConnectTo stands in the way; the plain
    // input in the next attempt is accepted.
    EXPECT_FALSE(AnimationGraphNode::Connect(*from, out, *other, closed));
    EXPECT_TRUE(AnimationGraphNode::Connect(*from, out, *other, otherIn));
    EXPECT_THAT(out.connections(), ElementsAre("to", "other"));
    EXPECT_THAT(in.connections(), ElementsAre("from"));
    EXPECT_EQ(in.id(), "in");

    player->Start();
    from->PerformOutputPort(&out);
    EXPECT_TRUE(to->playing());
    EXPECT_TRUE(other->playing());
    // Versions are compared only for being different, so the test does not fix by how much a
    // change moves them.
    const std::uint32_t version = out.version();
    EXPECT_TRUE(out.RemoveConnection("to"));
    EXPECT_FALSE(out.RemoveConnection("to"));
    EXPECT_NE(out.version(), version);

    // A list written through the description, as a document read onto a live node writes it, is a change too.
    const std::uint32_t unseen = out.version();
    // The address comes back untyped, so the cast must name the field's exact type. The removal
    // above has left just "other" in the list, so the write does not alter its contents; the
    // version must move all the same.
    void* list = TypeOf<AnimationGraphPort>().GetField("m_Connections")->address(&out);
    *static_cast<std::vector<std::string>*>(list) = {"other"};
    EXPECT_THAT(out.connections(), ElementsAre("other"));
    EXPECT_NE(out.version(), unseen);

    // Every change of any port's list counts as an edit of ports, an assignment of a port too; a refused one does not.
    struct Edit
    {
        const char* name;
        std::function<void()> run;
        // Whether the edit has to move the count.
        bool counts;
    };
    // The edits run in this order on shared ports: "remove" needs what "add" put in. The last two
    // rely on `in` being a single port that still lists "from", so "second" is refused and then
    // cannot be found.
    for (const Edit& edit : {
             Edit{"add", [&] { out.AddConnection("more"); }, true},
             Edit{"remove", [&] { out.RemoveConnection("more"); }, true},
             Edit{"clear", [&] { out.ClearConnections(); }, true},
             Edit{"assign", [&] { otherIn = in; }, true},
             Edit{"reach through the description",
                  [&] { TypeOf<AnimationGraphPort>().GetField("m_Connections")->address(&in); }, true},
             Edit{"refused add", [&] { in.AddConnection("second"); }, false},
             Edit{"missing remove", [&] { in.RemoveConnection("second"); }, false},
         })
    {
        // The count belongs to the class and not to one port, so it is read afresh before each
        // edit.
        const std::uint64_t before = AnimationGraphPort::editCount();
        edit.run();
        EXPECT_EQ(AnimationGraphPort::editCount() != before, edit.counts) << edit.name;
    }
}

TEST(AnimationGroupNode, PlaysItsAnimatorOnItsEventAndReportsTheEnd)
{
    const auto player = New<ListPlayer>();
    const auto group = player->Add<AnimationGroupNode>("group");
    group->eventName = "open";
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    group->animator = panel->AddComponent<ClipAnimator>();
    const auto clip = New<AnimatorClip>();
    clip->duration = 0.5f;
    group->animator->AddClip(clip);
    // This group has no animator and so nothing to wait for: it completes within the call to Play,
    // with no frame stepped.
    const auto instant = player->Add<AnimationGroupNode>("instant");
    instant->eventName = "close";
    player->Start();

    player->Play("open");
    EXPECT_TRUE(group->playing());
    // Halfway through the clip of 0.5 s, so no end is reported yet. The next step brings the time
    // to 0.75 s, past the end.
    TestSupport::StepSeconds(0.25f);
    EXPECT_THAT(player->trace, ElementsAre("open"));
    TestSupport::StepSeconds(0.5f);
    EXPECT_THAT(player->trace, ElementsAre("open", "complete group"));
    EXPECT_FALSE(group->playing());

    player->Play("close");
    EXPECT_THAT(player->trace, ElementsAre("open", "complete group", "close", "complete instant"));

    // A reset cancels the play under way, whose end is then not reported.
    player->Play("open");
    group->Reset();
    TestSupport::StepSeconds(1.0f);
    // Four entries from before and the new "open" make five. A sixth would be the completion that
    // the reset has to hold back, since the step of 1 s goes well past the clip's end.
    EXPECT_EQ(player->trace.size(), 5u);
}

TEST(AutoPlayNode, PlaysItsEventOnceTheOthersAreReady)
{
    const auto player = New<ListPlayer>();
    // Added first on purpose: only its priority of -10 can bring it behind the group in the sorted
    // list.
    const auto autoPlay = player->Add<AutoPlayNode>("auto");
    autoPlay->eventName = "open";
    player->Add<AnimationGroupNode>("group")->eventName = "open";
    EXPECT_EQ(autoPlay->priority(), -10);
    // The test never calls Play, so the "open" in the trace comes from the node itself while the
    // player starts.
    player->Start();
    EXPECT_EQ(player->nodes.back(), autoPlay);
    EXPECT_THAT(player->trace, ElementsAre("open", "complete group"));
}

} // namespace Engine
