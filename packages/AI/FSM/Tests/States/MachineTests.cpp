/*
 * Drives a small tree of probe states built in code, without a graph or a player, and compares the
 * order of their hooks with a trace. The constructor enters the tree down to S and empties the
 * trace, so a test sees only what it causes itself. TakeTrace clears what it returns, so each
 * expectation covers the steps since the previous one. Changes are asked for from the root, from M
 * or from a leaf, and the trace shows which states leave and enter as a result.
 */
#include "AI/FSM/Tests/Probes.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using testing::ElementsAre;

/// R holds the machine M and the state N; M holds the state S. R, M and S are active.
class StateMachine : public testing::Test
{
protected:
    StateMachine()
    {
        // The tree is built from the top down: R has its context before M joins it, and M has its
        // owner before S joins.
        r->Initialize("R", New<Object>());
        r->AddState("M", m);
        r->AddState("N", n, "Night");
        m->AddState("S", s);
        // A probe claims the message whose event id equals its number, so these numbers decide
        // where a message stops.
        r->setStateNo(1);
        m->setStateNo(2);
        s->setStateNo(3);
        r->Enter();
        r->ChangeStateFullPath("M/S");
        EXPECT_EQ(TakeTrace(), "!R+R!M+M!S+S");
    }

    TestSupport::LogCapture log;
    Ref<ProbeMachine> r = New<ProbeMachine>();
    Ref<ProbeMachine> m = New<ProbeMachine>();
    Ref<ProbeState<>> n = New<ProbeState<>>();
    Ref<ProbeState<>> s = New<ProbeState<>>();
};

TEST_F(StateMachine, BuildingInCodeNamesAndLinksTheStates)
{
    EXPECT_EQ(s->fullStateName(), "R/M/S");
    EXPECT_EQ(n->displayName(), "Night");
    EXPECT_TRUE(s->isInitialized && s->root() == r && s->owner() == m && s->context() == r->contextObject());
    // The refused duplicate leaves the children as they were, which the next check confirms.
    EXPECT_THROW(r->AddState("N", New<ProbeState<>>()), DuplicateKeyError);
    EXPECT_THAT(r->children(), ElementsAre(m, n));
    EXPECT_THROW(s->ChangeState("N"), NotImplementedError);
}

TEST_F(StateMachine, AChangeLeavesFromTheBottomUpAndTheStackFollows)
{
    EXPECT_TRUE(r->Peek() == s);
    // S asks the root to change, so S and then M are left before N is entered.
    EXPECT_TRUE(s->ChangeRootState("N"));
    EXPECT_EQ(TakeTrace(), "-S-M!N+N");
    EXPECT_TRUE(r->Peek() == n);
    EXPECT_EQ(m->runningState(), PmrRunningState::Inactive);
    EXPECT_EQ(n->runningState(), PmrRunningState::Running);

    // An empty name leaves the active child and enters no other, so R itself is then on top.
    EXPECT_TRUE(r->ChangeState(""));
    EXPECT_TRUE(r->Peek() == r);
    r->Leave();
    // Leaving R empties the stack. Peek then raises, whereas Pop only logs an error.
    EXPECT_THROW(r->Peek(), InvalidOperationError);
    r->Pop();
    EXPECT_THAT(log.errors(), ElementsAre("状态 出栈 Pop m_StateStack.Count == 0"));
}

TEST_F(StateMachine, ASelfTransitionFollowsTheChildsMode)
{
    EXPECT_THAT([&] { m->ChangeState("S"); },
                testing::ThrowsMessage<NotSupportedError>("[FSM] State : S Self transition is NOT allow"));
    s->setSelfTransitionMode(SelfTransitionMode::Ignore);
    EXPECT_TRUE(m->ChangeState("S"));
    EXPECT_EQ(TakeTrace(), "");
    s->setSelfTransitionMode(SelfTransitionMode::Allow);
    EXPECT_TRUE(m->ChangeState("S"));
    // There is no "!" here, since S has had its first entry already.
    EXPECT_EQ(TakeTrace(), "-S+S");
}

TEST_F(StateMachine, AMissingOrUnwillingStateChangesNothing)
{
    n->canEnter = false;
    // N is asked whether it can be entered before anything is left, so a refusal writes no hooks.
    EXPECT_FALSE(r->ChangeState("N"));
    EXPECT_FALSE(r->ChangeStateFullPath("X"));
    EXPECT_FALSE(m->ChangeParentState("X"));
    EXPECT_EQ(log.Count("PmrFiniteStateMachine unable to find state X"), 2);
    EXPECT_EQ(TakeTrace(), "");

    // On a machine that was never entered, ChangeState answers true even for an unknown name,
    // while the path form answers false.
    EXPECT_TRUE(New<ProbeMachine>()->ChangeState("X"));
    EXPECT_FALSE(New<ProbeMachine>()->ChangeStateFullPath("X"));
}

