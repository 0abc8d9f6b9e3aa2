#pragma once

#include "support/Components.h"

namespace tavrel::test
{
/** A place for the pointer, in the coordinates of a component. A component alone stands for its centre. */
struct Spot
{
    Spot (const juce::Component& target) : Spot (target, target.getLocalBounds().toFloat().getCentre()) {}
    Spot (const juce::Component& target, juce::Point<float> within) : component (&target), position (within) {}
    Spot (const juce::Component& target, int x, int y) : Spot (target, juce::Point (x, y).toFloat()) {}

    const juce::Component* component;
    juce::Point<float> position;
};

/** Shows a component in a real window that follows its size, as a host's does, and works it as a user would.

    Events enter through the window's peer, so whatever lies on top at a spot gets them, not necessarily the component
    that named the spot. They carry their own clock: two clicks are never a double click, however fast the test runs.
    Apart from dropFiles(), no gesture runs the message loop. */
class Window
{
public:
    explicit Window (juce::Component& content, juce::Point<int> topLeft = {});
    ~Window();

    /** Also moves the display's own pointer, which tooltips follow. */
    void hover (Spot);

    void click (Spot, juce::ModifierKeys keys = {});
    void rightClick (Spot);
    void doubleClick (Spot);

    /** The offset is in the coordinates of the spot's component. */
    void drag (Spot from, juce::Point<int> offset);

    void mouseDown (Spot, juce::ModifierKeys keys = {});
    void mouseDragTo (Spot);
    void mouseUp();

    /** Positive is away from the user. */
    void wheel (Spot, float deltaY, bool reversed = false);

    /** A letter is given in lower case. True when some component used the key. */
    bool pressKey (int keyCode, juce::ModifierKeys keys = {});
    void type (const juce::String&);

    /** False when the window refused the files. */
    bool dropFiles (Spot, const juce::Array<juce::File>&);

    /** What has been marked for repainting since the last call, in the window's pixels. */
    juce::RectangleList<int> takeDirtyArea();

private:
    class Frame;

    juce::ComponentPeer& getPeer() const;
    juce::Point<float> locate (Spot) const;
    void moveTo (Spot);
    void sendMouse (juce::ModifierKeys);
    bool sendKey (const juce::KeyPress&);

    const std::unique_ptr<Frame> frame;
    juce::Point<float> pointer;
    juce::ModifierKeys held;

    JUCE_DECLARE_NON_COPYABLE (Window)
};
} // namespace tavrel::test
