#include "ui/sheets/Sheets.h"

#include "ui/sheets/Cards.h"
#include "ui/theme/Easing.h"

namespace tavrel::ui
{
namespace
{
constexpr int framePeriodMs = 16;
constexpr double fadeInMs = 350.0;
constexpr double settleMs = 450.0;
constexpr double fadeOutMs = 180.0;

const juce::Colour dimColour { 0xffecf0f6 };
constexpr float dimOpacity = 0.72f;

/** A card arrives from a little below its place and a little smaller, as the arrival goes from 0 to 1. */
juce::AffineTransform arrivalTransform (juce::Point<float> centre, float arrival)
{
    const auto scale = 0.98f + 0.02f * arrival;
    return juce::AffineTransform::scale (scale, scale, centre.x, centre.y).translated (0.0f, 10.0f * (1.0f - arrival));
}
} // namespace

Sheets::Sheets (App& appToShow, Account& accountToShow) : View (appToShow, accountToShow)
{
    setInterceptsMouseClicks (true, true);
    setWantsKeyboardFocus (true);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

Sheets::~Sheets()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    discardCard();
}

void Sheets::show (SheetName name, const juce::String& argument)
{
    const auto replacing = isOpen();

    discardCard();
    current = makeCard (name, *this, app, account, argument);
    current->setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    currentName = name;
    openedAtMs = uiNowMs() - (replacing ? fadeInMs : 0.0);

    addAndMakeVisible (*current);
    setVisible (true);
    toFront (false);
    resized();
    startTimer (framePeriodMs);
    stepOpening();

    // Before the card is told, so that it can pass the focus on to a field of its own.
    if (isShowing())
        grabKeyboardFocus();

    current->opened();
    resized();
}

void Sheets::close()
{
    if (! isOpen())
        return;

    // First, because whatever the card does on closing may come back here as a refresh.
    currentName.reset();
    closedAtMs = uiNowMs();
    startTimer (framePeriodMs);

    if (current != nullptr)
    {
        current->setInterceptsMouseClicks (false, false);
        current->closing();
    }

    juce::NullCheckedInvocation::invoke (onClosed);
}

void Sheets::discardCard()
{
    if (const auto card = std::move (current))
        card->closing();
}

void Sheets::refresh()
{
    if (current == nullptr || ! isOpen())
        return;

    current->refresh();
    resized();
    current->repaint();
}

void Sheets::tick()
{
    if (current != nullptr && isOpen())
        current->tick();
}

void Sheets::timerCallback()
{
    if (isOpen())
        stepOpening();
    else
        stepClosing();
}

void Sheets::stepOpening()
{
    const auto elapsedMs = uiNowMs() - openedAtMs;
    const auto settled = elapsedMs >= settleMs;

    fade = easeOut (elapsedMs / fadeInMs);
    poseCard (std::min (1.0f, 1.2f * fade), easeBack (elapsedMs / settleMs));

    if (settled)
    {
        stopTimer();
        current->setTransform ({});
    }
}

void Sheets::stepClosing()
{
    const auto progress = (uiNowMs() - closedAtMs) / fadeOutMs;

    fade = 1.0f - easeOut (progress);
    poseCard (fade, fade);

    if (progress >= 1.0)
    {
        stopTimer();
        current.reset();
        setVisible (false);
    }
}

void Sheets::poseCard (float opacity, float arrival)
{
    current->setAlpha (opacity);
    current->setTransform (arrivalTransform (current->getBounds().getCentre().toFloat(), arrival));
    repaint();
}

void Sheets::paint (juce::Graphics& g)
{
    g.fillAll (dimColour.withAlpha (dimOpacity * fade));

    if (current == nullptr)
        return;

    // Drawn from here because JUCE skips the card when only an area beside it is repainted.
    const auto translucent = current->getAlpha() < 1.0f;

    if (translucent)
        g.beginTransparencyLayer (current->getAlpha());

    current->paintShadow (g);

    if (translucent)
        g.endTransparencyLayer();
}

void Sheets::resized()
{
    if (current == nullptr)
        return;

    const auto before = current->getBounds();
    current->centreIn (getLocalBounds());

    if (current->getBounds() != before)
        repaint();
}

bool Sheets::keyPressed (const juce::KeyPress& key)
{
    if (current == nullptr || ! isOpen())
        return false;

    if (key.isKeyCode (juce::KeyPress::tabKey))
    {
        moveFocusWithinCard (! key.getModifiers().isShiftDown());
        return true;
    }

    if (key != juce::KeyPress::escapeKey)
        return current->handleKey (key);

    close();
    return true;
}

void Sheets::moveFocusWithinCard (bool forwards)
{
    auto* focused = getCurrentlyFocusedComponent();

    // The card is the focus container, so this goes round inside it.
    if (current->isParentOf (focused))
        focused->moveKeyboardFocusToSibling (forwards);
    else if (auto* field = current->keyboardTarget())
        field->grabKeyboardFocus();
}

void Sheets::globalFocusChanged (juce::Component* focused)
{
    // The focus may land behind the card, as when the window gets it back after a pop-up menu and hands it to what
    // had it before the card opened.
    const auto strayed = focused != nullptr && focused != this && ! isParentOf (focused)
                         && focused->getTopLevelComponent() == getTopLevelComponent();

    if (isOpen() && current != nullptr && strayed)
        focusCard();
}

void Sheets::focusCard()
{
    if (auto* field = current->keyboardTarget())
        field->grabKeyboardFocus();
    else
        grabKeyboardFocus();
}

void Sheets::mouseDown (const juce::MouseEvent& event)
{
    if (current != nullptr && ! current->getBounds().contains (event.getPosition()))
        close();
}
} // namespace tavrel::ui
