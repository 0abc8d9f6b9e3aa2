#pragma once

#include "ui/theme/Glyphs.h"
#include "ui/widgets/Hardware.h"

#include <optional>

namespace tavrel::ui
{
enum class KeyStyle
{
    key = 0,
    primary = 1,
    flat = 2
};

struct KeyLook
{
    KeyStyle style = KeyStyle::key;
    std::optional<Glyph> glyph;
    float textSize = 13.5f;
    float cornerRadius = 11.0f;
    float travel = 3.0f;      // how far the key sinks, and how much of its base shows
    bool strongLabel = false; // in ink even when idle
    bool flatBody = false;    // no shadow, and 2 px of base
};

/** A key that stands on a base and sinks when pressed. Its label is its accessible title; give a key without a label
    one through setTitle(). */
class Keycap : public Hardware
{
public:
    explicit Keycap (const juce::String& label = {}, const KeyLook& = {});

    std::function<void()> onClick;

    /** The hint follows the label in smaller, grey type. */
    void setLabel (const juce::String& label, const juce::String& hint = {});
    const juce::String& getLabel() const { return label; }

    /** A large figure over a caption, in place of the label. */
    void setFigure (const juce::String& figure, const juce::String& caption);

    /** A small pill on the key's top edge. */
    void setBadge (const juce::String& text) { change (badge, text); }

    void setStyle (KeyStyle style) { change (look.style, style); }

    /** Without a colour the glyph has the label's. */
    void setGlyph (std::optional<Glyph>, std::optional<juce::Colour> = {});

    /** Drawn held down. */
    void setLit (bool shouldBeLit) { change (lit, shouldBeLit); }
    bool isLit() const { return lit; }

    /** Lit, and also tinted and outlined in the accent, as a key that stays on. */
    void setSwitchedOn (bool);

    void setRinged (bool shouldBeRinged) { change (ringed, shouldBeRinged); }

    int preferredWidth() const;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    void draw (juce::Graphics&) override;
    juce::Rectangle<float> drawFlatFace (juce::Graphics&, bool held) const;
    juce::Rectangle<float> drawRaisedFace (juce::Graphics&, bool held) const;
    void drawContent (juce::Graphics&, juce::Rectangle<float> face) const;
    juce::Colour textColour() const;

    KeyLook look;
    juce::String label, hint, badge, figure, caption;
    std::optional<juce::Colour> glyphColour;
    bool lit = false, latched = false, ringed = false;
    bool hovered = false, pressed = false;
};
} // namespace tavrel::ui
