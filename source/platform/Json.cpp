/*
 * Joins the JSON reader and writer to whole files, and builds small values. Reading loads the file
 * before parsing, and a failed load gives the same empty result as a malformed text. Writing lays
 * out the whole text in memory, then hands it to writeWholeFile, whose result is returned.
 */
#include "platform/Json.h"

#include "platform/WholeFile.h"

namespace tavrel
{
juce::var readJsonFile (const juce::File& file)
{
    const auto content = readWholeFile (file);
    return content ? parseJson ({ content->begin(), content->getSize() }) : juce::var();
}

JsonMembers readJsonMembersFile (const juce::File& file)
{
    const auto content = readWholeFile (file);
    return content ? parseJsonMembers ({ content->begin(), content->getSize() }) : JsonMembers();
}

bool writeJsonFile (const juce::File& file, const juce::var& value)
{
    const auto text = toJsonText (value);
    return writeWholeFile (file, text.data(), text.size());
}

bool writeJsonFile (const juce::File& file, const JsonMembers& members)
{
    const auto text = toJsonText (members);
    return writeWholeFile (file, text.data(), text.size());
}

juce::String toJsonLine (const juce::var& value)
{
    const auto written = juce::JSON::toString (value, true);

    // JUCE 7 writes U+0007 as \a, which strict readers refuse. Every backslash that it writes begins an escape.
    if (! written.contains ("\\a"))
        return written;

    const std::string_view from (written.toRawUTF8());
    std::string text;

    for (size_t index = 0; index < from.size(); ++index)
    {
        text += from[index];

        // Steps over the letter after the backslash, so that each escape is taken as a pair: in
        // \\a the second backslash belongs to the first, and the a stays as it is.
        if (from[index] == '\\' && ++index < from.size())
            text += from[index] == 'a' ? std::string_view ("u0007") : from.substr (index, 1);
    }

    return text;
}

juce::var jsonObject (std::initializer_list<juce::NamedValueSet::NamedValue> properties)
{
    juce::DynamicObject::Ptr object = new juce::DynamicObject;

    for (const auto& property : properties)
        object->setProperty (property.name, property.value);

    // The var takes its own reference before the pointer lets go of its one.
    return object.get();
}

bool isJsonObject (const juce::var& value)
{
    return value.getDynamicObject() != nullptr;
}

juce::var stringOrNull (const juce::String& text)
{
    return text.isEmpty() ? juce::var() : juce::var (text);
}
} // namespace tavrel
