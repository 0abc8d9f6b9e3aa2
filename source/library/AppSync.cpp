#include "library/App.h"

namespace tavrel
{
namespace
{
juce::String catalogPath (const juce::String& knownVersion)
{
    const juce::String path ("/api/plugin/v1/catalog");
    return knownVersion.isEmpty() ? path : path + "?since=" + Api::escape (knownVersion);
}
} // namespace

void App::syncCatalog()
{
    if (updateRequired() || std::exchange (syncing, true))
        return;

    tasks->run (
        juce::WeakReference<App> (this),
        [path = catalogPath (library.getCatalogVersion())] { return Api::get (path, {}, {}, Api::maxCatalogueBytes); },
        [] (App& app, const Api::Response& reply) { app.catalogArrived (reply); });

    notifyListChanged();
}

void App::catalogArrived (const Api::Response& reply)
{
    // While still syncing, so that coming back online with this very reply starts no second sync.
    recordReplyStatus (reply.status);
    syncing = false;

    if (reply.status == http::upgradeRequired)
    {
        markUpdateRequired (reply.json);
        return;
    }

    catalogStatus = catalogStatusFor (reply);

    if (catalogStatus.isEmpty())
    {
        mergeCatalog (reply.json);
        prepareIfSilent();
    }

    notifyListChanged();
}

void App::mergeCatalog (const juce::var& reply)
{
    const auto hadSelected = getSelected() != nullptr;

    if (library.merge (reply) == 0)
        return;

    // The stage may be waiting for a file of the vocal that went, which nothing would render. Its id stays selected:
    // the project keeps it, and a later sync may bring the vocal back.
    if (hadSelected && getSelected() == nullptr)
        stop();

    saveCatalog();
    survey.setCatalogue (library.getVocals());
    previews.forgetFailures();
    setListOrder (listOrder);
}

void App::recordReplyStatus (int status)
{
    const auto isOfflineNow = status == http::noReply;

    if (std::exchange (offline, isOfflineNow) == isOfflineNow)
        return;

    if (offline)
    {
        background.nextProbe = { timing.now(), timing.offlineProbePeriodMs };
    }
    else
    {
        previews.forgetFailures();
        syncCatalog();
        pumpPreviews();
    }

    notifyListChanged();
}
} // namespace tavrel
