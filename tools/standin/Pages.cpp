/*
 * Answers the browser's requests with small HTML pages, or with a redirect after a form has
 * changed something. A table maps a method and an exact path to a handler, and the handlers read
 * and change the shared State directly, so the caller must hold its lock throughout. The same
 * table decides where a hand-off ticket may lead. Form handlers change the state first and then
 * send the browser to a page that shows the result.
 */
#include "standin/Pages.h"

#include "standin/Html.h"

namespace tavrel::standin
{
namespace
{
struct Pack
{
    int credits;
    const char* price;
    const char* note;
};

// Both the credits page and the purchase read this table, so a new row is offered and accepted at
// once.
constexpr Pack packs[] { { 10, "$4.99", "" }, { 40, "$14.99", "Most popular" }, { 150, "$39.99", "" } };

Reply redirect (const juce::String& path)
{
    // A 303 makes the browser fetch the target with GET, so reloading the page it lands on does
    // not send the form again.
    return { 303, {}, { { "Location", path.toStdString() } } };
}

juce::String balanceLine (const State& state)
{
    // Only a balance of exactly 1 takes the singular: "0 credits", "1 credit", "2 credits".
    return "<p>You have <b>" + juce::String (state.balance) + (state.balance == 1 ? " credit" : " credits")
           + "</b>.</p>";
}

// The items are inserted as finished HTML, so callers must escape names before they pass them in.
juce::String listOr (const juce::String& items, const juce::String& whenEmpty)
{
    return items.isEmpty() ? "<p>" + whenEmpty + "</p>" : "<ul>" + items + "</ul>";
}

Reply connectPage (State&, const Call& call)
{
    // The code from the address is filled in and the button has the focus, so pressing Enter is
    // enough to connect.
    return htmlPage ("Connect this computer",
                     "<p>Check that this is the code Tavrel shows.</p><form method='post' action='/connect'>"
                     "<input name='code' aria-label='Code' required autocomplete='off' value='"
                         + escapeHtml (call.parameters["code"]) + "'><button autofocus>Connect</button></form>");
}

Reply approveCode (State& state, const Call& call)
{
    const auto code = call.parameters["code"];

    // approve() drops expired codes before it looks, so a code that is too old fails just as a
    // mistyped one does.
    if (state.approve (code))
        return htmlPage ("Code accepted", "<p>You can close this page and go back to Tavrel.</p>");

    return htmlPage ("That code doesn't work",
                     "<p><b>" + escapeHtml (code) + "</b> is mistyped, used or more than ten minutes old. "
                         + "Get a fresh one in Tavrel, or <a href='/connect'>type it again</a>.</p>",
                     404);
}

Reply creditsPage (State& state, const Call& call)
{
    juce::String items;
    for (const auto& pack : packs)
        items << "<li><span><b>" << pack.credits << " credits</b> <small>" << pack.note << "</small></span>"
              << postButton ("/credits", "credits", juce::String (pack.credits), juce::String ("Buy for ") + pack.price)
              << "</li>";

    // Only the presence of `bought` counts, not its value. The credits were already added by
    // buyPack before it redirected here.
    const auto thanks =
        call.parameters.containsKey ("bought") ? "<p>Thank you. Tavrel will have them in a moment.</p>" : "";
    return htmlPage ("Get credits", thanks + balanceLine (state)
                                        + "<p>One credit downloads one vocal, yours for good.</p><ul>" + items
                                        + "</ul>");
}

Reply buyPack (State& state, const Call& call)
{
    for (const auto& pack : packs)
    {
        // Compared as text, so nothing has to be parsed and only an amount on offer matches. With
        // a balance of 1, "40" gives 41, while "040" or "41" matches no pack and ends in the 400
        // below.
        if (call.parameters["credits"] == juce::String (pack.credits))
        {
            state.balance += pack.credits;
            return redirect ("/credits?bought=1");
        }
    }

    return htmlPage ("No such pack", "<p><a href='/credits'>Choose one of the packs on offer.</a></p>", 400);
}

Reply accountPage (State& state, const Call&)
{
    juce::String computers, vocals;

    for (const auto& device : state.devices)
        computers << "<li>" << escapeHtml (device.name)
                  << postButton ("/account/remove", "device", device.installId, "Remove") << "</li>";

    for (const auto& id : state.owned)
    {
        const auto* vocal = state.catalogue.find (id);
        // An owned id can outlast its vocal in the catalogue, and the list then shows the id in
        // place of the name.
        vocals << "<li>" << escapeHtml (vocal != nullptr ? vocal->name : id) << "</li>";
    }

    return htmlPage ("Your account", (state.blocked ? "<p><b>This account is blocked.</b></p>" : "")
                                         + balanceLine (state) + "<h2>Computers (" + juce::String (state.devices.size())
                                         + " of " + juce::String (State::deviceLimit) + ")</h2>"
                                         + listOr (computers, "None is signed in.") + "<h2>Your vocals</h2>"
                                         + listOr (vocals, "None yet."));
}

Reply removeComputer (State& state, const Call& call)
{
    // Dropping the device also ends its token, because State looks tokens up in this same list. An
    // id that matches nothing changes nothing, and the redirect is the same.
    std::erase_if (state.devices, [&] (const Device& device) { return device.installId == call.parameters["device"]; });
    return redirect ("/account");
}

Reply helpPage (State&, const Call&)
{
    return htmlPage ("Help",
                     "<h2>Listening</h2><p>Every vocal plays for free, as a preview. Set your beat's key and Tavrel "
                     "moves the vocal to fit. MIDI notes 48 to 72 play it an octave down to an octave up.</p>"
                     "<h2>Keeping a vocal</h2><p>One <a href='/credits'>credit</a> downloads the full-quality file, "
                     "which you can drag onto a track. Downloading it again is free.</p>"
                     "<h2>Computers</h2><p>An account holds three. Make room for another on your "
                     "<a href='/account'>account page</a>.</p>"
                     "<h2>Why do I have to update?</h2><p>The catalogue closes to versions that the service can no "
                     "longer work with. The vocals you own and your own recordings still play.</p>");
}

Reply downloadPage (State& state, const Call&)
{
    return htmlPage ("Download Tavrel", "<p>The latest version is <b>" + escapeHtml (state.latestVersion)
                                            + "</b>.</p><p>The stand-in has no installer to offer: build the plug-in "
                                              "from its source, as the README describes.</p>");
}

Reply followHandOff (State& state, const Call& call)
{
    const auto ticket = call.parameters["ticket"];
    // An unknown, used or expired ticket gives an empty subject. No route has an empty path, so
    // the check below covers those cases as well as a subject that is not a page.
    const auto page = state.subjectOf (ticket);

    if (! isPage (page))
        return htmlPage ("That link has expired", "<p>It works once. Open the page from Tavrel again.</p>", 410);

    // Spent only once the target is known to be a page. A second visit with the same ticket then
    // gets the 410.
    state.useUp (ticket);
    return redirect (page);
}

// Handlers share one signature so that the table can hold them, which is why some take a state or
// call that they leave unnamed.
struct Route
{
    const char* method;
    const char* path;
    Reply (*answer) (State&, const Call&);
};

// A path that is both shown and submitted has a row for each method. A GET row also makes its path
// a valid hand-off target through isPage().
constexpr Route routes[] {
    { "GET", "/", accountPage },
    { "GET", "/account", accountPage },
    { "POST", "/account/remove", removeComputer },
    { "GET", "/connect", connectPage },
    { "POST", "/connect", approveCode },
    { "GET", "/credits", creditsPage },
    { "POST", "/credits", buyPack },
    { "GET", "/help", helpPage },
    { "GET", "/download", downloadPage },
    { "GET", "/handoff", followHandOff },
};

const Route* findRoute (const juce::String& method, const juce::String& path)
{
    for (const auto& route : routes)
        if (method == route.method && path == route.path)
            return &route;

    return nullptr;
}
} // namespace

Reply answerBrowser (State& state, const Call& call)
{
    // Matches the path alone, without the query. A known path with the wrong method finds no route
    // and gets the 404 too.
    if (const auto* route = findRoute (call.request.method, call.path))
        return route->answer (state, call);

    return htmlPage ("No such page", "<p>There is nothing at <b>" + escapeHtml (call.path) + "</b>.</p>", 404);
}

bool isPage (const juce::String& path)
{
    // The match is exact, so a hand-off can lead to "/credits" but not to "/credits?bought=1" or
    // to an address on another host.
    return findRoute ("GET", path) != nullptr;
}
} // namespace tavrel::standin
