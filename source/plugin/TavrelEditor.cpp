#include "plugin/TavrelEditor.h"

#include "platform/WindowOrigin.h"
#include "plugin/TavrelProcessor.h"
#include "plugin/WindowScale.h"
#include "ui/BaseLayout.h"
#include "ui/theme/Palette.h"

#include <iostream>

namespace tavrel
{
namespace
{
constexpr int gripSize = 20;

// A host that shows the editor at a content scale gives it back its size through the host's own pixels, which can
// land a pixel or two from the size that the editor took. Within this, the size is still the one that it fitted.
constexpr int hostRoundingSlack = 3;

// Under a desktop scale, JUCE rounds where its own window stands and truncates a point that it converts.
constexpr int placeRoundingSlack = 1;

/** A host keeps the keyboard until the user clicks in the editor, but the stand-alone's frame has no use for it. */
void takeKeyboardFromFrame (juce::Component& content)
{
    // Otherwise it takes the focus back whenever the system activates the window.
    content.getTopLevelComponent()->setWantsKeyboardFocus (false);

    juce::MessageManager::callAsync (
        [target = juce::Component::SafePointer (&content)]
        {
            if (target != nullptr && target->isShowing() && ! target->hasKeyboardFocus (true))
                target->grabKeyboardFocus();
        });
}

const juce::Displays::Display* displayOf (juce::Rectangle<int> window)
{
    return juce::Desktop::getInstance().getDisplays().getDisplayForRect (window);
}
} // namespace

TavrelEditor::TavrelEditor (TavrelProcessor& owner)
    : AudioProcessorEditor (owner), app (owner.getApp()), mainView (app, owner.getAccount())
{
    // Read first: from here on, a change of size that the user makes is saved over it.
    const auto wanted = clampScale (StartupHooks::scale().value_or (app.getState().uiScale));

    addAndMakeVisible (mainView);
    addAndMakeVisible (grip);
    setOpaque (true);
    setWantsKeyboardFocus (true);

    setConstrainer (&constrainer);
    setResizable (true, false);

    // A project saved on a larger display opens as large as this one allows, and opens large again on the larger one.
    const auto opening = withScale (getBounds(), clampScale (wanted, fittingScaleLimit()));

    if (opening.getWidth() < withScale ({}, wanted).getWidth())
        fittedWidth = opening.getWidth();

    setBounds (opening);

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        mainView.prepareBackground ((float) display->scale * scaleForWidth (getWidth()));

    owner.getAccount().refreshMe();
    startupHooks.apply();
}

TavrelEditor::~TavrelEditor()
{
    setConstrainer (nullptr);
}

void TavrelEditor::paint (juce::Graphics& g)
{
    g.fillAll (ui::palette::window);
}

void TavrelEditor::paintOverChildren (juce::Graphics&)
{
    if (std::exchange (firstFrameReported, true))
        return;

    const auto firstFrameMs = juce::Time::getMillisecondCounterHiRes() - constructedMs;

    std::cerr << "TAVREL_TIMING first_frame_ms=" << juce::String (firstFrameMs, 1) << " (catalog "
              << app.getLibrary().getVocals().size() << " vocals)" << std::endl;

    if (processor.wrapperType == juce::AudioProcessor::wrapperType_Standalone)
        takeKeyboardFromFrame (mainView);

    // A window manager places a window when it first shows it, which can be after the editor saw where it stood.
    juce::MessageManager::callAsync (
        [editor = juce::Component::SafePointer (this)]
        {
            if (editor != nullptr)
                editor->fitWhereItStands();
        });
}

void TavrelEditor::resized()
{
    const auto scale = scaleForWidth (getWidth());

    if (! fittedWidth || std::abs (getWidth() - *fittedWidth) > hostRoundingSlack)
    {
        fittedWidth.reset();
        app.setUiScale (scale);
    }

    mainView.setTransform (juce::AffineTransform::scale (scale));
    grip.setBounds (getLocalBounds().removeFromBottom (gripSize).removeFromRight (gripSize));
}

bool TavrelEditor::isInterestedInFileDrag (const juce::StringArray& paths)
{
    return mainView.isInterestedInFileDrag (paths);
}

void TavrelEditor::filesDropped (const juce::StringArray& paths, int x, int y)
{
    mainView.filesDropped (paths, x, y);
}

juce::Rectangle<int> TavrelEditor::screenBounds() const
{
    // Before it is shown, the window stands at the origin, which is on the main display.
    if (getScreenBounds().isEmpty())
        return juce::Rectangle (10, 10);

    const auto* peer = getPeer();
    const auto windowOrigin = peer != nullptr ? windowOriginOnScreen (peer->getNativeHandle()) : std::nullopt;

    // JUCE's own bounds hold a host's content scale. Only where they stand may be wrong.
    if (! windowOrigin)
        return getScreenBounds();

    return getScreenBounds() + *windowOrigin - getTopLevelComponent()->getScreenPosition();
}

float TavrelEditor::sizeOnScreen() const
{
    // The top-level window counts in the screen's units, without the rounding of a desktop scale. Measured on the
    // main view's size, which the editor has not taken yet while it is being made.
    const auto base = juce::Rectangle ((float) ui::baseLayout::width, (float) ui::baseLayout::height);
    return getTopLevelComponent()->getLocalArea (this, base).getWidth() / base.getWidth();
}

float TavrelEditor::displayScaleLimit() const
{
    const auto window = screenBounds();
    const auto* display = displayOf (window);

    return display != nullptr ? scaleLimit (window.getPosition(), workAreaOf (*display), sizeOnScreen())
                              : ProjectState::maxUiScale;
}

float TavrelEditor::fittingScaleLimit() const
{
    const auto* display = displayOf (screenBounds());

    if (display == nullptr)
        return ProjectState::maxUiScale;

    const auto workArea = workAreaOf (*display);
    return scaleLimit (workArea.getPosition(), workArea, sizeOnScreen());
}

bool TavrelEditor::fitsItsDisplay() const
{
    return getWidth() <= withScale ({}, fittingScaleLimit()).getWidth();
}

bool TavrelEditor::isPlaced() const
{
    if (processor.wrapperType != juce::AudioProcessor::wrapperType_Standalone)
        return true;

    // While the window manager places the frame, the system has it where it is on its way, and JUCE where it asked
    // for it. Both agree once it stands.
    const auto* frame = getTopLevelComponent();
    const auto* peer = frame->getPeer();
    const auto origin = peer != nullptr ? windowOriginOnScreen (peer->getNativeHandle()) : std::nullopt;
    const auto apart = origin ? *origin - frame->getScreenPosition() : juce::Point<int>();

    return peer != nullptr && std::abs (apart.x) <= placeRoundingSlack && std::abs (apart.y) <= placeRoundingSlack;
}

void TavrelEditor::fitWhereItStands()
{
    if (! isPlaced())
        return;

    if (std::exchange (awaitsPlacement, false) && processor.wrapperType == juce::AudioProcessor::wrapperType_Standalone)
        bringFrameIntoWorkArea();

    const auto window = screenBounds();
    const auto* display = displayOf (window);
    const auto scale =
        display != nullptr ? scaleToFitFrom (window, workAreaOf (*display), sizeOnScreen()) : std::nullopt;

    if (! scale)
        return;

    // Like the size that it opened at, this one is the display's and not the user's choice.
    const auto fitted = withScale (getBounds(), *scale);
    fittedWidth = fitted.getWidth();
    setBounds (fitted);
}

void TavrelEditor::bringFrameIntoWorkArea()
{
    auto* const frame = getTopLevelComponent();
    const auto* const peer = frame->getPeer();
    const auto* const display = displayOf (screenBounds());

    if (peer == nullptr || display == nullptr)
        return;

    const auto border = peer->getFrameSizeIfPresent();
    const auto outer = (border ? *border : juce::BorderSize<int>()).addedTo (frame->getScreenBounds());

    if (const auto offset = offsetIntoWorkArea (outer, workAreaOf (*display)); ! offset.isOrigin())
        frame->setTopLeftPosition (frame->getPosition() + offset);
}

void TavrelEditor::applyScale (float scale)
{
    fittedWidth.reset();
    setBounds (withScale (getBounds(), clampScale (scale, displayScaleLimit())));
}

TavrelEditor::Constrainer::Constrainer (const TavrelEditor& owner) : editor (owner)
{
    const auto smallest = withScale ({}, ProjectState::minUiScale);
    const auto largest = withScale ({}, ProjectState::maxUiScale);

    setFixedAspectRatio ((double) ui::baseLayout::width / ui::baseLayout::height);
    setSizeLimits (smallest.getWidth(), smallest.getHeight(), largest.getWidth(), largest.getHeight());
}

void TavrelEditor::Constrainer::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                                             const juce::Rectangle<int>& limits, bool top, bool left, bool bottom,
                                             bool right)
{
    // A window that is only moved is checked too, and would shrink on its way to the display's edge. One that is too
    // large for its display wherever it stands, as on a smaller display than it was made for, is brought within it.
    if (bounds.withZeroOrigin() == editor.getLocalBounds() && editor.fitsItsDisplay())
        return;

    ComponentBoundsConstrainer::checkBounds (bounds, previous, limits, top, left, bottom, right);
    bounds = withScale (bounds, clampScale (scaleForWidth (bounds.getWidth()), editor.displayScaleLimit()));
}

