#pragma once

#include <juce_core/juce_core.h>

namespace tavrel
{
/** The values of settings.json: the choices that belong to the user and not to a project. */
struct SettingValues
{
    /** Empty for the default folder. */
    juce::String saveFolder;
    bool askBeforeSpending = true;

    /** Milliseconds since 1970. */
    juce::int64 updateCheckedMs = 0;
    juce::String latestVersion;
    juce::String latestUrl;
    juce::String dismissedVersion;
    juce::String updateRequiredFor;
    juce::String updateRequiredUrl;

    bool operator== (const SettingValues&) const = default;
};

/** The values with their file. Whoever changes a value calls save(). Message thread only. */
class AppSettings : public SettingValues
{
public:
    explicit AppSettings (const juce::File& settingsJson) : path (settingsJson) {}

    /** A missing or malformed file gives the defaults. */
    void load();

    /** A value that this instance has not changed stays as the file has it, since another may have changed it. */
    bool save();

    /** Choosing the default folder stores nothing. Does not save. */
    void chooseSaveFolder (const juce::String& folderPath);

    /** Where dragged renders go: the chosen folder, made if it is missing, or else the default one. */
    juce::File resolveSaveFolder() const;

private:
    juce::File path;
    SettingValues lastSaved;
};
} // namespace tavrel
