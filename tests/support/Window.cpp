/*
 * Turns gestures into the events that a window's peer would get from the system. A mouse gesture
 * converts its spot to the frame's coordinates, keeps the result as the pointer and sends it with
 * the buttons then held, so a press, its drags and its release build on the same state. The frame
 * around the content follows its size and carries a cached image that draws nothing of its own but
 * collects the areas to repaint.
 */
#include "support/Window.h"

#include "support/Wait.h"

namespace tavrel::test
{
namespace
{
// Longer than JUCE's double-click time, even for the pause that it allows before a third click.
constexpr int pauseBetweenGesturesMs = 2000;

// One clock for all windows, so time stamps rise from event to event across them too. It starts at
// the real time and from then on moves only by what callers add.
juce::int64 advanceEventClock (int milliseconds)
{
    static juce::int64 now = juce::Time::currentTimeMillis();
    return now += milliseconds;
}

/** JUCE tells a component's cached image of every repaint, which is all that this one is for. */
struct RepaintLog final : juce::CachedComponentImage
{
    explicit RepaintLog (juce::Component& componentToWatch) : component (componentToWatch) {}

    void paint (juce::Graphics& g) override { component.paintEntireComponent (g, false); }
    bool invalidateAll() override { return invalidate (component.getLocalBounds()); }
    void releaseResources() override {}

    // True lets JUCE pass the repaint on to the peer; after false it would go no further.
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        dirty.add (area);
        return true;
    }

    juce::Component& component;
    juce::RectangleList<int> dirty;
};
} // namespace

class Window::Frame final : public juce::Component
{
public:
    explicit Frame (juce::Component& content)
    {
        setOpaque (true);
        // The component owns its cached image and deletes it.
        setCachedComponentImage (new RepaintLog (*this));
        addAndMakeVisible (content);
        // Adding a child does not report its bounds, so the first size is taken by hand.
        childBoundsChanged (&content);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }

    void childBoundsChanged (juce::Component* child) override
    {
        // The far corner rather than the child's size: content of 300 x 200 at (10, 20) needs a
        // frame of 310 x 220.
        setSize (child->getBoundsInParent().getRight(), child->getBoundsInParent().getBottom());
    }
};

Window::Window (juce::Component& content, juce::Point<int> topLeft) : frame (std::make_unique<Frame> (content))
{
    // Over the window, the display's own pointer would send events between ours.
    const auto screen = juce::Desktop::getInstance().getDisplays().getTotalBounds (true);
    juce::Desktop::setMousePosition (screen.getBottomRight().translated (-1, -1));

    frame->setTopLeftPosition (topLeft);
    frame->addToDesktop (0);
    frame->setVisible (true);

    const auto takeFocus = [this]
    {
        getPeer().grabFocus();
        return getPeer().isFocused();
    };

    // The window system grants the focus in its own time, so each check asks for it again.
    if (! waitUntil (takeFocus))
        throw std::runtime_error ("The window did not get the keyboard focus");

    if (! content.hasKeyboardFocus (true))
        content.grabKeyboardFocus();
}

Window::~Window()
{
    // JUCE's current modifiers are global: a button left down here would still be down for the
    // next window.
    if (held.isAnyMouseButtonDown())
        mouseUp();

    // Menus finish closing through messages, which have to arrive while the frame still exists.
    juce::PopupMenu::dismissAllActiveMenus();
    deliverMessages();
}

void Window::hover (Spot spot)
{
    juce::Desktop::setMousePosition (spot.component->localPointToGlobal (spot.position).roundToInt());
    moveTo (spot);
}

void Window::click (Spot spot, juce::ModifierKeys keys)
{
    mouseDown (spot, keys);
    mouseUp();
}

void Window::rightClick (Spot spot)
{
    click (spot, juce::ModifierKeys::rightButtonModifier);
}

void Window::doubleClick (Spot spot)
{
    // The second press skips moveTo() and its pause of 2000 ms. With 1 ms to an event, it comes 2
    // ms after the first press, at the same place, which JUCE counts as a double click.
    click (spot);
    sendMouse (juce::ModifierKeys::leftButtonModifier);
    mouseUp();
}

