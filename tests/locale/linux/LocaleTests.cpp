#include "library/model/Key.h"
#include "library/model/Library.h"
#include "library/store/Export.h"
#include "library/store/Import.h"
#include "library/store/RendersIndex.h"
#include "platform/Json.h"
#include "platform/WebAddress.h"
#include "platform/WholeFile.h"
#include "service/Api.h"
#include "service/linux/RawPeer.h"
#include "support/Sandbox.h"
#include "support/Sound.h"
#include "support/linux/Locales.h"
#include "support/linux/Plugin.h"
#include "support/linux/StandIn.h"
#include "ui/MainView.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
/** Something that the program reads, with the text that tells how it read it. */
struct Reading
{
    const char* what;
    std::function<juce::String()> read;
    juce::String expected;
};

juce::String nameOf (const std::optional<Key>& key)
{
    return key ? keyName (*key) : "no key";
}

juce::String yesOrNo (bool answer)
{
    return answer ? "yes" : "no";
}

/** The names of the files that an import of a folder holding these takes, in its order. */
juce::String importOrder (const juce::StringArray& names)
{
    const auto folder = scratch ("order/made").getParentDirectory();

    for (const auto& name : names)
        writeWholeFile (folder.getChildFile (name), "RIFF");

    ImportReport report;
    juce::StringArray order;

    for (const auto& file : expandPaths ({ folder }, report))
        order.add (file.getFileName());

    return order.joinIntoString (" ");
}

/** The ids of the vocals that a search for this text lists, in the list's order. */
juce::String found (const juce::String& search)
{
    Library library;
    library.load (parseJson (R"({"vocals": [{"id": "a", "name": "Idea"}, {"id": "b", "name": "Big idea"},
                                            {"id": "c", "name": "Dusk", "catalog_number": 12}]})"));
    library.setSearch (search);

    juce::StringArray ids;

    for (const auto& section : library.sections (ListTab::all))
        for (const auto& row : section.rows)
            ids.add (row.vocal->id);

    ids.sort (false);
    return ids.joinIntoString (" ");
}

/** The name of the recording that an import of a short file so named makes, and its copy's file name. */
juce::String importedAs (const juce::String& fileName)
{
    const auto source = writeVowel (scratch ("named/made").getSiblingFile (fileName), { .seconds = 0.2 });
    const auto mine = scratch ("mine/made").getParentDirectory();
    mine.deleteRecursively();
    const auto result = importFiles ({ source }, mine);

    if (result.vocals.size() != 1)
        return "not imported";

    return result.vocals.front().name + "|" + juce::File (result.vocals.front().localPath).getFileName();
}

/** The name that an own recording has after the user renames it so. */
juce::String renamedTo (const juce::String& text)
{
    const StandIn service;
    Plugin plugin;
    const auto id = plugin.importVowel ("take.wav");
    plugin.app.renameOwn (id, text);
    return plugin.app.getLibrary().find (id)->name;
}

/** The file that a render is given in an empty folder, for the name that the drag asks for. */
juce::String renderFileFor (const juce::String& fileName)
{
    const auto folder = scratch ("renders/made").getParentDirectory();
    return RendersIndex (folder.getChildFile ("index.json")).findOrName ("key", folder, fileName).file.getFileName();
}

/** The status of a GET from a peer that gives this reply. */
juce::String statusAfter (const std::string& reply)
{
    RawPeer peer;
    setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());
    const auto request = peer.answer (reply);
    return juce::String (Api::get ("/").status);
}

/** The status of a GET that a peer sends on to the stand-in with a redirect, whose header is named so, and whose
    line goes on after the address as given. */
juce::String statusAfterRedirect (const std::string& headerName, const juce::String& afterAddress = "\r\n")
{
    const StandIn service;
    return statusAfter ("HTTP/1.1 302 Found\r\n" + headerName + ": " + service.getBaseUrl().toStdString()
                        + standin::paths::version + afterAddress.toStdString() + "Content-Length: 0\r\n\r\n");
}

