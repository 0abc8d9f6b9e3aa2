#pragma once

#include "service/AccountTiming.h"
#include "service/Api.h"

#include <juce_events/juce_events.h>

#include <stop_token>

namespace tavrel
{
/** Signs in without a password: fetches a pair of codes, then polls on its own thread until the user has approved this
    computer in the browser. It is used, and calls back, on the message thread. */
class DeviceLink : private juce::Thread
{
public:
    DeviceLink();
    ~DeviceLink() override;

    std::function<void (const juce::String& userCode, const juce::String& verificationUrl)> onCode;

    /** The token is already stored. The balance is -1 when the reply had none. */
    std::function<void (const juce::String& token, const juce::String& installId, int balance)> onLinked;

    /** The account has as many computers as it may. */
    std::function<void (const juce::var& devices)> onDevices;

    /** "network", "expired", "rejected" or "storage". */
    std::function<void (const juce::String& word)> onError;

    /** Stops the running attempt and begins another. */
    void restart (const juce::String& fingerprint, const AccountTiming& = {});

    /** Ends the attempt at once, even in mid-request. Nothing more is heard of it, unless it had already stored its
        token: onLinked then still follows, so that this run agrees with the next on who is signed in. */
    void stop();

    /** Like stop(), but withholds onLinked too. For a caller that is about to delete the stored token. */
    void abandon();

    /** Empty until the codes of the latest attempt have arrived. */
    juce::String getUserCode() const;
    juce::String getVerificationUrl() const;

private:
    void run() override;
    void poll (const juce::String& deviceCode, double intervalSeconds);
    void finish (const Api::Response&);
    void fail (const juce::String& word);
    void pause (double milliseconds);
    void setCodes (const juce::String& userCode, const juce::String& verificationUrl);

    template <typename Callback, typename... Arguments>
    void post (const std::stop_source& withdrawal, Callback DeviceLink::*, Arguments...);

    // These change only while the thread is stopped.
    juce::String fingerprint;
    AccountTiming timing;
    std::stop_source stopped;
    std::stop_source abandoned;

    juce::CriticalSection lock;
    juce::String userCode;
    juce::String verificationUrl;

    JUCE_DECLARE_NON_COPYABLE (DeviceLink)
};
} // namespace tavrel
