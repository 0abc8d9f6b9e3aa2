#pragma once

#include "library/store/ImportReport.h"
#include "ui/sheets/CardParts.h"
#include "ui/sheets/Panel.h"

namespace tavrel::ui
{
/** Reports the last import, and lets the user set the keys of what it added. */
class AddedPanel final : public Sheets::Panel
{
public:
    /** One row for each added recording. */
    class List final : public juce::Component
    {
    public:
        explicit List (AddedPanel&);

        juce::Rectangle<int> getKeyButtonBounds (int row) const;

        void paint (juce::Graphics&) override;
        void mouseUp (const juce::MouseEvent&) override;

    private:
        juce::Rectangle<int> getRowBounds (int row) const;
        void paintRow (juce::Graphics&, int row) const;

        AddedPanel& owner;
    };

    AddedPanel (Sheets&, App&, Account&);

    int preferredWidth() const override { return 560; }
    int layout (int top) override;
    void paintContent (juce::Graphics&) override;
    bool handleKey (const juce::KeyPress&) override;
    void confirm() override { sheets.close(); }

private:
    int getNumEntries() const { return (int) report.added.size(); }
    ImportReport::Entry getEntry (int row) const;
    void chooseKeyForAll();
    void chooseKey (const juce::StringArray& ids, const std::optional<Key>& ticked, const juce::PopupMenu::Options&);

    /** A copy, because the next import replaces App's. */
    const ImportReport report;

    juce::Rectangle<int> listArea;

    List addedList { *this };
    juce::Viewport listViewport;
    Keycap setAllButton { "Set all to...", cards::smallKey };
    Keycap doneButton { "Done", cards::primaryKey };
};
} // namespace tavrel::ui