const Reading readings[] = {
    { "a key typed in capitals", [] { return nameOf (parseKey ("A MINOR")); }, "A minor" },
    { "a short mode in capitals", [] { return nameOf (parseKey ("F#MIN")); }, "Gb minor" },
    { "a key in a file name", [] { return nameOf (keyFromFileName ("Take 3 A minor.wav")); }, "A minor" },
    { "a short mode in a file name", [] { return nameOf (keyFromFileName ("hook_c#_min.wav")); }, "Db minor" },
    { "a key right after kana", [] { return nameOf (keyFromFileName (utf8 ("サビAm.wav"))); }, "A minor" },
    { "a key right after a Chinese character", [] { return nameOf (keyFromFileName (utf8 ("歌Cm.wav"))); }, "C minor" },
    { "a key right after Armenian letters", [] { return nameOf (keyFromFileName (utf8 ("երգDm.wav"))); }, "D minor" },
    { "a key after a wide space", [] { return nameOf (parseKey (utf8 ("\u3000F#m"))); }, "Gb minor" },
    { "a search with a wide space after it", [] { return found (utf8 ("idea\u3000")); }, "a b" },
    { "a catalogue code with a wide space before it", [] { return found (utf8 ("\u3000TVL-0012")); }, "c" },
    { "a search with an em space before it, and with a no-break space after it, which is none to trim",
      [] { return found (utf8 ("\u2003dusk")) + "|" + found (utf8 ("dusk\u00a0")); }, "c|" },
    { "a recording whose name ends in a wide space", [] { return importedAs (utf8 ("hook\u3000.wav")); },
      "hook|hook.wav" },
    { "a rename that ends in a wide space", [] { return renamedTo (utf8 ("Hook\u3000")); }, "Hook" },
    { "the name of a drag of a vocal whose name ends in a wide space",
      [] { return dragFileName (Vocal { .name = utf8 ("Hook\u3000") }, ProjectState {}) + "|"; }, "Hook|" },
    { "the file of a render asked for with a wide space at the end", [] { return renderFileFor (utf8 ("Hook\u3000")); },
      "Hook.wav" },
    { "an extension in capitals, at import",
      [] { return yesOrNo (hasImportableExtension (juce::File ("/takes/TAKE.AIFF"))); }, "yes" },
    { "an extension in capitals, in a drop",
      [] { return yesOrNo (ui::isDroppableAudio (juce::File ("/takes/TAKE.AIFF"))); }, "yes" },
    { "the order in a folder", [] { return importOrder (juce::StringArray ("Zed.wav", "idea.wav")); },
      "idea.wav Zed.wav" },
    { "a redirect's header in capitals", [] { return statusAfterRedirect ("LOCATION"); }, "200" },
    { "a redirect's header beside another name with a dotted capital, which leads nowhere",
      [] { return statusAfterRedirect ("Location", utf8 ("\r\nlocatİon: http://127.0.0.1:1/\r\n")); }, "200" },
    { "a redirect's address followed by a wide space, which HTTP counts as part of it",
      [] { return statusAfterRedirect ("Location", utf8 ("\u3000\r\n")); }, "404" },
    { "a chunked body whose header is in capitals, beside a length",
      []
      {
          return statusAfter (
              "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nTRANSFER-ENCODING: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n");
      },
      "200" },
    { "a host in capitals, which keeps the token",
      [] { return yesOrNo (haveSameOrigin ("http://API.example.com/a", "http://api.example.com/b")); }, "yes" },
    { "a host with a dotless i, which is another and gets no token",
      [] { return yesOrNo (haveSameOrigin (utf8 ("http://apı.example.com/a"), "http://api.example.com/b")); }, "no" },
};

void expectTheReadings()
{
    for (const auto& reading : readings)
        EXPECT_EQ (reading.read(), reading.expected) << reading.what;
}

/** As the stand-alone runs, which never sets a locale. */
TEST (UnderC, TextThatTheProgramReadsMeansWhatItMeans)
{
    ASSERT_NE (utf8 ("ı").toUpperCase(), "I") << "Not under \"C\"";
    expectTheReadings();
}

/** Each locale changes case, and takes letters and spaces, in a way that "C" does not. */
class UnderTheLocale : public testing::TestWithParam<const char*>
{
};

TEST_P (UnderTheLocale, TextThatTheProgramReadsMeansWhatItMeansUnderC)
{
    const HostLocale locale (GetParam());

    // Under every UTF-8 locale, and never under "C".
    ASSERT_EQ (utf8 ("ı").toUpperCase(), "I") << "JUCE's case does not follow the locale";
    ASSERT_TRUE (juce::CharacterFunctions::isWhitespace ((juce::juce_wchar) 0x3000)) << "Nor its spaces";

    expectTheReadings();
}

INSTANTIATE_TEST_SUITE_P (Hosts, UnderTheLocale, testing::Values ("C.UTF-8", "tr_TR.UTF-8", "ja_JP.UTF-8"),
                          [] (const auto& locale)
                          { return juce::String (locale.param).replaceCharacters (".-", "__").toStdString(); });
} // namespace
} // namespace tavrel::test
