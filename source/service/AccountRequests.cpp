#include "service/Account.h"

#include "platform/Json.h"
#include "platform/Values.h"
#include "platform/WebAddress.h"
#include "service/EventTime.h"
#include "service/Replies.h"

namespace tavrel
{
namespace
{
using ClaimStatus = Account::ClaimStatus;

struct Refusal
{
    int httpStatus;
    ClaimStatus status;
    const char* word;
};

constexpr Refusal claimRefusals[] {
    { http::noReply, ClaimStatus::network, statusWord::network },
    { http::unauthorised, ClaimStatus::signedOut, statusWord::signedOut },
    { http::paymentRequired, ClaimStatus::noCredits, statusWord::noCredits },
    { http::forbidden, ClaimStatus::blocked, statusWord::blocked },
    { http::notFound, ClaimStatus::notAvailable, statusWord::notAvailable },
    { http::upgradeRequired, ClaimStatus::updateRequired, statusWord::updateRequired },
    { http::tooManyRequests, ClaimStatus::slowDown, statusWord::slowDown },
};

juce::String urlIn (const Api::Response& reply)
{
    return reply.status == http::ok ? textIn (reply.json, "url") : juce::String();
}

const char* fileUrlFailure (int status)
{
    switch (status)
    {
        case http::noReply: return statusWord::network;
        case http::unauthorised: return statusWord::signedOut;
        case http::forbidden: return statusWord::notOwned;
        case http::upgradeRequired: return statusWord::updateRequired;
        default: return statusWord::server;
    }
}
} // namespace

Account::ClaimResult Account::parseClaimReply (const Api::Response& reply)
{
    ClaimResult result { .status = ClaimStatus::server, .balance = balanceIn (reply.json) };

    for (const auto& refusal : claimRefusals)
        if (refusal.httpStatus == reply.status)
            return { .status = refusal.status, .balance = result.balance };

    if (reply.status != http::ok)
    {
        result.granted = static_cast<bool> (reply.json["owned"]);
        return result;
    }

    result.url = urlIn (reply);
    result.filename = textIn (reply.json, "filename");
    result.expiresIn = toInt (reply.json["expires_in"]);

    const auto word = textIn (reply.json, "status");
    result.granted = result.url.isNotEmpty() && (word == statusWord::ok || word == statusWord::alreadyOwned);

    if (result.granted)
        result.status = word == statusWord::ok ? ClaimStatus::ok : ClaimStatus::alreadyOwned;

    return result;
}

juce::String Account::claimStatusWord (ClaimStatus status)
{
    if (status == ClaimStatus::ok)
        return statusWord::ok;

    if (status == ClaimStatus::alreadyOwned)
        return statusWord::alreadyOwned;

    for (const auto& refusal : claimRefusals)
        if (refusal.status == status)
            return refusal.word;

    return statusWord::server;
}

void Account::send (const juce::String& method, const juce::String& path, const juce::var& body, ReplyHandler handler)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    tasks->run ([call = transport, method, path, body, bearer = token] { return call (method, path, body, bearer); },
                [account = juce::WeakReference<Account> (this), sentUnder = generation,
                 handler = std::move (handler)] (const Api::Response& reply)
                { handler (reply, account, account != nullptr && account->generation == sentUnder); });
}

void Account::claim (const juce::String& vocalId, ClaimCallback done)
{
    if (done == nullptr)
        done = [] (const ClaimResult&) {};

    if (! canSend())
        return done ({ .status = ClaimStatus::signedOut });

    send ("POST", Api::vocalPath (vocalId, "/claim"), jsonObject(),
          [vocalId, done] (const Api::Response& reply, Account* account, bool applies)
          {
              const auto result = parseClaimReply (reply);

              if (applies)
                  account->applyClaim (vocalId, result);

              done (result);
          });
}

void Account::applyClaim (const juce::String& vocalId, const ClaimResult& result)
{
    if (result.status == ClaimStatus::signedOut)
        return tokenRefused();

    if (result.balance >= 0)
        profile.balance = result.balance;

    if (result.granted)
        profile.owned.insert (vocalId);

    if (result.status == ClaimStatus::blocked)
        profile.blocked = true;

    if (result.balance >= 0 || result.granted)
    {
        profileKnown = true;
        save();
    }

    notifyAccountChanged();
}

void Account::fileUrl (const juce::String& vocalId, FileUrlCallback done)
{
    if (done == nullptr)
        done = [] (const juce::String&, const juce::String&) {};

    if (! canSend())
        return done ({}, statusWord::signedOut);

    send ("GET", Api::vocalPath (vocalId, "/file"), {},
          [vocalId, done] (const Api::Response& reply, Account* account, bool applies)
          {
              if (applies && reply.status == http::unauthorised)
              {
                  account->tokenRefused();
              }
              else if (applies && reply.status == http::forbidden && account->profile.owned.erase (vocalId) > 0)
              {
                  account->save();
                  account->notifyAccountChanged();
              }

              const auto url = urlIn (reply);
              done (url, url.isEmpty() ? fileUrlFailure (reply.status) : "");
          });
}

void Account::sendEvents (const juce::String& kind, const juce::StringArray& vocalIds)
{
    if (! canSend() || vocalIds.isEmpty())
        return;

    const auto now = eventTime (juce::Time::getCurrentTime());
    juce::Array<juce::var> events;

    for (const auto& id : vocalIds)
        events.add (jsonObject ({ { "kind", kind }, { "vocal_id", id }, { "at", now } }));

    tasks->add ([call = transport, body = jsonObject ({ { "events", juce::var (events) } }), bearer = token]
                { call ("POST", "/api/plugin/v1/events", body, bearer); });
}

void Account::openAccountPage()
{
    handoff ("/account");
}

void Account::openCreditsPage (const juce::String& vocalId)
{
    if (vocalId.isNotEmpty() && isSignedIn())
    {
        creditsFor = vocalId;
        balanceAtHandoff = profile.balance;
        handoffStartMs = juce::Time::getMillisecondCounterHiRes();
        updateTimer();
        notifyAccountChanged();
    }

    handoff ("/credits");
}

void Account::openPage (const juce::String& address) const
{
    if (openUrl != nullptr && isWebAddress (address))
        openUrl (address);
}

void Account::handoff (const juce::String& path)
{
    const auto plainAddress = Api::baseUrl() + path;

    if (! canSend())
        return openPage (plainAddress);

    send ("POST", "/api/plugin/v1/handoff", jsonObject ({ { "to", path } }),
          [plainAddress] (const Api::Response& reply, Account* account, bool applies)
          {
              if (account == nullptr)
                  return;

              const auto url = urlIn (reply);
              account->openPage (isWebAddress (url) ? url : plainAddress);

              if (applies && reply.status == http::unauthorised)
                  account->tokenRefused();
          });
}
} // namespace tavrel
