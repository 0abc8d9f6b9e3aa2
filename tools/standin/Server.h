#pragma once

#include "standin/Messages.h"
#include "standin/Vocal.h"

#include <chrono>
#include <memory>

namespace tavrel::standin
{
/** Stands in for the web service, on the loopback address, with one account that starts without credits.

    Every operation may be called from any thread. docs/service-api.md describes what it answers.
*/
class Server
{
public:
    /** Listening on return, unless the port was taken. Port 0 is any free one. */
    explicit Server (std::vector<Vocal> catalogue = {}, int port = 0);
    ~Server();

    /** Such as "http://127.0.0.1:40123". */
    juce::String getBaseUrl() const;
    bool isRunning() const;

    /** Cuts open connections, stalled ones too, and refuses new ones. The state and the port are kept. */
    void stop();
    bool start();

    /** Adds the vocal, or replaces the one with its id. */
    void putVocal (Vocal);
    void deleteVocal (const juce::String& id);
    std::optional<Vocal> findVocal (const juce::String& id) const;
    juce::String getCatalogVersion() const;

    /** The user codes that wait for approval, oldest first. */
    juce::StringArray getPendingCodes() const;

    /** Presses Connect. False for a code that is unknown or has expired. */
    bool approve (const juce::String& userCode);

    /** Signs a computer in without the codes. It takes one of the account's three places, but is never refused. */
    juce::String issueToken (const juce::String& computerName = "Studio");
    void revokeToken (const juce::String& token);

    /** Those that are valid, oldest first. */
    juce::StringArray getTokens() const;

    void buyCredits (int credits);
    int getBalance() const;

    /** Gives or takes a vocal without touching the balance. */
    void setOwned (const juce::String& vocalId, bool);
    bool isOwned (const juce::String& vocalId) const;

    /** A blocked account cannot claim, but keeps what it owns. */
    void setBlocked (bool);

    /** Starts as the version of this build. */
    void setLatestVersion (const juce::String&);

    /** While false, the version endpoint says so, and the catalogue, preview, claim and file endpoints answer 426. */
    void setSupported (bool);

    /** Ages the codes and the addresses that expire. */
    void advanceClock (std::chrono::seconds);

    std::vector<UsageEvent> getEvents() const;

    /** Those whose target begins with the prefix, in order of arrival, including any that met a fault. */
    std::vector<Request> getRequests (const juce::String& targetPrefix = {}) const;
    void clearRequests();

    /** A request meets the oldest fault whose prefix begins its target, so counted faults play in order. */
    void addFault (const juce::String& targetPrefix, Fault);

    /** Requests that are already stalled stay so. */
    void clearFaults();

    /** How many requests are held now, whether or not their clients still wait. */
    int getNumStalled() const;

    /** Lets the requests that are held now finish. The faults stay. */
    void releaseStalls();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;

    JUCE_DECLARE_NON_COPYABLE (Server)
};
} // namespace tavrel::standin
