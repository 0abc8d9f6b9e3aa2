/*
 * Keeps the sign-in links, devices and tickets of the one account, and makes the random codes and
 * tokens that identify them. Expiry is measured on a steady clock plus an adjustable offset, so
 * time can be moved forward without waiting. Nothing here locks: the caller must let in one thread
 * at a time.
 */
#include "standin/State.h"

#include <random>

namespace tavrel::standin
{
namespace
{
juce::String randomText (int length, std::string_view alphabet = "0123456789abcdef")
{
    std::random_device source;
    juce::String text;

    for (int i = 0; i < length; ++i)
        text << alphabet[source() % alphabet.size()];

    return text;
}

juce::String makeUserCode()
{
    // No vowels, so no words, and nothing that reads as another character.
    constexpr std::string_view alphabet = "BCDFGHJKLMNPRSTVWXZ234679";
    // Gives the form "BCD-FGHJKL", three characters and then six.
    return randomText (3, alphabet) + "-" + randomText (6, alphabet);
}
} // namespace

State::State (std::vector<Vocal> vocals, juce::String ownAddress)
    : baseUrl (std::move (ownAddress)), catalogue (std::move (vocals))
{
}

Link State::startLink()
{
    return links.emplace_back (Link { randomText (32), makeUserCode(), now() + codeLife });
}

bool State::approve (const juce::String& userCode)
{
    // Going through getLinks() drops expired links, so an old code cannot be approved.
    for (auto& link : getLinks())
    {
        // Case and outer spaces are ignored, so " bcd-fghjkl " matches "BCD-FGHJKL".
        if (link.userCode.equalsIgnoreCase (userCode.trim()))
        {
            link.approved = true;
            return true;
        }
    }

    return false;
}

std::vector<Link>& State::getLinks()
{
    // A link is gone at the exact moment of expiry: one made at second 0 is dropped at second 600.
    std::erase_if (links, [this] (const Link& link) { return link.expiry <= now(); });
    return links;
}

Device State::addDevice (const juce::String& name, const juce::String& fingerprint)
{
    return devices.emplace_back (Device { randomText (12), name, fingerprint, "tvl_" + randomText (40) });
}

bool State::knowsToken (const juce::String& token) const
{
    return std::ranges::find (devices, token, &Device::token) != devices.end();
}

juce::String State::issueTicket (const juce::String& subject)
{
    // Old tickets are cleared only when a new one is issued, which keeps the map from growing
    // without end.
    std::erase_if (tickets, [this] (const auto& entry) { return entry.second.expiry <= now(); });

    const auto ticket = randomText (32);
    tickets[ticket] = { subject, now() + ticketLife };
    return ticket;
}

juce::String State::subjectOf (const juce::String& ticket) const
{
    const auto found = tickets.find (ticket);
    // The age is checked again because an expired ticket stays in the map until the next one is
    // issued.
    return found != tickets.end() && now() < found->second.expiry ? found->second.subject : juce::String();
}

void State::useUp (const juce::String& ticket)
{
    tickets.erase (ticket);
}
} // namespace tavrel::standin
