/*
 * Fills the sheet that shows the version, the credits and the licence texts. The constructor
 * builds the whole text once and puts it into a read-only, scrolling editor. layout() then places
 * the editor and the button and keeps `wellArea`, which paintContent() needs to draw the frame
 * around the text.
 */
#include "ui/sheets/AboutPanel.h"

#include "platform/Product.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Text.h"

namespace tavrel::ui
{
namespace
{
constexpr auto thanks =
    "Pitch shifting is by the Signalsmith Stretch library, from Geraint Luff and Signalsmith Audio, with our thanks."
    "\n\n"
    "Type is Inter Tight, under the SIL Open Font Licence 1.1. Built with JUCE.";

// Shared by both notices below. The terms themselves ask to be included with copies of the
// software, so the wording has to stay exactly as it is.
constexpr auto mitTerms =
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated "
    "documentation files (the \"Software\"), to deal in the Software without restriction, including without "
    "limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the "
    "Software, and to permit persons to whom the Software is furnished to do so, subject to the following conditions:"
    "\n\n"
    "The above copyright notice and this permission notice shall be included in all copies or substantial portions "
    "of the Software."
    "\n\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED "
    "TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL "
    "THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF "
    "CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER "
    "DEALINGS IN THE SOFTWARE.";

// Gives the heading, "MIT License" and the rights line on a line each, then a blank line and the
// terms. The rights line differs between libraries, so it is passed in.
juce::String mitNotice (const juce::String& heading, const juce::String& rightsLine)
{
    return heading + "\nMIT License\n" + rightsLine + "\n\n" + mitTerms;
}

juce::String creditsAndNotices()
{
    // A further library needs only one more entry here; the join puts a blank line between
    // entries.
    const juce::StringArray paragraphs {
        thanks, mitNotice ("SIGNALSMITH STRETCH", "Copyright (c) 2022 Geraint Luff / Signalsmith Audio Ltd."),
        mitNotice ("SIGNALSMITH LINEAR", "Copyright (c) 2025 Signalsmith Audio")
    };

    return paragraphs.joinIntoString ("\n\n") + "\n";
}
} // namespace

AboutPanel::AboutPanel (Sheets& host, App& appToShow, Account& accountToShow) : Panel (host, appToShow, accountToShow)
{
    title = "About Tavrel";
    // Each line starts from a juce::String, because + cannot join two bare literals.
    subtitle = { juce::String ("Version ") + product::version + ". Made by " + product::vendor + ".",
                 juce::String ("Vocal phrases for your beats, at ") + product::webDomain + "." };

    // Clear of the well's rounded corners, which the text would otherwise touch at the left.
    licenceText.setIndents (12, 4);
    licenceText.setMultiLine (true);
    // Read-only still allows the text to be selected and scrolled, which matters as it is far
    // longer than the well is high. The caret is hidden because nothing can be typed.
    licenceText.setReadOnly (true);
    licenceText.setScrollbarsShown (true);
    licenceText.setCaretVisible (false);
    // A TextEditor gives text the font and colour that are set when it is inserted, so the styling
    // comes before setText(). The false keeps the insertion from being announced as a change.
    styleTextEditor (licenceText, uiFont (12.5f, Weight::medium), palette::body);
    licenceText.setText (creditsAndNotices(), false);
    addAndMakeVisible (licenceText);

    backButton.onClick = whileOpen ([this] { openOther (SheetName::settings); });
    addAndMakeVisible (backButton);
}

int AboutPanel::layout (int top)
{
    wellArea = contentRow (top, 230);
    // Two units on each side keep the editor off the edge of the well, which is painted behind it.
    licenceText.setBounds (wellArea.reduced (2));
    // The row spans the content, so it is cut to the button's own width and keeps its left edge.
    // The button starts 16 below the well.
    backButton.setBounds (
        contentRow (wellArea.getBottom() + 16, cards::keyHeight).withWidth (cards::keyWidth (backButton)));

    return cards::bottomOfKeys (backButton.getBounds());
}

void AboutPanel::paintContent (juce::Graphics& g)
{
    cards::drawCardWell (g, wellArea, 16.0f);
}
} // namespace tavrel::ui
