#pragma once

#include "ui/widgets/Hardware.h"

namespace tavrel::ui
{
/** A grooved track with a key on the chosen item. */
class Segmented : public Hardware
{
public:
    /** The padding is the room to the left and to the right of each item's text. */
    Segmented (juce::StringArray items, float textSize, float padding);

    /** Called when the user chooses another item. */
    std::function<void (int index)> onChange;

    /** A tooltip for each item. */
    void setDescriptions (juce::StringArray texts) { descriptions = std::move (texts); }

    /** Makes it a grid of equal cells. With 0, the items stand in one row, each as wide as its text needs. */
    void setColumns (int count) { change (columns, count); }

    /** Does not call onChange. */
    void setSelected (int index) { change (selected, index); }
    int getSelected() const { return selected; }

    int preferredWidth() const;
    int preferredHeight() const;
    juce::Rectangle<float> getSegmentBounds (int index) const;

    juce::String getTooltip() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void draw (juce::Graphics&) override;
    int segmentAt (juce::Point<float>) const;
    int rowCount() const;
    float naturalRowWidth() const;

    const juce::StringArray items;
    const float textSize;
    std::vector<float> naturalWidths;
    juce::StringArray descriptions;
    int columns = 0;
    int selected = 0;
    int hoverIndex = -1;
};
} // namespace tavrel::ui