TavrelEditor::ScreenWatch::ScreenWatch (TavrelEditor& owner) : juce::ComponentMovementWatcher (&owner), editor (owner)
{
}

void TavrelEditor::ScreenWatch::componentMovedOrResized (juce::Component& moved, bool wasMoved, bool wasResized)
{
    juce::ComponentMovementWatcher::componentMovedOrResized (moved, wasMoved, wasResized);

    // The watcher itself tells only of moves within the window, and the window manager moves the whole of it.
    if (wasMoved && &moved == editor.getTopLevelComponent() && editor.awaitsPlacement && editor.isShowing())
        editor.fitWhereItStands();
}

void TavrelEditor::ScreenWatch::componentVisibilityChanged()
{
    if (editor.isShowing())
        editor.fitWhereItStands();
}

TavrelEditor::Grip::Grip (TavrelEditor& owner) : editor (owner)
{
    setMouseCursor (juce::MouseCursor::BottomRightCornerResizeCursor);
    setTooltip ("Drag to resize");
    setRepaintsOnMouseActivity (true);
}

void TavrelEditor::Grip::paint (juce::Graphics& g)
{
    lookAndFeel.drawCornerResizer (g, getWidth(), getHeight(), isMouseOverOrDragging(), isMouseButtonDown());
}

void TavrelEditor::Grip::mouseDown (const juce::MouseEvent&)
{
    startBounds = editor.getBounds();
}

void TavrelEditor::Grip::mouseDrag (const juce::MouseEvent& event)
{
    const auto corner = (startBounds.withZeroOrigin().getBottomRight() + event.getOffsetFromDragStart()).toFloat();
    editor.applyScale ((corner.x / ui::baseLayout::width + corner.y / ui::baseLayout::height) / 2.0f);
}
} // namespace tavrel
