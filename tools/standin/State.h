#pragma once

#include "platform/Product.h"
#include "standin/Catalogue.h"
#include "standin/Messages.h"

#include <chrono>
#include <set>

namespace tavrel::standin
{
struct Device
{
    juce::String installId, name, fingerprint, token;
};

/** A sign-in that has its codes and has not yet had its token. */
struct Link
{
    juce::String deviceCode, userCode;
    std::chrono::steady_clock::time_point expiry;
    bool approved = false;
};

/** All that the service knows. The server lets one thread at it at a time. */
class State
{
public:
    static constexpr std::size_t deviceLimit = 3;
    static constexpr std::chrono::seconds codeLife { 600 };
    static constexpr std::chrono::seconds ticketLife { 300 };

    State (std::vector<Vocal>, juce::String ownAddress);

    Link startLink();
    bool approve (const juce::String& userCode);

    /** Those that have not expired. */
    std::vector<Link>& getLinks();

    Device addDevice (const juce::String& name, const juce::String& fingerprint);
    bool knowsToken (const juce::String&) const;

    /** A secret that stands for the subject for a while, so that an address can work without a token. */
    juce::String issueTicket (const juce::String& subject);

    /** Empty for a ticket that is unknown, used up or too old. */
    juce::String subjectOf (const juce::String& ticket) const;
    void useUp (const juce::String& ticket);

    void advanceClock (std::chrono::seconds by) { clockOffset += by; }

    const juce::String baseUrl;
    Catalogue catalogue;

    int balance = 0;
    bool blocked = false;
    std::set<juce::String> owned;
    std::vector<Device> devices;
    std::vector<UsageEvent> events;

    juce::String latestVersion = product::version;
    bool supported = true;

private:
    struct Ticket
    {
        juce::String subject;
        std::chrono::steady_clock::time_point expiry;
    };

    std::chrono::steady_clock::time_point now() const { return std::chrono::steady_clock::now() + clockOffset; }

    std::vector<Link> links;
    std::map<juce::String, Ticket> tickets;
    std::chrono::seconds clockOffset {};
};
} // namespace tavrel::standin
