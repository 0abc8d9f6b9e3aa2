/*
 * Joins the port, the HTTP layer, the scripted faults and the service's state into one server, and
 * gives its owner thread-safe access to that state. A connection thread passes its socket to Http,
 * which calls respond(): this takes a fault, works out the answer under the state lock, and then
 * shapes the reply and its delivery without the lock. One mutex guards the state and the recorded
 * requests, and another serialises starting and stopping. The destructor must stop the port before
 * the parts are destroyed, as connection threads use them.
 */
#include "standin/Server.h"

#include "standin/Endpoints.h"
#include "standin/FaultScript.h"
#include "standin/Http.h"
#include "standin/LoopbackPort.h"
#include "standin/Pages.h"

namespace tavrel::standin
{
namespace
{
// Slow enough that a small reply outlasts any time-out of the plug-in's.
constexpr std::chrono::milliseconds dripGap { 1'000 };
} // namespace

struct Server::Parts
{
    // The port comes before the state because the base address needs the number it obtained. The
    // callbacks reach members that are not built yet, which works because nothing is accepted
    // until start() opens the port.
    Parts (std::vector<Vocal> catalogue, int wantedPort)
        : http ([this] (const Call& call) { return respond (call); }),
          port (wantedPort, [this] (int socket) { http.serve (socket); }),
          state (std::move (catalogue), "http://127.0.0.1:" + juce::String (port.getNumber()))
    {
    }

    /** Holds the lock until the end of the expression, or for as long as it is kept. */
    struct LockedState
    {
        // In `locked()->balance` the temporary lives to the end of the full expression, and so
        // does the lock. A pointer or reference into the state must not outlive it.
        State* operator->() const { return &state; }

        std::scoped_lock<std::mutex> lock;
        State& state;
    };

    LockedState locked() { return { std::scoped_lock (stateMutex), state }; }

    Http::Outcome respond (const Call& call)
    {
        // Taken before the answer, since a fault with a status decides whether the service sees
        // the request at all.
        const auto fault = faults.takeFor (call.request.target);
        auto [reply, file] = answer (call, fault);

        // A body from the fault wins, and the file is then not read. Reading happens here, outside
        // the lock, so it does not hold up other requests.
        if (fault.body)
            reply.body = *fault.body;
        else if (file)
            reply.body = file();

        // Names are matched by exact spelling, case included, because the headers are a plain
        // std::map.
        for (const auto& [name, value] : fault.headers)
            reply.headers[name] = value;

        Http::Outcome outcome { std::move (reply) };

        switch (fault.delivery)
        {
            case Fault::Delivery::whole: break;
            // Blocks this connection's thread until released. The state has already changed and
            // the request is recorded, and the state lock is free, so other requests go on.
            case Fault::Delivery::stallBeforeHeaders: faults.stall(); break;
            case Fault::Delivery::cutBody: outcome.halfway = [] { return false; }; break;
            case Fault::Delivery::drip: outcome.byteGap = dripGap; break;
            case Fault::Delivery::stallInBody:
                outcome.halfway = [this]
                {
                    faults.stall();
                    return true;
                };
                break;
        }

        return outcome;
    }

    /** Under one lock, so that whoever sees a request recorded also sees what it did. */
    Answer answer (const Call& call, const Fault& fault)
    {
        const std::scoped_lock lock (stateMutex);
        requests.push_back (call.request);

        // Returns after recording but before the service runs. The "{}" stands unless the fault
        // brings its own body, which respond() puts in its place.
        if (fault.status)
            return { { *fault.status, "{}", { { "Content-Type", "application/json" } } } };

        // An empty result passes the request on to the browser's pages, which also supply the 404
        // for an unknown path.
        if (auto answered = answerPlugIn (state, call))
            return std::move (*answered);

        return { answerBrowser (state, call) };
    }

    FaultScript faults;
    Http http;

    std::mutex portMutex;
    LoopbackPort port;