TEST_F(StateMachine, APathLeavesItsActivePartAloneAndRaisesWhereItCannotGoOn)
{
    // S forbids self transitions, yet this does not raise, because the active part of the path is
    // skipped.
    EXPECT_TRUE(r->ChangeStateFullPath("M/S"));
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_THROW(r->ChangeStateFullPath("M/X"), InvalidOperationError);
    // N is entered before the path fails at S, and that step is not undone: R stays on N.
    EXPECT_THAT([&] { r->ChangeStateFullPath("N/S"); },
                testing::ThrowsMessage<InvalidOperationError>("Unable to switch to state N,S"));
    EXPECT_EQ(r->currentStateName(), "N");
}

TEST_F(StateMachine, AMachineCanReplaceOrRemoveItself)
{
    EXPECT_TRUE(m->ChangeParentState("N"));
    EXPECT_EQ(TakeTrace(), "-S-M!N+N");
    r->ChangeStateFullPath("M/S");
    EXPECT_TRUE(m->RemoveSelfState());
    EXPECT_EQ(TakeTrace(), "-N+M+S-S-M");
}

TEST_F(StateMachine, AnEntryMayRedirectAndAFailingHookDoesNotStopAChange)
{
    s->onLeave = [] { throw KeyError("leaving"); };
    n->onEnter = [&] {
        // The probe writes "+N" before it runs this hook, so the redirect shows after it as
        // "-N+M". S is not entered again with M.
        n->ChangeParentState("M");
        throw KeyError("entering");
    };

    EXPECT_TRUE(r->ChangeState("N"));

    EXPECT_EQ(TakeTrace(), "-S-M!N+N-N+M");
    EXPECT_TRUE(r->Peek() == m);
    // Both exceptions, from leaving S and from entering N, are logged instead of reaching the
    // caller.
    EXPECT_EQ(log.errors().size(), 2U);
}

TEST_F(StateMachine, AFirstEntryThatRedirectsEndsThatEntry)
{
    n->onFirstEnter = [&] { n->ChangeParentState("M"); };

    EXPECT_TRUE(r->ChangeState("N"));

    // The redirect comes before OnEnter, so N is left without a "+N". Its first entry is still
    // used up, and the later change enters it normally.
    EXPECT_EQ(TakeTrace(), "-S-M!N-N+M");
    EXPECT_EQ(n->runningState(), PmrRunningState::Inactive);
    EXPECT_TRUE(r->Peek() == m);
    EXPECT_TRUE(r->ChangeState("N"));
    EXPECT_EQ(TakeTrace(), "-M+N");
}

TEST_F(StateMachine, AChangeFromInsideOnLeaveIsRefusedAndTheFirstOneCompletes)
{
    s->onLeave = [&] { s->ChangeRootState("N"); };

    EXPECT_TRUE(m->ChangeState(""));

    // The inner change to N is refused and logged, and the outer one goes on to leave M without an
    // active child.
    EXPECT_EQ(TakeTrace(), "-S");
    EXPECT_TRUE(r->Peek() == m);
    EXPECT_EQ(log.Count("is being left"), 1);
}

TEST_F(StateMachine, EachStateUpdatesAtItsOwnInterval)
{
    r->setEnableSelfUpdate(false);
    m->updateInterval = 0.5f;
    for (int i = 0; i < 6; ++i)
    {
        r->Update(0, 0.2f);
    }
    // R's own updates are off. M is due on the third and sixth passes, after 0.6 s each time,
    // while S updates on all six, and after M when both are due.
    EXPECT_EQ(TakeTrace(), "~S~S~M~S~S~S~M~S");
}

TEST_F(StateMachine, MessagesAndQuestionsTravelDownTheActiveStates)
{
    r->SendMessage(FSMMessage(9));
    EXPECT_EQ(TakeTrace(), "?R?M?S");
    r->SendMessage(FSMMessage(2));
    EXPECT_EQ(TakeTrace(), "?R?M");
    // R claims event 1, but HandlerMessage still asks M and goes no deeper. GetStateLink and
    // CheckInState likewise cover R and M, not S.
    r->HandlerMessage(FSMMessage(1));
    EXPECT_EQ(TakeTrace(), "?R?M");

    std::vector<Ref<IPmrFSMState>> link;
    r->GetStateLink(link);
    EXPECT_THAT(link, ElementsAre(r, m));
    EXPECT_TRUE(r->CheckInState(1) && r->CheckInState(2));
    EXPECT_FALSE(r->CheckInState(3));
    EXPECT_EQ(m->currentStateNo(), 3);
}

TEST_F(StateMachine, AContextOfTheWrongClassFailsTheEntry)
{
    r->AddState("T", New<ProbeState<IPmrFSMMachine>>());

    r->ChangeState("T");

    // The cast fails after the first entry hook and before "+T", when S and M have already been
    // left; the error is logged, not raised.
    EXPECT_EQ(TakeTrace(), "-S-M!T");
    EXPECT_EQ(log.Count("CastError"), 1);
}

} // namespace

} // namespace Palomir
