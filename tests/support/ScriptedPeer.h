#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tavrel::test
{
/** Answers the connections to a loopback port one after another, each as its step says, and closes every one after
    the last step unanswered. JUCE's socket, so that it runs under every system's client. */
class ScriptedPeer
{
public:
    struct Step
    {
        /** From the end of the request to the first byte of the reply. */
        std::chrono::milliseconds wait {};

        std::string reply;

        /** With a gap, the reply goes in pieces of this size, one every gap. */
        size_t pieceBytes = 0;
        std::chrono::milliseconds gap {};
    };

    explicit ScriptedPeer (std::vector<Step>);
    ~ScriptedPeer();

    juce::String getUrl() const;

    /** How many replies have been sent whole. */
    int numAnswered() const { return answered; }

    /** A reply that the client takes as the end of the exchange. */
    static std::string reply (const std::string& statusLine, const std::string& body,
                              const std::string& moreHeaders = {});

private:
    void serve (juce::StreamingSocket& client, const Step&);
    bool send (juce::StreamingSocket& client, std::string_view bytes) const;

    juce::StreamingSocket listener;
    std::atomic<bool> ending { false };
    std::atomic<int> answered { 0 };
    std::thread serving;
};
} // namespace tavrel::test
