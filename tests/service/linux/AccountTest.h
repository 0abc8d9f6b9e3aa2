#pragma once

#include "platform/Folders.h"
#include "platform/Json.h"
#include "service/Account.h"
#include "service/Credentials.h"
#include "support/Sandbox.h"
#include "support/Wait.h"
#include "support/linux/StandIn.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace paths = standin::paths;
using Delivery = standin::Fault::Delivery;
using State = Account::State;

/** An account that talks to the stand-in, with this fixture as its browser and its listener. */
class AccountTest : public testing::Test, private Account::Listener
{
protected:
    // The members are complete before this body runs, so the account finds the service and its
    // file path ready.
    AccountTest() { relaunch(); }

    void relaunch()
    {
        // The old account goes first; the assignment below alone would create the new one while
        // the old still existed. Tests can change the timing and call this again to apply it.
        account.reset();
        account = std::make_unique<Account> (accountJson);
        account->openUrl = [this] (const juce::String& address) { pages.push_back (address); };
        account->setTiming (timing);
        account->addListener (*this);
    }

    void startSignedIn (int credits = 0)
    {
        // Credits and token are in place before the account loads, so the first profile already
        // includes them.
        service.buyCredits (credits);
        Credentials::setToken (service.issueToken());
        account->loadFromCredentials();
        ASSERT_TRUE (waitUntil ([this] { return account->isProfileKnown(); }));
        // Replies still under way would otherwise add to the two records after they are cleared.
        settle();
        service.clearRequests();
        heard.clear();
    }

    void beginApprovedSignIn()
    {
        account->signIn();
        // The code comes from the service's reply, and without it there is nothing to approve. The
        // account has not yet learned of the approval when this returns.
        ASSERT_TRUE (blockUntil ([this] { return account->getLink().getUserCode().isNotEmpty(); }));
        ASSERT_TRUE (service.approve (account->getLink().getUserCode()));
    }

    void awaitState (State state)
    {
        ASSERT_TRUE (waitUntil ([&] { return account->getState() == state; }));
    }

    void awaitStalls (int count)
    {
        ASSERT_TRUE (waitUntil ([&] { return service.getNumStalled() == count; }));
    }

    /** Every job that was added so far has run once all four threads are seen in jobs added after them. */
    void finishJobs()
    {
        // Shared by the jobs, which may still be using it if the assertion below gives up early.
        const auto numArrived = std::make_shared<std::atomic<int>> (0);
        const auto allArrived = [numArrived] { return *numArrived == 4; };

        for (int i = 0; i < 4; ++i)
            tasks->add (
                [=]
                {
                    ++*numArrived;
                    // Each job holds its thread until all four have arrived, so no thread can take
                    // two of them. The pool takes jobs in order, so by then the earlier ones are
                    // done.
                    std::ignore = blockUntil (allArrived);
                });

        ASSERT_TRUE (blockUntil (allArrived));
    }

    /** Lets the requests that are under way finish, and delivers their replies. */
    void settle()
    {
        // The jobs come first, because they post the replies that are then delivered.
        finishJobs();
        deliverMessages();
    }

    std::optional<Account::Profile> savedProfile() const
    {
        // Read from the file and not from the account, so it shows what a relaunch would find.
        return Account::Profile::fromVar (readJsonFile (accountJson));
    }

    void expectForgotten() const
    {
        // Signing out has to clear both the account in memory and the two files, or the next
        // launch would bring it back.
        EXPECT_EQ (account->getState(), State::signedOut);
        EXPECT_FALSE (account->isProfileKnown());
        EXPECT_EQ (account->getProfile(), Account::Profile());
        EXPECT_FALSE (Credentials::path().exists());
        EXPECT_FALSE (accountJson.exists());
    }

    // Members are destroyed in reverse order, so the service outlives both the pool and the
    // account that talk to it.
    StandIn service;
    // Held here so that the same pool survives a relaunch.
    const std::shared_ptr<Tasks> tasks = Tasks::shared();
    const juce::File accountJson = dataFolder().getChildFile ("account.json");
    AccountTiming timing { .linkSecondMs = 5 };

    // The addresses the account wanted to open, in order; no browser is started.
    std::vector<juce::String> pages;

    /** "changed", or the vocal for which credits arrived. */
    std::vector<juce::String> heard;

    std::unique_ptr<Account> account;

private:
    // Both callbacks write to one list, so a test can also check which came first.
    void accountChanged() override { heard.push_back ("changed"); }
    void creditsArrived (const juce::String& vocalId) override { heard.push_back (vocalId); }
};
} // namespace tavrel::test
