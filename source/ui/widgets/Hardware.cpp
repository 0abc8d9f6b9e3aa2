#include "ui/widgets/Hardware.h"

namespace tavrel::ui
{
namespace
{
juce::Rectangle<int> withSurroundings (juce::Rectangle<int> bounds)
{
    return bounds.expanded (22, 24);
}
} // namespace

Hardware::Hardware()
{
    setPaintingIsUnclipped (true);
    setWantsKeyboardFocus (false);
    addComponentListener (this);

    // JUCE leaves a child out of a repaint that misses its bounds, which would rub out a shadow that lies in the
    // repainted area. It never leaves out an unclipped child with a transform, so here is one too small to move it.
    setTransform (juce::AffineTransform::translation (std::numeric_limits<float>::min(), 0.0f));
}

Hardware::~Hardware()
{
    removeComponentListener (this);
}

void Hardware::update()
{
    if (getParentComponent() == nullptr)
        repaint();
    else if (isVisible())
        repaintAround (getBounds());
}

void Hardware::paint (juce::Graphics& g)
{
    if (! getLocalBounds().isEmpty() && g.clipRegionIntersects (withSurroundings (getLocalBounds())))
        draw (g);
}

void Hardware::enablementChanged()
{
    update();
}

void Hardware::componentMovedOrResized (juce::Component&, bool, bool)
{
    const auto before = std::exchange (lastBounds, getBounds());

    if (isVisible())
        repaintAround (before);

    update();
}

void Hardware::componentVisibilityChanged (juce::Component&)
{
    repaintAround (getBounds());
}

void Hardware::repaintAround (juce::Rectangle<int> boundsInParent)
{
    if (auto* parent = getParentComponent())
        parent->repaint (withSurroundings (boundsInParent));
}
} // namespace tavrel::ui
