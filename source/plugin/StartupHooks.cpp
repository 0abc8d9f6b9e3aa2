/*
 * Reads environment variables and drives the app and main view from them. Key, tab, import and
 * reverse are applied directly; selection, playback and sheet are stored for a polling timer
 * callback, which acts on them once.
 */
#include "plugin/StartupHooks.h"

#include "library/model/ListTab.h"
#include "platform/Values.h"

namespace tavrel
{
namespace
{
constexpr int cataloguePollMs = 33;

juce::String hook (const char* name)
{
    return juce::SystemStats::getEnvironmentVariable (name, {});
}
} // namespace

std::optional<float> StartupHooks::scale()
{
    const auto text = hook ("TAVREL_SCALE");
    return text.isEmpty() ? std::nullopt : std::optional (toFloat (text));
}

void StartupHooks::apply()
{
    if (const auto text = hook ("TAVREL_KEY"); text == "none")
        app.setKey (std::nullopt);
    else if (const auto key = parseKey (text))
        app.setKey (key);

    if (const auto name = hook ("TAVREL_TAB"); name.isNotEmpty())
        mainView.showTab (listFromName (name));

    auto paths = juce::StringArray::fromTokens (hook ("TAVREL_IMPORT"), ";", {});
    paths.removeEmptyStrings (false);
    mainView.filesDropped (paths, 0, 0);

    if (hook ("TAVREL_REVERSE") == "1")
        app.setReverse (true);

    vocalId = hook ("TAVREL_SELECT");
    play = hook ("TAVREL_PLAY") == "1";
    sheet = ui::parseSheetName (hook ("TAVREL_SHEET"));

    startTimer (cataloguePollMs);
    // Tried at once, to spare a tick when nothing is awaited. Started after this call, the timer
    // would select a second time.
    timerCallback();
}

void StartupHooks::timerCallback()
{
    // The wait ends with the sync too, so an unknown id cannot keep it polling.
    if (vocalId.isNotEmpty() && app.getLibrary().find (vocalId) == nullptr && app.isSyncing())
        return;

    stopTimer();

    if (vocalId.isNotEmpty())
        app.select (vocalId, play);

    if (sheet)
        mainView.showSheet (*sheet, vocalId);
}
} // namespace tavrel
