/*
 * Carries the marks to and from a var. Both directions spell out the same property names, which
 * have to stay in step, or a saved mark is lost on loading.
 */
#include "library/model/Marks.h"

#include "platform/Json.h"
#include "platform/Values.h"

namespace tavrel
{
namespace
{
std::set<juce::String> idsFromVar (const juce::var& array)
{
    std::set<juce::String> ids;

    for (const auto& element : elementsOf (array))
        ids.insert (element.toString());

    // An element without text became an empty id above. One erase is enough, as a set holds it
    // once at most.
    ids.erase (juce::String());
    return ids;
}

juce::var idsToVar (const std::set<juce::String>& ids)
{
    juce::Array<juce::var> array;

    // The set gives its ids in sorted order, so equal marks give equal arrays.
    for (const auto& id : ids)
        array.add (id);

    return array;
}
} // namespace

Marks Marks::fromVar (const juce::var& value)
{
    return { .favourites = idsFromVar (value["favourites"]),
             .heard = idsFromVar (value["heard"]),
             .used = idsFromVar (value["used"]),
             .hideDownloaded = value["hide_downloaded"],
             .sourceFilter = toEnum (value["source_filter"], SourceFilter::own) };
}

juce::var Marks::toVar() const
{
    return jsonObject ({ { "favourites", idsToVar (favourites) },
                         { "heard", idsToVar (heard) },
                         { "used", idsToVar (used) },
                         { "hide_downloaded", hideDownloaded },
                         { "source_filter", static_cast<int> (sourceFilter) } });
}
} // namespace tavrel
