#include "library/model/Key.h"

#include "platform/AsciiCase.h"
#include "platform/Json.h"
#include "platform/Values.h"

#include <string>

namespace tavrel
{
namespace
{
using Text = std::u32string_view;

constexpr char32_t sharpSign = 0x266f;
constexpr char32_t flatSign = 0x266d;

// The dot and up to four letters.
constexpr int maxExtensionLength = 5;

constexpr std::pair<Text, KeyMode> modeWords[] = {
    { U"MAJOR", KeyMode::major }, { U"MINOR", KeyMode::minor }, { U"MAJ", KeyMode::major }, { U"MIN", KeyMode::minor }
};

std::u32string charactersOf (const juce::String& text)
{
    std::u32string characters;

    for (auto position = text.getCharPointer(); ! position.isEmpty();)
        characters += static_cast<char32_t> (position.getAndAdvance());

    return characters;
}

std::optional<int> pitchOfCapital (char32_t letter)
{
    constexpr int pitches[] = { 9, 11, 0, 2, 4, 5, 7 };
    return letter >= 'A' && letter <= 'G' ? std::optional (pitches[letter - 'A']) : std::nullopt;
}

bool isLetter (char32_t character)
{
    // Never the C library's answer, which beyond ASCII follows the host's locale: the stand-alone runs under "C" and a
    // host may not, and the same file would have a key in one and none in the other. These ranges are the Latin, Greek
    // and Cyrillic letters. A character of another script is none, so that a key right after it, as in サビAm, counts.
    const auto isAlphabetic = (character >= 0xc0 && character <= 0x52f && character != 0xd7 && character != 0xf7)
                              || (character >= 0x1e00 && character <= 0x1fff);
    return ascii::isLetter (static_cast<juce::juce_wchar> (character)) || isAlphabetic;
}

bool endsWord (Text rest)
{
    return rest.empty() || ! isLetter (rest.front());
}

bool take (Text& text, Text prefix)
{
    const auto found = text.starts_with (prefix);
    text.remove_prefix (found ? prefix.size() : 0);
    return found;
}

Text without (Text leading, Text text)
{
    return text.substr (std::min (text.find_first_not_of (leading), text.size()));
}

/** Takes a sharp or a flat off the front of the text, and gives its semitones. */
int takeAccidental (Text& text, char32_t flatLetter)
{
    const auto first = text.empty() ? U'\0' : text.front();
    const auto semitones = first == '#' || first == sharpSign ? 1 : first == flatLetter || first == flatSign ? -1 : 0;
    text.remove_prefix (semitones != 0 ? 1 : 0);
    return semitones;
}

/** Such as "G# MINOR" or "F SHARP_MAJ", at the front of an upper-case text. */
std::optional<Key> longFormAt (Text text)
{
    const auto pitch = pitchOfCapital (text.front());

    if (! pitch)
        return std::nullopt;

    text.remove_prefix (1);
    auto spelt = without (U" ", text);
    auto accidental = take (spelt, U"SHARP") ? 1 : take (spelt, U"FLAT") ? -1 : 0;

    if (accidental != 0)
        text = spelt;
    else
        accidental = takeAccidental (text, 'B');

    text = without (U" _-", text);

    for (const auto& [word, mode] : modeWords)
        if (text.starts_with (word) && endsWord (text.substr (word.size())))
            return Key { pitchClassOf (*pitch + accidental), mode };

    return std::nullopt;
}

/** Such as "Am" or "Bbm". Case matters, or "am" would be a key. */
std::optional<Key> shortFormAt (Text text)
{
    const auto pitch = pitchOfCapital (text.front());
    text.remove_prefix (1);
    const auto accidental = takeAccidental (text, 'b');

    if (pitch && take (text, U"m") && endsWord (text))
        return Key { pitchClassOf (*pitch + accidental), KeyMode::minor };

    return std::nullopt;
}
} // namespace

const char* modeName (KeyMode mode)
{
    return mode == KeyMode::minor ? "minor" : "major";
}

KeyMode modeFromName (const juce::String& name)
{
    return name == modeName (KeyMode::minor) ? KeyMode::minor : KeyMode::major;
}

juce::String keyName (const Key& key)
{
    return juce::String (pitchNames[static_cast<size_t> (pitchClassOf (key.pc))]) + " " + modeName (key.mode);
}

std::optional<Key> parseKey (const juce::String& text)
{
    // Key text means the same under every locale: under Turkish rules, "MINOR" would lower to "mınor".
    const auto trimmed = ascii::trimSpaces (text);
    const auto pitch = pitchOfCapital (static_cast<char32_t> (ascii::toUpperCase (trimmed)[0]));

    if (! pitch)
        return std::nullopt;

    const auto characters = charactersOf (trimmed.substring (1));
    Text afterLetter = characters;
    const auto accidental = takeAccidental (afterLetter, 'b');

    const auto rest = ascii::toLowerCase (trimmed.substring (accidental != 0 ? 2 : 1));
    const auto word = rest.retainCharacters ("abcdefghijklmnopqrstuvwxyz");
    const auto isMinor = word.startsWith ("min") || word == "m";
    return Key { pitchClassOf (*pitch + accidental), isMinor ? KeyMode::minor : KeyMode::major };
}

std::optional<Key> keyFromFileName (const juce::String& fileName)
{
    const auto dot = fileName.lastIndexOfChar ('.');
    const auto hasExtension = dot > 0 && fileName.length() - dot <= maxExtensionLength;
    const auto stem = hasExtension ? fileName.substring (0, dot) : fileName;
    const auto asWritten = charactersOf (stem);
    const auto upperCase = charactersOf (ascii::toUpperCase (stem));

    for (auto start = asWritten.size(); start-- > 0;)
    {
        if (start > 0 && isLetter (asWritten[start - 1]))
            continue;

        if (const auto key = shortFormAt (Text (asWritten).substr (start)))
            return key;

        if (const auto key = longFormAt (Text (upperCase).substr (start)))
            return key;
    }

    return std::nullopt;
}

juce::var keyToVar (const Key& key)
{
    return jsonObject ({ { "pc", key.pc }, { "mode", modeName (key.mode) } });
}

std::optional<Key> keyFromVar (const juce::var& value)
{
    const auto pc = toInt (value["pc"], -1);

    if (pc < 0 || pc >= numPitchClasses)
        return std::nullopt;

    return Key { pc, modeFromName (value["mode"].toString()) };
}
} // namespace tavrel
