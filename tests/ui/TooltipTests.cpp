/*
 * Brings up tips with the display's pointer and measures the card that appears, then reads the
 * tips of a list row and of the search field as text. tipAt() waits for the tip to show, and
 * areaOf() and linesOfText() measure the window it returns. Each tip must be measured before the
 * next call of tipAt(), which hides it.
 */
#include "support/Wait.h"
#include "support/linux/Editor.h"
#include "ui/views/library/VocalList.h"
#include "ui/widgets/TextButton.h"

#include <gmock/gmock.h>

namespace tavrel::test
{
namespace
{
using namespace ui;
using testing::HasSubstr;

class Tooltips : public EditorTest
{
protected:
    /** The tip that the display's pointer brings up there, once it shows. */
    juce::TooltipWindow& tipAt (Spot spot)
    {
        // Away first, since the window would show the next tip in place of the last without hiding.
        window().hover ({ editor(), 2, 2 });
        EXPECT_TRUE (waitUntil ([this] { return ! isShown<juce::TooltipWindow>(); }));

        window().hover (spot);
        EXPECT_TRUE (waitUntil ([this] { return isShown<juce::TooltipWindow>(); }));
        return get<juce::TooltipWindow>();
    }

    juce::Rectangle<float> areaOf (juce::TooltipWindow& tip)
    {
        return editor().getLocalArea (&tip, tip.getLocalBounds().toFloat());
    }

    /** The bands of rows, from top to bottom, in which the tip's text leaves dark pixels. */
    static int linesOfText (juce::TooltipWindow& tip)
    {
        const auto picture = tip.createComponentSnapshot (tip.getLocalBounds());
        auto lines = 0;
        auto inLine = false;

        // A line begins where a dark row follows a clear one: dark rows 12 to 20 and 28 to 36 with
        // clear ones between count as two. Lines without a clear row between them would count as
        // one.
        for (int y = 0; y < picture.getHeight(); ++y)
        {
            auto dark = false;

            // A transparent pixel can have a brightness of 0 too, so just the opaque ones may
            // count as dark.
            for (int x = 0; x < picture.getWidth() && ! dark; ++x)
                dark = picture.getPixelAt (x, y).getBrightness() < 0.5f && picture.getPixelAt (x, y).isOpaque();

            lines += dark && ! inLine ? 1 : 0;
            inLine = dark;
        }

        return lines;
    }
};

TEST_F (Tooltips, ATipTooLongForOneLineWrapsAndTheCardGrowsToFitIt)
{
    auto& shortTip = tipAt (get ("Drag to resize"));
    const auto shortArea = areaOf (shortTip);
    EXPECT_NEAR (shortArea.getHeight(), 44.0f, 0.01f);
    EXPECT_LT (shortArea.getWidth(), 336.0f);
    EXPECT_EQ (linesOfText (shortTip), 1);

    auto& longTip = tipAt (get<TextButton> ("Hide downloaded"));
    const auto longArea = areaOf (longTip);
    EXPECT_NEAR (longArea.getWidth(), 336.0f, 0.01f);
    // A second line has to add more than 10 to the 44 of a card with one line.
    EXPECT_GT (longArea.getHeight(), 44.0f + 10.0f);
    EXPECT_TRUE (editor().getLocalBounds().toFloat().expanded (0.01f).contains (longArea));
    EXPECT_EQ (linesOfText (longTip), 2);
}

TEST_F (Tooltips, NameTheKeyThatPicksRowsAndFindsTheSearch)
{
    // JUCE makes the command modifier the same as Ctrl except on a Mac, where it is the Cmd key.
    const juce::String key = juce::ModifierKeys::commandModifier == juce::ModifierKeys::ctrlModifier ? "Ctrl" : "Cmd";
    const auto take = plugin->importVowel ("Take.wav");
    ASSERT_TRUE (waitUntil ([this] { return currentSheet() == SheetName::added; }));
    // The import opens a sheet, which has to be gone before the pointer goes to a row of the list.
    window().pressKey (juce::KeyPress::escapeKey);
    ASSERT_TRUE (waitForNoSheet());

    auto& list = get<VocalList>();
    const auto row = std::ranges::find (list.getRowsInView(), take, &RowLook::vocalId);
    ASSERT_NE (row, list.getRowsInView().end());
    window().hover ({ list, row->bounds.getX() + 200, row->bounds.getCentreY() });

    EXPECT_THAT (tooltipOf (list).toStdString(), HasSubstr ((key + "-click to pick several").toStdString()));
    EXPECT_THAT (tooltipOf (get ("Search vocals")).toStdString(), HasSubstr (("(" + key + " F)").toStdString()));
}
} // namespace
} // namespace tavrel::test
