/*
 * Produces a realistic set of data files by running a short session, then holds their bytes in
 * memory so that tests can damage the files and put them back. A step that fails throws, so no
 * test goes on with an incomplete set.
 */
#include "faults/DataFiles.h"

#include "platform/Folders.h"
#include "platform/WholeFile.h"
#include "service/Credentials.h"
#include "support/linux/Plugin.h"

namespace tavrel::test
{
DataFiles DataFiles::fromASession()
{
    {
        // The plugin is declared after the service and so is destroyed before it. Both are gone
        // before the files are read below.
        StandIn service;
        Plugin plugin;

        if (! plugin.waitForSync() || ! plugin.signIn (service))
            throw std::runtime_error ("No session");

        plugin.importVowel ("Own take in A.wav");
        plugin.app.toggleFavourite ("c-major");
        plugin.app.setAskBeforeSpending (false);
        plugin.app.select ("a-minor", false);

        if (! plugin.waitForClip() || plugin.app.exportForDrag() == juce::File())
            throw std::runtime_error ("No export");
    }

    DataFiles samples;

    for (const auto& place :
         { dataFolder().getChildFile ("catalog.json"), dataFolder().getChildFile ("state.json"),
           dataFolder().getChildFile ("settings.json"), dataFolder().getChildFile ("renders-index.json"),
           dataFolder().getChildFile ("account.json"), Credentials::path() })
    {
        auto bytes = readWholeFile (place);

        if (! bytes)
            throw std::runtime_error ("No " + place.getFileName().toStdString());

        // Keyed by the bare name, so the place is kept too: restore needs the full path.
        samples.files[place.getFileName()] = { place, std::move (*bytes) };
    }

    return samples;
}

void DataFiles::restore() const
{
    for (const auto& [name, file] : files)
        if (! writeWholeFile (file.place, file.bytes.getData(), file.bytes.getSize()))
            throw std::runtime_error ("Cannot restore " + name.toStdString());
}
} // namespace tavrel::test
