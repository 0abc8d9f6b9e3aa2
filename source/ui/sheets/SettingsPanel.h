/*
 * Declares the settings card, which owns its controls and lists them by row for layout and
 * painting.
 */
#pragma once

#include "ui/sheets/CardParts.h"
#include "ui/sheets/Panel.h"
#include "ui/widgets/Segmented.h"
#include "ui/widgets/Switch.h"

namespace tavrel::ui
{
/** The settings and the account. Every change takes effect at once. */
class SettingsPanel final : public Sheets::Panel
{
public:
    SettingsPanel (Sheets&, App&, Account&);

    int preferredWidth() const override { return 580; }
    int layout (int top) override;
    void paintContent (juce::Graphics&) override;
    void refresh() override;

private:
    // Holds plain pointers to controls that are members of the panel, so a row must not outlive
    // it.
    struct Row
    {
        juce::String label;

        /** From right to left. */
        std::vector<juce::Component*> controls;

        /** Shown between the label and the controls. */
        juce::String value;
    };

    void setUpRowControls();
    void connectActions();
    void chooseFolder();
    void showFolder();
    void signInOrOut();

    // Replaced as a whole by each refresh, so keep no reference to a row across one.
    std::vector<Row> rows;
    // Set by layout for painting to start from.
    int rowsTop = 0;

    Segmented startSegments { { "Right away", "Next beat", "Next bar" }, 12.5f, 11.0f };
    Switch tapSwitch, askSwitch;
    Keycap changeButton { "Change", cards::smallKey };
    Keycap showButton { "Show", cards::smallKey };
    Keycap aboutButton { "About", cards::smallKey };
    // Has no label until refresh gives it one.
    Keycap signButton { {}, cards::plainKey };
    Keycap accountButton { "Your account", cards::plainKey };

    std::unique_ptr<juce::FileChooser> folderChooser;
};
} // namespace tavrel::ui
