/*
 * Builds the site's HTML by joining strings: it escapes text, wraps content in a whole page and
 * makes one-button forms. Titles and field values are escaped here, but content and labels go in
 * as they are, so whoever builds them must escape the text inside.
 */
#include "standin/Html.h"

namespace tavrel::standin
{
namespace
{
// Goes into each page as it is, so that a page needs no second request for its style.
constexpr auto style = R"css(
body { max-width: 34rem; margin: 0 auto; padding: 2rem 1rem; background: #f3f5f9; color: #1d1d1f;
       font: 16px/1.5 system-ui, sans-serif }
nav { display: flex; gap: 1.25rem } nav b { margin-right: auto }
main { margin: 1.25rem 0; padding: 1rem 2rem 1.5rem; border-radius: 20px; background: #fff }
h2 { margin: 1.5rem 0 .25rem; font-size: 1.05rem }
a { color: #0071e3; text-decoration: none }
ul { margin: 0; padding: 0; list-style: none }
li { display: flex; align-items: center; justify-content: space-between; padding: .6rem 0;
     border-top: 1px solid #eceff4 }
button { padding: .6rem 1.25rem; border: 0; border-radius: 12px; background: #0071e3; color: #fff; font: inherit;
         font-weight: 600; cursor: pointer }
input { box-sizing: border-box; width: 100%; margin-bottom: 1rem; padding: .6rem; border: 0; border-radius: 12px;
        background: #eceff4; font: 700 1.75rem ui-monospace, monospace; letter-spacing: .15em; text-align: center }
footer, small { color: #6e6e73; font-size: .85rem }
)css";
}

juce::String escapeHtml (const juce::String& text)
{
    // The ampersand must go first. Replaced later, it would also change the ones that the other
    // steps put in, and a less-than sign would show as the four characters of its entity. The
    // single quote counts as well, because the markup here puts attributes in single quotes.
    return text.replace ("&", "&amp;")
        .replace ("<", "&lt;")
        .replace (">", "&gt;")
        .replace ("\"", "&quot;")
        .replace ("'", "&#39;");
}

Reply htmlPage (const juce::String& title, const juce::String& content, int status)
{
    juce::String html;
    html << "<!doctype html><html lang='en'><meta charset='utf-8'>"
         << "<meta name='viewport' content='width=device-width, initial-scale=1'>"
         << "<title>" << escapeHtml (title) << " &middot; Tavrel</title><style>" << style << "</style>"
         << "<nav><b>Tavrel</b><a href='/account'>Account</a><a href='/credits'>Credits</a>"
         << "<a href='/download'>Download</a><a href='/help'>Help</a></nav>"
         << "<main><h1>" << escapeHtml (title) << "</h1>" << content << "</main>"
         << "<footer>This stand-in runs on your computer, charges nothing, and forgets everything when it stops."
         << "</footer></html>\n";

    // With no-store, the browser asks for the page again instead of showing a copy from before a
    // change.
    return { status,
             html.toStdString(),
             { { "Content-Type", "text/html; charset=utf-8" }, { "Cache-Control", "no-store" } } };
}

juce::String postButton (const juce::String& action, const juce::String& field, const juce::String& value,
                         const juce::String& label)
{
    // The action and the field are not escaped either, so they should be fixed text. A field
    // "amount" with the value 5 posts amount=5.
    return "<form method='post' action='" + action + "'><input type='hidden' name='" + field + "' value='"
           + escapeHtml (value) + "'><button>" + label + "</button></form>";
}
} // namespace tavrel::standin
