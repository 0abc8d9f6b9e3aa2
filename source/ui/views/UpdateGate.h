#pragma once

#include "ui/View.h"
#include "ui/widgets/Keycap.h"
#include "ui/widgets/TextButton.h"

namespace tavrel::ui
{
/** Takes the library's place when the service no longer supports this version. */
class UpdateGate final : public View
{
public:
    UpdateGate (App&, Account&);

    std::function<void()> onShowMyVocals;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    Keycap updateKey { "Update", { .style = KeyStyle::primary, .textSize = 14.5f, .cornerRadius = 14.0f } };
    TextButton whyButton { "Why?", 12.5f };
    TextButton showMyVocalsButton { "Show my vocals", 12.5f };

    juce::TextLayout body;
    juce::Rectangle<int> headlineArea, bodyArea;
};
} // namespace tavrel::ui
