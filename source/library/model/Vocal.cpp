/*
 * Converts vocals to and from their JSON form, and catalogue numbers to and from codes such as
 * "TVL-0012". Reading is lenient, and it completes a number from its code or a code from its
 * number, so later callers find both where either was stored. Writing uses the same set of
 * property names, so a vocal can go out and come back. Showing a code and parsing a search text
 * share the letters and digit limits defined here.
 */
#include "library/model/Vocal.h"

#include "platform/AsciiCase.h"
#include "platform/Json.h"
#include "platform/Values.h"

namespace tavrel
{
namespace
{
constexpr auto codeLetters = "TVL";
// Must equal the length of codeLetters, since parseCatalogueCode cuts off this many characters.
constexpr int codeLetterCount = 3;
constexpr auto digits = "0123456789";

// As many as always fit an int.
constexpr int maxNumberDigits = 9;

/** Made once, since making a juce::Identifier searches a locked pool and a catalogue has thousands of vocals. */
struct Properties
{
    const juce::Identifier id { "id" }, name { "name" }, key { "key" }, bpm { "bpm" }, isLoop { "is_loop" },
        duration { "duration" }, voice { "voice" }, hasPreview { "has_preview" }, updatedAt { "updated_at" },
        source { "source" }, localPath { "local_path" }, hookStart { "hook_start" }, newAt { "new_at" },
        keyOrigin { "key_origin" }, catalogNumber { "catalog_number" }, code { "code" }, peaks { "peaks" };
};

// The static is built on the first call, which C++ makes safe between threads, and is only read
// after that.
const Properties& properties()
{
    static const Properties names;
    return names;
}

juce::String codeFor (int number)
{
    // The inner parentheses make a juce::String first; without them this would add two character
    // pointers, which does not compile.
    return codeLetters + ("-" + vocalNumberText (number));
}

// Collects the digits and drops leading zeros before the length is checked: "TVL-0012" gives
// "0012", then "12", then 12. Other letters in front, or more than nine digits that count, give 0,
// which stands for no number.
int numberInCode (const juce::String& code)
{
    const auto number = code.retainCharacters (digits).trimCharactersAtStart ("0");
    return ascii::startsWithIgnoreCase (code, codeLetters) && number.length() <= maxNumberDigits ? number.getIntValue()
                                                                                                 : 0;
}

KeyOrigin originFromName (const juce::String& name)
{
    return name == "manual" ? KeyOrigin::manual : name == "name" ? KeyOrigin::name : KeyOrigin::none;
}

/** An array or object has no text worth showing. */
juce::String textOf (const juce::var& value)
{
    return value.isObject() ? juce::String() : value.toString();
}
} // namespace

// A property that is missing, or a value that is no object, yields a void var, so the plain fields
// need no check of their own.
Vocal Vocal::fromVar (const juce::var& value)
{
    const auto& property = properties();

    Vocal vocal;
    vocal.id = textOf (value[property.id]);
    vocal.name = textOf (value[property.name]);
    vocal.key = keyFromVar (value[property.key]);
    vocal.bpm = toDouble (value[property.bpm]);
    vocal.isLoop = value[property.isLoop];
    vocal.duration = toDouble (value[property.duration]);
    vocal.voice = textOf (value[property.voice]) == "group" ? VoiceKind::group : VoiceKind::solo;
    vocal.hasPreview = value[property.hasPreview];
    vocal.updatedAt = textOf (value[property.updatedAt]);
    vocal.mine = textOf (value[property.source]) == "mine";
    vocal.localPath = textOf (value[property.localPath]);
    vocal.newAt = stringOrEmpty (value[property.newAt]);
    vocal.keyOrigin = originFromName (textOf (value[property.keyOrigin]));
    vocal.code = ascii::trimSpaces (stringOrEmpty (value[property.code]));

    // The type check keeps a missing or null start apart from a start at 0. A negative start
    // becomes 0.
    if (const auto& start = value[property.hookStart]; isNumber (start))
        vocal.hookStart = std::max (0.0, toDouble (start));

    if (const auto& number = value[property.catalogNumber]; isNumber (number))
        vocal.catalogNumber = std::max (0, toInt (number));

    // Needs both fields read already. Code "TVL-0012" without a number gives 12, and number 12
    // without a code gives "TVL-0012". When both are there, neither is changed.
    if (vocal.catalogNumber == 0)
        vocal.catalogNumber = numberInCode (vocal.code);
    else if (vocal.code.isEmpty())
        vocal.code = codeFor (vocal.catalogNumber);

    const auto& storedPeaks = elementsOf (value[property.peaks]);
    vocal.peaks.reserve (static_cast<size_t> (storedPeaks.size()));

    for (const auto& peak : storedPeaks)
        vocal.peaks.push_back (toFloat (peak));

    return vocal;
}

juce::var Vocal::toVar() const
{
    const auto& property = properties();
    auto value = jsonObject();
    // Refers into the object that value owns, so the properties are set in place and value must
    // stay alive meanwhile.
    auto& object = value.getDynamicObject()->getProperties();

    object.set (property.id, id);
    object.set (property.name, name);

    if (key)
        object.set (property.key, keyToVar (*key));

    object.set (property.bpm, bpm);
    object.set (property.isLoop, isLoop);
    object.set (property.duration, duration);
    object.set (property.voice, voice == VoiceKind::group ? "group" : "solo");
    object.set (property.hasPreview, hasPreview);
    object.set (property.updatedAt, updatedAt);
    object.set (property.source, mine ? "mine" : "tavrel");

    if (localPath.isNotEmpty())
        object.set (property.localPath, localPath);

    // No start is written as null, which the number check in fromVar reads back as none.
    object.set (property.hookStart, hookStart ? juce::var (*hookStart) : juce::var());
    object.set (property.newAt, stringOrNull (newAt));

    if (keyOrigin != KeyOrigin::none)
        object.set (property.keyOrigin, keyOrigin == KeyOrigin::manual ? "manual" : "name");

    // 0 means no number and is written as null, not as a number.
    object.set (property.catalogNumber, catalogNumber > 0 ? juce::var (catalogNumber) : juce::var());
    object.set (property.code, stringOrNull (code));

    juce::Array<juce::var> storedPeaks;
    storedPeaks.ensureStorageAllocated (static_cast<int> (peaks.size()));

    // juce::var holds doubles and has no float type, so each peak is widened here and narrowed
    // again in fromVar.
    for (const auto peak : peaks)
        storedPeaks.add (static_cast<double> (peak));

    object.set (property.peaks, std::move (storedPeaks));
    return value;
}

// An own recording goes by its name even if it has a code or a number, because listedNumber gives
// 0 for it.
juce::String Vocal::displayCode() const
{
    if (listedNumber() == 0)
        return name;

    return code.isNotEmpty() ? code : codeFor (catalogNumber);
}

// Pads but never cuts: 7 gives "0007", 12345 gives "12345", and a negative number gives "0000".
juce::String vocalNumberText (int number)
{
    return juce::String (std::max (0, number)).paddedLeft ('0', 4);
}

// The letters are optional, and so are the spaces or dashes after them: "tvl 12" becomes " 12",
// then "12", then 12.
std::optional<int> parseCatalogueCode (const juce::String& text)
{
    auto number = ascii::trimSpaces (text);

    if (ascii::startsWithIgnoreCase (number, codeLetters))
        number = number.substring (codeLetterCount).trimCharactersAtStart (" -");

    // "TVL" alone is empty by now, and "12a" is no number; both give nothing. Nine characters at
    // most, leading zeros included, keep the conversion within an int.
    if (number.isEmpty() || number.length() > maxNumberDigits || ! number.containsOnly (digits))
        return std::nullopt;

    return number.getIntValue();
}
} // namespace tavrel
