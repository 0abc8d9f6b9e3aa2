#include "service/DeviceLink.h"

#include "platform/Json.h"
#include "platform/Values.h"
#include "service/Credentials.h"
#include "service/Replies.h"
#include "service/StatusWords.h"

#include <utility>

namespace tavrel
{
namespace
{
constexpr int stopTimeoutMs = 16'000;
constexpr int shortestIntervalSeconds = 2;

juce::var tokenRequest (const juce::String& deviceCode, const juce::String& fingerprint)
{
    const auto label = Api::deviceLabel();
    const auto body = jsonObject ({ { "device_code", deviceCode },
                                    { "name", label },
                                    { "label", label },
                                    { "os", Api::platform() },
                                    { "plugin_version", Api::version() } });

    if (fingerprint.isNotEmpty())
        body.getDynamicObject()->setProperty ("fingerprint", fingerprint);

    return body;
}

/** A lost connection or a fault of the service's is no verdict on the sign-in. */
bool endsPolling (int status)
{
    return status == http::ok
           || (http::isClientError (status) && status != http::preconditionRequired && status != http::tooManyRequests);
}

double nowMs()
{
    return juce::Time::getMillisecondCounterHiRes();
}
} // namespace

DeviceLink::DeviceLink() : juce::Thread ("Tavrel device link") {}

DeviceLink::~DeviceLink()
{
    abandon();
}

void DeviceLink::restart (const juce::String& newFingerprint, const AccountTiming& newTiming)
{
    stop();

    fingerprint = newFingerprint;
    timing = newTiming;
    stopped = {};
    setCodes ({}, {});

    if (! startThread())
        fail (statusWord::network);
}

void DeviceLink::stop()
{
    signalThreadShouldExit();
    stopped.request_stop();
    stopThread (stopTimeoutMs);
}

void DeviceLink::abandon()
{
    stop();
    std::exchange (abandoned, {}).request_stop();
}

juce::String DeviceLink::getUserCode() const
{
    const juce::ScopedLock guard (lock);
    return userCode;
}

juce::String DeviceLink::getVerificationUrl() const
{
    const juce::ScopedLock guard (lock);
    return verificationUrl;
}

void DeviceLink::setCodes (const juce::String& newUserCode, const juce::String& newVerificationUrl)
{
    const juce::ScopedLock guard (lock);
    userCode = newUserCode;
    verificationUrl = newVerificationUrl;
}

void DeviceLink::run()
{
    const auto reply = Api::post ("/api/plugin/device", jsonObject(), {}, stopped.get_token());

    if (threadShouldExit())
        return;

    const auto deviceCode = textIn (reply.json, "device_code");
    const auto code = textIn (reply.json, "user_code");

    if (! http::isSuccess (reply.status) || deviceCode.isEmpty() || code.isEmpty())
        return fail (statusWord::network);

    const auto completeUrl = textIn (reply.json, "verification_url_complete");
    const auto url = completeUrl.isNotEmpty() ? completeUrl : textIn (reply.json, "verification_url");

    setCodes (code, url);
    post (stopped, &DeviceLink::onCode, code, url);
    poll (deviceCode, std::max (shortestIntervalSeconds, toInt (reply.json["interval"])));
}

void DeviceLink::poll (const juce::String& deviceCode, double intervalSeconds)
{
    const auto body = tokenRequest (deviceCode, fingerprint);

    // By the wall clock, because the codes also age while the computer sleeps.
    const auto deadline = juce::Time::currentTimeMillis() + timing.linkTimeoutMs;
    const auto msLeft = [deadline] { return deadline - juce::Time::currentTimeMillis(); };

    while (msLeft() > 0)
    {
        pause (std::min<double> (intervalSeconds * timing.linkSecondMs, static_cast<double> (msLeft())));

        if (threadShouldExit())
            return;

        // The attempt ends by its own deadline, even while the service keeps the last poll waiting.
        const auto limit = std::min (Api::requestLimit, std::chrono::milliseconds (msLeft()));

        if (limit <= std::chrono::milliseconds::zero())
            break;

        const auto reply = Api::post ("/api/plugin/token", body, {}, stopped.get_token(), limit,
                                      std::chrono::steady_clock::now() + limit);

        if (threadShouldExit())
            return;

        if (endsPolling (reply.status))
            return finish (reply);

        if (reply.status == http::tooManyRequests)
            intervalSeconds = std::max (intervalSeconds, reply.retryAfterSeconds());
    }

    fail (statusWord::expired);
}

void DeviceLink::pause (double milliseconds)
{
    // A single wait could be cut short by the signal that stopped the attempt before.
    for (const auto end = nowMs() + milliseconds; nowMs() < end && ! threadShouldExit();)
        wait (std::max (1, juce::roundToInt (end - nowMs())));
}

void DeviceLink::finish (const Api::Response& reply)
{
    if (reply.status == http::gone)
        return fail (statusWord::expired);

    if (reply.status == http::conflict && textIn (reply.json, "error") == statusWord::deviceLimit)
        return post (stopped, &DeviceLink::onDevices, reply.json.getProperty ("devices", juce::Array<juce::var>()));

    const auto token = textIn (reply.json, "token");

    if (reply.status != http::ok || token.isEmpty())
        return fail (statusWord::rejected);

    if (! Credentials::setToken (token))
        return fail (statusWord::storage);

    post (abandoned, &DeviceLink::onLinked, token, textIn (reply.json, "install_id"), balanceIn (reply.json));
}

void DeviceLink::fail (const juce::String& word)
{
    post (stopped, &DeviceLink::onError, word);
}

template <typename Callback, typename... Arguments>
void DeviceLink::post (const std::stop_source& withdrawal, Callback DeviceLink::*callback, Arguments... arguments)
{
    // The destructor withdraws every report, so the link is still there for any that stands.
    juce::MessageManager::callAsync (
        [this, withdrawn = withdrawal.get_token(), callback, arguments...]
        {
            if (! withdrawn.stop_requested() && this->*callback != nullptr)
                (this->*callback) (arguments...);
        });
}
} // namespace tavrel
