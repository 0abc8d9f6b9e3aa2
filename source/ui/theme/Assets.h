#pragma once

#include "ui/theme/CodeGlyphs.h"
#include "ui/theme/PictureCache.h"
#include "ui/theme/TavrelLookAndFeel.h"
#include "ui/theme/Text.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace tavrel::ui
{
/** What every editor in the process draws with. It goes when JUCE shuts down, and is made again if JUCE is started
    again, so keep no pointer to it. The caches are for the message thread only. */
class Assets : private juce::DeletedAtShutdown
{
public:
    JUCE_DECLARE_SINGLETON (Assets, false)

    ~Assets() override;

    juce::Typeface::Ptr getTypeface (Weight) const;

    /** What a font's height is multiplied by for the typeface to draw as large on this system as on any other. */
    float getHeightScale() const { return heightScale; }

    /** Null when the picture did not parse. */
    const juce::Drawable* getWordmark() const { return wordmark.get(); }

    PictureCache& getPictureCache() { return pictureCache; }
    const CodeGlyphs& getCodeGlyphs (float size);
    juce::LookAndFeel& getMenuLookAndFeel();

private:
    Assets();

    const juce::Typeface::Ptr medium, semiBold, bold;
    const float heightScale;
    const std::unique_ptr<juce::Drawable> wordmark;
    PictureCache pictureCache;
    std::map<int, CodeGlyphs> codeGlyphs;
    std::unique_ptr<TavrelLookAndFeel> menuLookAndFeel;
};
} // namespace tavrel::ui
