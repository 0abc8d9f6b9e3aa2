/*
 * Draws a key with a label, glyph or large figure, and turns a completed press into onClick.
 * draw() first settles whether the key is held down, then lets the style's face method paint the
 * body. The rectangle it returns is already shifted for a held key, so content placed in it sinks
 * along. The badge and the focus ring come last, on top. The setters store through change(), so
 * passing the same value again does not repaint.
 */
#include "ui/widgets/Keycap.h"

#include "ui/theme/Palette.h"
#include "ui/theme/Shadows.h"
#include "ui/theme/Surfaces.h"
#include "ui/theme/Text.h"
#include "ui/widgets/Clicks.h"
#include "ui/widgets/LabelPair.h"

namespace tavrel::ui
{
namespace
{
constexpr float glyphRoom = 20.0f;

// Shared by preferredWidth() and drawContent(), so a hint is measured in the font it is drawn in.
juce::Font hintFont (const KeyLook& look)
{
    return uiFont (look.textSize - 1.0f, Weight::semiBold);
}

// The offsets are fixed: the figure takes 14 to 44 px from the top and the caption 46 to 62, so
// the face should be at least 62 px high.
void drawFigure (juce::Graphics& g, const juce::String& figure, const juce::String& caption,
                 juce::Rectangle<float> face)
{
    drawText (g, figure, uiFont (28.0f, Weight::bold, -0.05f), palette::ink,
              face.withTrimmedTop (14.0f).withHeight (30.0f), juce::Justification::centred);
    drawText (g, caption, uiFont (12.0f, Weight::semiBold), palette::muted,
              face.withTrimmedTop (46.0f).withHeight (16.0f), juce::Justification::centred);
}

void drawBadge (juce::Graphics& g, const juce::String& text, juce::Point<float> centre)
{
    constexpr auto cornerRadius = 7.0f;
    const auto font = uiFont (10.5f, Weight::bold);
    // Leaves 8 px on each side of the text: a text 12 px wide gets a pill of 28 by 18.
    const auto pill = juce::Rectangle<float> (textWidth (font, text) + 16.0f, 18.0f).withCentre (centre);

    drawSoftShadow (g, pill, cornerRadius,
                    { .offsetY = 2, .blur = 6, .spread = -2, .colour = withAlphaByte (palette::deepBlue, 76) });
    fillRounded (g, pill, cornerRadius, palette::white);
    drawText (g, text, font, palette::ink, pill, juce::Justification::centred);
}
} // namespace

Keycap::Keycap (const juce::String& initialLabel, const KeyLook& initialLook) : look (initialLook)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setLabel (initialLabel);
}

void Keycap::setLabel (const juce::String& newLabel, const juce::String& newHint)
{
    if (change (label, newLabel))
        setTitle (label);

    change (hint, newHint);
}

void Keycap::setFigure (const juce::String& newFigure, const juce::String& newCaption)
{
    change (figure, newFigure);
    change (caption, newCaption);
    // The title joins the two, so that "4" with the caption "new" is announced as "4, new".
    setTitle (figure + ", " + caption);
}

void Keycap::setGlyph (std::optional<Glyph> glyph, std::optional<juce::Colour> colour)
{
    change (look.glyph, glyph);
    change (glyphColour, colour);
}

void Keycap::setSwitchedOn (bool on)
{
    // The two flags do different work: lit keeps the key down in draw(), while latched gives it
    // the accent colour.
    setLit (on);
    change (latched, on);
}

int Keycap::preferredWidth() const
{
    const LabelPair texts { label, uiFont (look.textSize, Weight::semiBold), hint, hintFont (look) };
    // Texts 50 px wide give 76, or 96 with a glyph beside a label. A glyph on its own adds no
    // room, as it is centred in the face.
    return juce::roundToInt (texts.width() + 26.0f + (look.glyph && label.isNotEmpty() ? glyphRoom : 0.0f));
}

void Keycap::mouseEnter (const juce::MouseEvent&)
{
    change (hovered, true);
}

void Keycap::mouseExit (const juce::MouseEvent&)
{
    change (hovered, false);
}

void Keycap::mouseDown (const juce::MouseEvent&)
{
    // Stays false on a disabled key, so the release that follows cannot click.
    change (pressed, isEnabled());
}

void Keycap::mouseUp (const juce::MouseEvent& event)
{
    // True only if the press began on this key while it was enabled.
    const auto wasPressed = change (pressed, false);

    if (wasPressed && completesClick (*this, event))
        juce::NullCheckedInvocation::invoke (onClick);
}

std::unique_ptr<juce::AccessibilityHandler> Keycap::createAccessibilityHandler()
{
    return accessibleButton (*this, [this] { juce::NullCheckedInvocation::invoke (onClick); });
}

