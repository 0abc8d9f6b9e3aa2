/*
 * Loads the typefaces and the wordmark from data built into the program when the singleton is
 * made. Code glyphs and the menu look are made on first request instead, then kept until the
 * singleton goes.
 */
#include "ui/theme/Assets.h"

#include "platform/FontScale.h"
#include "ui/theme/FallbackTypeface.h"
#include "ui/theme/Palette.h"

#include <EmbeddedAssets.h>

namespace tavrel::ui
{
namespace
{
juce::Typeface::Ptr loadTypeface (const char* data, int size)
{
    auto embedded = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);

#if JUCE_MAJOR_VERSION < 8
    // From version 8 JUCE looks for missing characters in other fonts itself, so the wrapper
    // serves older versions only.
    return new FallbackTypeface (std::move (embedded), systemFallbackFaces);
#else
    return embedded;
#endif
}

std::unique_ptr<juce::Drawable> loadWordmark()
{
    const auto svg =
        juce::parseXML (juce::String::fromUTF8 (embedded::tavrelwordmarkweb_svg, embedded::tavrelwordmarkweb_svgSize));
    auto drawable = svg != nullptr ? juce::Drawable::createFromSVG (*svg) : nullptr;

    // JUCE reads currentColor as black.
    if (drawable != nullptr)
        drawable->replaceColour (juce::Colours::black, palette::ink);

    return drawable;
}
} // namespace

JUCE_IMPLEMENT_SINGLETON (Assets)

Assets::Assets()
    : medium (loadTypeface (embedded::InterTight_500Medium_ttf, embedded::InterTight_500Medium_ttfSize)),
      semiBold (loadTypeface (embedded::InterTight_600SemiBold_ttf, embedded::InterTight_600SemiBold_ttfSize)),
      bold (loadTypeface (embedded::InterTight_700Bold_ttf, embedded::InterTight_700Bold_ttfSize)),
      // The three weights share their vertical metrics.
      heightScale (fontHeightScale (embedded::InterTight_500Medium_ttf, embedded::InterTight_500Medium_ttfSize)),
      wordmark (loadWordmark())
{
}

Assets::~Assets()
{
    // A menu that is still open would be left without its look.
    if (menuLookAndFeel != nullptr)
        juce::PopupMenu::dismissAllActiveMenus();

    // Without this, getInstance would go on returning the deleted object instead of making a new
    // one.
    clearSingletonInstance();
}

juce::Typeface::Ptr Assets::getTypeface (Weight weight) const
{
    // Any weight other than medium and bold gets semi-bold.
    return weight == Weight::medium ? medium : weight == Weight::bold ? bold : semiBold;
}

const CodeGlyphs& Assets::getCodeGlyphs (float size)
{
    // The key is the size in hundredths, so 17.0 and 17.004 share entry 1700, made at whichever
    // size came first. Adding to a std::map moves no entries, so references handed out earlier
    // stay valid.
    JUCE_ASSERT_MESSAGE_THREAD
    return codeGlyphs.try_emplace (juce::roundToInt (size * 100.0f), size).first->second;
}

juce::LookAndFeel& Assets::getMenuLookAndFeel()
{
    JUCE_ASSERT_MESSAGE_THREAD

    if (menuLookAndFeel == nullptr)
        menuLookAndFeel = std::make_unique<TavrelLookAndFeel>();

    return *menuLookAndFeel;
}
} // namespace tavrel::ui
