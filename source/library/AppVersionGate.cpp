/*
 * Asks the service whether this version may still be used and keeps the answer in the settings and
 * the library. A refusal empties the preview queue and silences a selected vocal that is not
 * owned; a later approval lifts it and resumes syncing. The same reply feeds the update offer once
 * a day, and a separate probe notices when the service can be reached again.
 */
#include "library/App.h"

#include "platform/Json.h"
#include "platform/Product.h"
#include "platform/Values.h"

namespace tavrel
{
namespace
{
constexpr auto versionPath = "/api/plugin/v1/version";
constexpr juce::int64 updateCheckPeriodMs = 86'400'000;

/** These addresses are opened in the browser, so anything else counts as none. */
juce::String secureUrl (const juce::String& url)
{
    return url.startsWith ("https://") ? url : juce::String();
}
} // namespace

void App::checkVersionGate()
{
    const auto now = juce::Time::currentTimeMillis();
    const auto updateCheckIsDue = settings.updateCheckedMs <= now - updateCheckPeriodMs;

    tasks->run (
        juce::WeakReference<App> (this),
        [] { return Api::get (versionPath + ("?platform=" + Api::platform()) + "&current=" + Api::version()); },
        [now, updateCheckIsDue] (App& app, const Api::Response& reply)
        {
            app.recordReplyStatus (reply.status);

            // A failed check leaves updateCheckedMs alone, so the next one is still due.
            if (reply.status != http::ok || ! isJsonObject (reply.json))
                return;

            app.applySupported (reply.json);

            if (updateCheckIsDue)
                app.recordUpdateCheck (reply.json, now);
        });
}

void App::recordUpdateCheck (const juce::var& reply, juce::int64 askedAtMs)
{
    settings.updateCheckedMs = askedAtMs;
    settings.latestVersion = stringOrEmpty (reply["latest"]);
    settings.latestUrl = secureUrl (stringOrEmpty (reply["url"]));
    settings.save();
    notifyAppChanged();
}

void App::applySupported (const juce::var& reply)
{
    const auto& supported = reply["supported"];

    // An answer without a true or false changes nothing: it neither blocks nor unblocks.
    if (! supported.isBool())
        return;

    if (! supported)
    {
        markUpdateRequired (reply);
    }
    else if (settings.updateRequiredFor.isNotEmpty() || library.isUpdateRequired())
    {
        settings.updateRequiredFor.clear();
        settings.updateRequiredUrl.clear();
        settings.save();
        library.setUpdateRequired (false);

        // syncCatalog returns at once while an update is required, so the requirement is cleared
        // first.
        syncCatalog();
        pumpPreviews();
        notifyListChanged();
    }
}

void App::markUpdateRequired (const juce::var& reply)
{
    // Read before the fields below change, so that the queue is emptied and the sound stopped on
    // the first refusal, not on each repeat.
    const auto wasRequired = updateRequired();
    settings.updateRequiredFor = product::version;

    // A reply without a usable address keeps the one saved earlier.
    if (const auto url = secureUrl (stringOrEmpty (reply["url"])); url.isNotEmpty())
        settings.updateRequiredUrl = url;

    settings.save();
    library.setUpdateRequired (true);

    if (! wasRequired)
    {
        previews.setWaiting ({});
        silenceIfNotPlayable();
    }

    notifyListChanged();
}

void App::silenceIfNotPlayable()
{
    const auto* vocal = getSelected();

    if (vocal == nullptr || ! updateRequired() || isOwned (vocal->id))
        return;

    stop();

    // Or MIDI notes would go on sounding the clips that are there, and a running job would add to them.
    resetRenders();
}

juce::String App::updateRequiredUrl() const
{
    const auto url = secureUrl (settings.updateRequiredUrl);
    return url.isNotEmpty() ? url : product::downloadPageUrl;
}

std::optional<UpdateOffer> App::updateOffer() const
{
    return updateOfferFor (settings, product::version);
}

void App::dismissUpdate()
{
    if (settings.latestVersion.isEmpty())
        return;

    // updateOfferFor offers only what is newer than this, so a dismissed 1.5 stays hidden while a
    // later 1.6 is offered.
    settings.dismissedVersion = settings.latestVersion;
    settings.save();
    notifyAppChanged();
}

void App::probeService()
{
    // The flag is needed besides the deadline: if a reply takes 20 s, the 15 s pause is over, yet
    // no second probe goes out.
    if (background.probeInFlight || ! background.nextProbe.hasPassed (timing.now()))
        return;

    background.probeInFlight = true;
    background.nextProbe = { timing.now(), timing.offlineProbePeriodMs };

    tasks->run (
        juce::WeakReference<App> (this), [] { return Api::get (versionPath).status; },
        [] (App& app, int status)
        {
            app.background.probeInFlight = false;
            app.recordReplyStatus (status);
        });
}
} // namespace tavrel