void Keycap::draw (juce::Graphics& g)
{
    // A lit key stays down even when disabled, but a press stops counting as soon as the key is
    // disabled.
    const auto held = lit || (pressed && isEnabled());
    const auto face = look.style == KeyStyle::flat ? drawFlatFace (g, held) : drawRaisedFace (g, held);
    drawContent (g, face);

    // The badge is centred on the key's top edge, so half of it stands above the bounds. It moves
    // down with a held key.
    if (badge.isNotEmpty())
        drawBadge (g, badge, { face.getCentreX(), held ? look.travel : 0.0f });

    if (hasKeyboardFocus (false))
        drawFocusRing (g, getLocalBounds().toFloat(), look.cornerRadius);
}

juce::Rectangle<float> Keycap::drawFlatFace (juce::Graphics& g, bool held) const
{
    // Trimmed by the travel although a flat key sinks by only 1 px, which makes its face as tall
    // as the upper face of a raised key of the same size.
    const auto face = getLocalBounds().toFloat().withTrimmedBottom (look.travel).withY (held ? 1.0f : 0.0f);
    const auto highlighted = hovered && isEnabled();

    fillRounded (g, face, look.cornerRadius,
                 held ? withAlphaByte (palette::blueGrey, 15) : palette::white.withAlpha (highlighted ? 0.55f : 0.3f));
    outlineInside (g, face, look.cornerRadius, 1.0f, palette::blueGrey.withAlpha (highlighted ? 0.2f : 0.13f));
    return face;
}

juce::Rectangle<float> Keycap::drawRaisedFace (juce::Graphics& g, bool held) const
{
    const auto bounds = getLocalBounds().toFloat();
    const auto face = bounds.withY (held ? look.travel : 0.0f);
    // With a height of 40 and a travel of 3, this part spans 0 to 37 at rest and 3 to 40 when
    // held, while the full face spans 0 to 40 and then 3 to 43.
    const auto upperFace = face.withTrimmedBottom (look.travel);
    const auto corner = look.cornerRadius;
    const auto primary = look.style == KeyStyle::primary && isEnabled();

    if (primary && ! held)
        drawSoftShadow (g, bounds, corner,
                        { .offsetY = 9, .blur = 20, .spread = -6, .colour = withAlphaByte (palette::accent, 76) });

    // Comes before the body, which then covers any part of the ring that it overlaps.
    if (ringed)
        outlineInside (g, face.expanded (2.0f), corner + 1.0f, 2.0f, withAlphaByte (palette::accent, 115));

    drawKeyCapBody (g, bounds,
                    { .cornerRadius = corner, .pressed = held, .travel = look.travel, .flat = look.flatBody });

    if (primary)
        outlineInside (g, held ? face : upperFace, corner, 1.5f, withAlphaByte (palette::accent, 102));

    // The tint is translucent, so it has to be laid over the finished body.
    if (latched)
    {
        fillRounded (g, upperFace, corner, withAlphaByte (palette::accent, 33));
        outlineInside (g, upperFace, corner, 1.5f, withAlphaByte (palette::accent, 140));
    }

    return face;
}

void Keycap::drawContent (juce::Graphics& g, juce::Rectangle<float> face) const
{
    // A figure takes the place of label, hint and glyph alike.
    if (figure.isNotEmpty())
        return drawFigure (g, figure, caption, face);

    const auto colour = textColour();

    if (! look.glyph)
    {
        const auto weight = look.style == KeyStyle::primary ? Weight::bold : Weight::semiBold;
        return LabelPair { label, uiFont (look.textSize, weight), hint, hintFont (look) }.drawCentred (g, face, colour);
    }

    // The glyph's own colour counts only while the key is enabled; otherwise it fades with the
    // text.
    const auto iconColour = isEnabled() ? glyphColour.value_or (colour) : colour;

    if (label.isEmpty())
        return drawGlyphCached (g, *look.glyph, face.withSizeKeepingCentre (16.0f, 16.0f), iconColour);

    const auto font = uiFont (look.textSize, Weight::semiBold);
    // Glyph and label are centred as one group. In a face 100 px wide with a label of 40, the
    // group starts at 20, the glyph fills 20 to 33 and the label starts at 40.
    const auto group = face.withSizeKeepingCentre (textWidth (font, label) + glyphRoom, face.getHeight());
    drawGlyphCached (g, *look.glyph, { group.getX(), face.getCentreY() - 6.5f, 13.0f, 13.0f }, iconColour);
    drawText (g, label, font, colour, group.withTrimmedLeft (glyphRoom));
}

juce::Colour Keycap::textColour() const
{
    // The order matters: a disabled key looks faded even when latched, and latched wins over lit
    // and hovered.
    if (! isEnabled())
        return withAlphaByte (palette::muted, 128);

    if (latched)
        return palette::accent;

    // Any one of the four conditions is enough for the strong colour.
    return look.strongLabel || lit || hovered || look.style == KeyStyle::primary ? palette::ink : palette::faint;
}
} // namespace tavrel::ui
