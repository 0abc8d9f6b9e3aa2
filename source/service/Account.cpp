#include "service/Account.h"

#include "platform/Json.h"
#include "platform/Launcher.h"
#include "service/Credentials.h"
#include "service/Fingerprint.h"

#include <utility>

namespace tavrel
{
namespace
{
std::pair<juce::String, juce::var> readStored (const juce::File& accountJson)
{
    const auto token = Credentials::token();
    return { token, token.isEmpty() ? juce::var() : readJsonFile (accountJson) };
}
} // namespace

Account::Account (juce::File accountJson)
    : openUrl (openInBrowser), forgetCredentials (Credentials::remove), file (std::move (accountJson))
{
    wireLink();
}

Account::~Account()
{
    stopTimer();
    link.abandon();
    masterReference.clear();
}

void Account::setTiming (const AccountTiming& newTiming)
{
    timing = newTiming;
    updateTimer();
}

void Account::notifyAccountChanged()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    listeners.call (&Listener::accountChanged);
}

void Account::notifyCreditsArrived (const juce::String& vocalId)
{
    listeners.call (&Listener::creditsArrived, vocalId);
}

bool Account::isWaitingForCredits (const juce::String& vocalId) const
{
    return creditsFor.isNotEmpty() && creditsFor == vocalId;
}

void Account::loadFromCredentials()
{
    loadingUnder = generation;

    tasks->run (
        juce::WeakReference<Account> (this), [accountJson = file] { return readStored (accountJson); },
        [startedUnder = generation] (Account& account, const std::pair<juce::String, juce::var>& stored)
        {
            // A sign-in or a sign-out since then is newer than what was read.
            if (account.generation == startedUnder)
                account.restore (stored.first, stored.second);
        });
}

void Account::finishLoading()
{
    if (loadingUnder != generation)
        return;

    const auto [storedToken, storedProfile] = readStored (file);
    restore (storedToken, storedProfile);
}

void Account::restore (const juce::String& storedToken, const juce::var& storedProfile)
{
    changeToken (storedToken);

    if (const auto cached = Profile::fromVar (storedProfile))
    {
        profile = *cached;
        profileKnown = true;
    }

    if (state != State::linking)
        settleState();

    notifyAccountChanged();
    refreshMe();
}

void Account::refreshMe()
{
    if (! canSend() || std::exchange (refreshing, true))
        return;

    send ("GET", "/api/plugin/v1/me", {},
          [] (const Api::Response& reply, Account* account, bool applies)
          {
              if (account == nullptr)
                  return;

              account->refreshing = false;

              // This request kept the newer sign-in from making its own, and the next tick is minutes away.
              if (! applies)
                  account->refreshMe();
              else if (reply.status == http::ok)
                  account->applyProfile (reply.json);
              else if (reply.status == http::unauthorised)
                  account->tokenRefused();
          });
}

void Account::applyProfile (const juce::var& json)
{
    juce::String paidFor;

    if (const auto fresh = Profile::fromVar (json))
    {
        profile = *fresh;
        profileKnown = true;
        save();

        if (profile.balance > balanceAtHandoff)
            paidFor = std::exchange (creditsFor, {});

        updateTimer();
    }

    notifyAccountChanged();

    if (paidFor.isNotEmpty())
        notifyCreditsArrived (paidFor);
}

void Account::signIn()
{
    lastError.clear();
    devices = juce::var();
    state = State::linking;
    updateTimer();

    // First, so that the listeners do not find the codes of the attempt before.
    link.restart (deviceFingerprint(), timing);
    notifyAccountChanged();
}

void Account::cancelSignIn()
{
    // Whatever the state, because a 401 for the old token leaves the link running behind a signed-out account.
    link.stop();

    if (state == State::linking)
    {
        settleState();
        notifyAccountChanged();
    }
}

void Account::signOut()
{
    link.abandon();
    devices = juce::var();
    forget (StoredToken::remove);
}

void Account::tokenRefused()
{
    // Another instance may have signed in since, and its token is not the one that was refused.
    const auto stored = Credentials::token();
    forget (stored.isEmpty() || stored == token ? StoredToken::remove : StoredToken::keep);
}

void Account::wireLink()
{
    link.onCode = [this] (const juce::String&, const juce::String& verificationUrl)
    {
        openPage (verificationUrl);
        notifyAccountChanged();
    };

    link.onLinked = [this] (const juce::String& newToken, const juce::String&, int balance)
    {
        // This may be the success of an attempt that was restarted at the last moment.
        link.stop();
        adoptToken (newToken);

        if (balance >= 0 && isSignedIn())
        {
            profile.balance = balance;
            profileKnown = true;
            notifyAccountChanged();
        }

        refreshMe();
    };

    link.onError = [this] (const juce::String& word)
    {
        lastError = word;
        settleState();
        notifyAccountChanged();
    };

    link.onDevices = [this] (const juce::var& list)
    {
        devices = list;
        link.onError (statusWord::deviceLimit);
    };
}

void Account::adoptToken (const juce::String& newToken)
{
    changeToken (newToken);
    file.deleteFile();
    devices = juce::var();
    settleState();
    notifyAccountChanged();
}

void Account::forget (StoredToken storedToken)
{
    if (storedToken == StoredToken::remove && forgetCredentials != nullptr)
        forgetCredentials();

    changeToken ({});
    file.deleteFile();
    settleState();
    notifyAccountChanged();
}

void Account::changeToken (const juce::String& newToken)
{
    ++generation;
    token = newToken;
    profile = {};
    profileKnown = false;
    creditsFor.clear();
}

void Account::settleState()
{
    state = token.isNotEmpty() ? State::signedIn : State::signedOut;
    updateTimer();
}

void Account::save() const
{
    if (file != juce::File())
        writeJsonFile (file, profile.toVar());
}

void Account::updateTimer()
{
    const auto interval = creditsFor.isNotEmpty() ? timing.purchasePollMs : timing.refreshMs;

    if (! isSignedIn())
        stopTimer();
    else if (getTimerInterval() != interval)
        startTimer (interval);
}

void Account::timerCallback()
{
    if (creditsFor.isEmpty() || juce::Time::getMillisecondCounterHiRes() - handoffStartMs <= timing.purchaseTimeoutMs)
        return refreshMe();

    creditsFor.clear();
    updateTimer();
    notifyAccountChanged();
}
} // namespace tavrel
