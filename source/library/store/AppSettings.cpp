/*
 * Keeps the user's settings in a JSON file that several instances may write. Loading remembers the
 * values as they were read; saving compares with that memory and writes only this instance's own
 * changes over what the file holds by then.
 */
#include "library/store/AppSettings.h"

#include "library/store/SaveLock.h"
#include "platform/Folders.h"
#include "platform/Json.h"
#include "platform/Values.h"

namespace tavrel
{
namespace
{
SettingValues settingsFromVar (const juce::var& value)
{
    // The default is passed along because a missing property would otherwise read as false.
    return { .saveFolder = stringOrEmpty (value["save_folder"]),
             .askBeforeSpending = value.getProperty ("ask_before_spending", SettingValues().askBeforeSpending),
             .updateCheckedMs = toInt64 (value["update_checked_ms"]),
             .latestVersion = value["latest_version"].toString(),
             .latestUrl = value["latest_url"].toString(),
             .dismissedVersion = value["dismissed_version"].toString(),
             .updateRequiredFor = value["update_required_for"].toString(),
             .updateRequiredUrl = value["update_required_url"].toString() };
}

juce::var settingsToVar (const SettingValues& values)
{
    return jsonObject ({ { "save_folder", values.saveFolder },
                         { "ask_before_spending", values.askBeforeSpending },
                         { "update_checked_ms", values.updateCheckedMs },
                         { "latest_version", values.latestVersion },
                         { "latest_url", values.latestUrl },
                         { "dismissed_version", values.dismissedVersion },
                         { "update_required_for", values.updateRequiredFor },
                         { "update_required_url", values.updateRequiredUrl } });
}
} // namespace

void AppSettings::load()
{
    lastSaved = settingsFromVar (readJsonFile (path));
    // Assigns only the base part, so path and lastSaved stay as they are.
    SettingValues::operator= (lastSaved);
}

bool AppSettings::save()
{
    if (path == juce::File())
        return false;

    // Held from the read to the write, or another instance's save in between would be overwritten.
    const SaveLock lock (path);
    const auto stored = readJsonFile (path);
    const auto before = settingsToVar (lastSaved);
    const auto ours = settingsToVar (*this);
    // The base is the file's present content, or the last known values if it cannot be read.
    const auto merged = settingsToVar (isJsonObject (stored) ? settingsFromVar (stored) : lastSaved);

    // If this instance changed the folder and another stored a newer latest_version, the file ends
    // up with both.
    for (const auto& [name, value] : ours.getDynamicObject()->getProperties())
        if (value != before[name])
            merged.getDynamicObject()->setProperty (name, value);

    if (! writeJsonFile (path, merged))
        return false;

    // Only after a successful write, so that a failed save leaves the changes to be found by the
    // next one.
    lastSaved = *this;
    return true;
}

void AppSettings::chooseSaveFolder (const juce::String& folderPath)
{
    saveFolder = fileAt (folderPath) == defaultRendersFolder() ? juce::String() : folderPath;
}

juce::File AppSettings::resolveSaveFolder() const
{
    const auto chosen = fileAt (saveFolder);

    if (saveFolder.isNotEmpty() && ! chosen.isDirectory())
        chosen.createDirectory();

    // Asked again, since creating the folder may have failed.
    return chosen.isDirectory() ? chosen : defaultRendersFolder();
}
} // namespace tavrel