void Window::drag (Spot from, juce::Point<int> offset)
{
    // Found beforehand, because the drag may move the component.
    const auto start = locate (from);
    const auto end = locate ({ *from.component, from.position + offset.toFloat() });

    mouseDown (from);

    // An offset of (40, 0) from (100, 100) drags to (120, 100), then to (140, 100), with the
    // button and keys of the press.
    for (const auto position : { (start + end) / 2.0f, end })
    {
        pointer = position;
        sendMouse (held);
    }

    mouseUp();
}

void Window::mouseDown (Spot spot, juce::ModifierKeys keys)
{
    moveTo (spot);
    // Keys without a button get the left one: Shift alone becomes Shift with the left button,
    // while the right button goes through as it is.
    sendMouse (keys.isAnyMouseButtonDown() ? keys : keys.withFlags (juce::ModifierKeys::leftButtonModifier));
}

void Window::mouseDragTo (Spot spot)
{
    pointer = locate (spot);
    sendMouse (held);
}

void Window::mouseUp()
{
    // The release still carries keys such as Shift; they are let go only after it.
    sendMouse (held.withoutMouseButtons());
    juce::ModifierKeys::currentModifiers = held = {};
}

void Window::wheel (Spot spot, float deltaY, bool reversed)
{
    moveTo (spot);
    getPeer().handleMouseWheel (juce::MouseInputSource::mouse, pointer, advanceEventClock (1),
                                { .deltaX = 0.0f, .deltaY = deltaY, .isReversed = reversed });
}

bool Window::pressKey (int keyCode, juce::ModifierKeys keys)
{
    // Only printable ASCII without Ctrl has a character. With Shift, 'a' keeps its key code and
    // types 'A'; a function key types 0.
    const auto typesText = keyCode >= ' ' && keyCode <= '~' && ! keys.isCtrlDown();
    const auto character = (juce::juce_wchar) (typesText ? keyCode : 0);

    return sendKey (
        { keyCode, keys, keys.isShiftDown() ? juce::CharacterFunctions::toUpperCase (character) : character });
}

void Window::type (const juce::String& text)
{
    for (const auto character : text)
        sendKey ({ (int) character, {}, character });
}

bool Window::dropFiles (Spot spot, const juce::Array<juce::File>& files)
{
    juce::ComponentPeer::DragInfo info;
    info.position = locate (spot).roundToInt();

    for (const auto& file : files)
        info.files.add (file.getFullPathName());

    const auto accepted = getPeer().handleDragMove (info) ? getPeer().handleDragDrop (info) : false;

    if (! accepted)
        getPeer().handleDragExit (info);

    // JUCE hands the files to their target in a posted message, so the drop takes effect only
    // here.
    deliverMessages();
    return accepted;
}

juce::RectangleList<int> Window::takeDirtyArea()
{
    return std::exchange (static_cast<RepaintLog*> (frame->getCachedComponentImage())->dirty, {});
}

juce::ComponentPeer& Window::getPeer() const
{
    return *frame->getPeer();
}

juce::Point<float> Window::locate (Spot spot) const
{
    return frame->getLocalPoint (spot.component, spot.position);
}

void Window::moveTo (Spot spot)
{
    // The pause sets this gesture apart from the one before. The move that follows has no buttons
    // or keys and so clears those held, which is why drags do not come through here.
    advanceEventClock (pauseBetweenGesturesMs);
    pointer = locate (spot);
    sendMouse ({});
}

void Window::sendMouse (juce::ModifierKeys modifiers)
{
    // Set before the event is sent, because components may ask JUCE for the current modifiers
    // while they handle it.
    juce::ModifierKeys::currentModifiers = held = modifiers;
    getPeer().handleMouseEvent (juce::MouseInputSource::mouse, pointer, modifiers,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                advanceEventClock (1));
}

bool Window::sendKey (const juce::KeyPress& key)
{
    const juce::ScopedValueSetter modifiers (juce::ModifierKeys::currentModifiers, key.getModifiers());
    return getPeer().handleKeyPress (key);
}
} // namespace tavrel::test