    std::mutex stateMutex;
    State state;
    std::vector<Request> requests;
};

Server::Server (std::vector<Vocal> catalogue, int port) : parts (std::make_unique<Parts> (std::move (catalogue), port))
{
    // A failure is not reported here. The caller learns of it from isRunning().
    start();
}

Server::~Server()
{
    stop();
}

juce::String Server::getBaseUrl() const
{
    // Needs no lock, as the address is const from construction on.
    return parts->state.baseUrl;
}

bool Server::isRunning() const
{
    const std::scoped_lock lock (parts->portMutex);
    return parts->port.isOpen();
}

void Server::stop()
{
    const std::scoped_lock lock (parts->portMutex);
    // Stalled requests wait on the fault script, not on their sockets, so cutting the sockets does
    // not wake them. The port calls this back after the cut and before it joins the threads, which
    // would otherwise wait for a release.
    parts->port.close ([this] { parts->faults.allowStalls (false); });
}

bool Server::start()
{
    const std::scoped_lock lock (parts->portMutex);
    // Stalls are allowed again before the port opens, so that even the first request can meet one.
    parts->faults.allowStalls (true);
    return parts->port.open();
}

void Server::putVocal (Vocal vocal)
{
    parts->locked()->catalogue.put (std::move (vocal));
}

void Server::deleteVocal (const juce::String& id)
{
    parts->locked()->catalogue.remove (id);
}

std::optional<Vocal> Server::findVocal (const juce::String& id) const
{
    // Kept in a variable so that the lock is still held while the found vocal is copied.
    const auto state = parts->locked();
    const auto* vocal = state->catalogue.find (id);
    return vocal != nullptr ? std::optional (*vocal) : std::nullopt;
}

juce::String Server::getCatalogVersion() const
{
    return parts->locked()->catalogue.getVersion();
}

juce::StringArray Server::getPendingCodes() const
{
    const auto state = parts->locked();
    juce::StringArray codes;

    // getLinks() removes expired links first, so only codes that can still be approved are listed.
    for (const auto& link : state->getLinks())
        if (! link.approved)
            codes.add (link.userCode);

    return codes;
}

bool Server::approve (const juce::String& userCode)
{
    return parts->locked()->approve (userCode);
}

juce::String Server::issueToken (const juce::String& computerName)
{
    // Adds the device without comparing the count with State::deviceLimit, so the account can go
    // over it.
    return parts->locked()->addDevice (computerName, {}).token;
}

void Server::revokeToken (const juce::String& token)
{
    std::erase_if (parts->locked()->devices, [&] (const Device& device) { return device.token == token; });
}

juce::StringArray Server::getTokens() const
{
    const auto state = parts->locked();
    juce::StringArray tokens;

    for (const auto& device : state->devices)
        tokens.add (device.token);

    return tokens;
}

void Server::buyCredits (int credits)
{
    parts->locked()->balance += credits;
}

int Server::getBalance() const
{
    return parts->locked()->balance;
}

void Server::setOwned (const juce::String& vocalId, bool owned)
{
    if (owned)
        parts->locked()->owned.insert (vocalId);
    else
        parts->locked()->owned.erase (vocalId);
}

bool Server::isOwned (const juce::String& vocalId) const
{
    return parts->locked()->owned.contains (vocalId);
}

void Server::setBlocked (bool blocked)
{
    parts->locked()->blocked = blocked;
}

void Server::setLatestVersion (const juce::String& version)
{
    parts->locked()->latestVersion = version;
}

void Server::setSupported (bool supported)
{
    parts->locked()->supported = supported;
}

void Server::advanceClock (std::chrono::seconds by)
{
    parts->locked()->advanceClock (by);
}

std::vector<UsageEvent> Server::getEvents() const
{
    return parts->locked()->events;
}

std::vector<Request> Server::getRequests (const juce::String& targetPrefix) const
{
    // The requests lie beside the state, not in it, so this takes their shared mutex directly.
    const std::scoped_lock lock (parts->stateMutex);
    std::vector<Request> matching;

    for (const auto& request : parts->requests)
        if (request.target.startsWith (targetPrefix))
            matching.push_back (request);

    return matching;
}

void Server::clearRequests()
{
    const std::scoped_lock lock (parts->stateMutex);
    parts->requests.clear();
}

void Server::addFault (const juce::String& targetPrefix, Fault fault)
{
    parts->faults.add (targetPrefix, std::move (fault));
}

void Server::clearFaults()
{
    parts->faults.clear();
}

int Server::getNumStalled() const
{
    return parts->faults.getNumStalled();
}

void Server::releaseStalls()
{
    parts->faults.release();
}
} // namespace tavrel::standin
