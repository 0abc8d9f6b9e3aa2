/*
 * A label without state of its own, which leaves its visibility to the owner.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel::ui
{
class OfflineTag final : public juce::Component, public juce::SettableTooltipClient
{
public:
    OfflineTag();

    void paint (juce::Graphics&) override;
};
} // namespace tavrel::ui
