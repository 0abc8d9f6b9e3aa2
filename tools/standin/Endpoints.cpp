/*
 * Answers the plug-in's HTTP calls from a table of routes: the first route whose method and path
 * fit checks the token and the version if it needs them, then runs its handler. Handlers read the
 * call, read or change the shared State, and return a JSON reply or a source for an audio file.
 * Audio takes two calls, one for an address and one for the file itself; the address of a full
 * file carries a ticket bound to its path. The code takes no lock on State, so the caller has to
 * see to that.
 */
#include "standin/Endpoints.h"

#include "platform/Json.h"
#include "platform/Values.h"
#include "standin/Pages.h"

namespace tavrel::standin
{
namespace
{
constexpr int pollSeconds = 2;

Answer json (int status, std::initializer_list<juce::NamedValueSet::NamedValue> properties)
{
    return {
        { status, toJsonLine (jsonObject (properties)).toStdString(), { { "Content-Type", "application/json" } } }
    };
}

Answer refusal (int status, const char* word)
{
    return json (status, { { "error", word } });
}

Answer audio (FileSource file)
{
    return { { 200, {}, { { "Content-Type", "application/octet-stream" } } }, std::move (file) };
}

juce::var bodyOf (const Call& call)
{
    return parseJson (call.request.body.toStdString());
}

juce::String escaped (const juce::String& id)
{
    // The path of a Call has its escapes undone, so an id sent out this way comes back equal to
    // the one in the catalogue.
    return juce::URL::addEscapeChars (id, true);
}

/** Of a path that ends in the id and one more part. */
juce::String vocalIdOf (const Call& call)
{
    // Cutting at the last slash keeps an id whole even if it holds a slash: a/b/claim after the
    // prefix gives a/b.
    return call.path.fromFirstOccurrenceOf (paths::vocal, false, false).upToLastOccurrenceOf ("/", false, false);
}

// Opens a link with two codes. The plug-in keeps the device code and polls finishSignIn with it,
// while the user code goes into the address of the page where the link is approved.
Answer startSignIn (State& state, const Call&)
{
    const auto link = state.startLink();
    const auto page = state.baseUrl + "/connect";

    return json (200, { { "device_code", link.deviceCode },
                        { "user_code", link.userCode },
                        { "verification_url", page },
                        { "verification_url_complete", page + "?code=" + link.userCode },
                        { "interval", pollSeconds },
                        { "expires_in", (int) State::codeLife.count() } });
}

Answer finishSignIn (State& state, const Call& call)
{
    const auto body = bodyOf (call);
    auto& links = state.getLinks();
    // A used link has been erased, so its device code gets the same 410 as one that was never
    // given out.
    const auto link = std::ranges::find (links, stringOrEmpty (body["device_code"]), &Link::deviceCode);

    if (link == links.end())
        return refusal (410, "expired");

    if (! link->approved)
        return refusal (428, "pending");

    // An approved link works once. It is spent even if the device limit below refuses the sign-in,
    // and another try then needs a new link.
    links.erase (link);

    // A computer that signs in again takes its own place.
    const auto fingerprint = stringOrEmpty (body["fingerprint"]);
    // This runs before the limit is checked, so a known computer can sign in again when all places
    // are taken. Devices without a fingerprint must not match one another, or each would push out
    // the last.
    if (fingerprint.isNotEmpty())
        std::erase_if (state.devices, [&] (const Device& device) { return device.fingerprint == fingerprint; });

    if (state.devices.size() >= State::deviceLimit)
    {
        juce::Array<juce::var> devices;
        for (const auto& device : state.devices)
            devices.add (jsonObject ({ { "install_id", device.installId }, { "name", device.name } }));

        return json (409, { { "error", "device_limit" }, { "devices", devices } });
    }

    const auto device = state.addDevice (stringOrEmpty (body["name"]), fingerprint);
    return json (200, { { "token", device.token }, { "install_id", device.installId }, { "balance", state.balance } });
}

Answer profile (State& state, const Call&)
{
    juce::Array<juce::var> owned;
    for (const auto& id : state.owned)
        owned.add (id);

    return json (200, { { "balance", state.balance },
                        { "blocked", state.blocked },
                        { "welcome", juce::var() },
                        { "new_at", juce::var() },
                        { "owned", owned } });
}

Answer version (State& state, const Call&)
{
    return json (200, { { "supported", state.supported },
                        { "latest", state.latestVersion },
                        { "url", state.baseUrl + "/download" } });
}

Answer catalogue (State& state, const Call& call)
{
    // The catalogue builds its own object, so that replaces the empty body, while the status and
    // the content type stay. A call without "since" matches no version and gets everything.
    auto answer = json (200, {});
    answer.reply.body = toJsonLine (state.catalogue.changesSince (call.parameters["since"])).toStdString();
    return answer;
}

Answer previewAddress (State& state, const Call& call)
{
    const auto* vocal = state.catalogue.find (vocalIdOf (call));

    if (vocal == nullptr || ! vocal->preview)
        return refusal (404, "not_available");

    return json (200, { { "url", state.baseUrl + paths::previewAudio + escaped (vocal->id) } });
}

Answer grant (State& state, const Vocal& vocal, const char* status)
{
    // The ticket is issued for the plain path, because fullAudio compares it with a path whose
    // escapes are undone. The address needs the escaped id instead, so the two differ for an id
    // with a space in it.
    const auto ticket = state.issueTicket (paths::fullAudio + vocal.id);

    return json (200, { { "status", status },
                        { "balance", state.balance },
                        { "url", state.baseUrl + paths::fullAudio + escaped (vocal.id) + "?ticket=" + ticket },
                        { "filename", juce::File::createLegalFileName (vocal.name + ".wav") },
                        { "expires_in", (int) State::ticketLife.count() } });
}

Answer claim (State& state, const Call& call)
{
    const auto* vocal = state.catalogue.find (vocalIdOf (call));

    if (state.blocked)
        return json (403, { { "error", "blocked" }, { "balance", state.balance } });

    if (vocal == nullptr || ! vocal->full)
        return refusal (404, "not_available");

    // This comes before the look at the balance, so that claiming an owned vocal again costs
    // nothing and works even with a balance of 0.
    if (state.owned.contains (vocal->id))
        return grant (state, *vocal, "already_owned");

    if (state.balance < 1)
        return json (402, { { "error", "no_credits" }, { "balance", state.balance } });

    // A vocal costs one credit. The change comes before grant, which reports the balance as it
    // then stands: 3 becomes 2, and the reply says 2.
    --state.balance;
    state.owned.insert (vocal->id);
    return grant (state, *vocal, "ok");
}

Answer fileAddress (State& state, const Call& call)
{
    const auto id = vocalIdOf (call);
    const auto* vocal = state.catalogue.find (id);

    // Ownership goes by the id alone and is checked first. A vocal that is not owned gives 403
    // whether or not it exists, and an owned one that has left the catalogue gives 404.
    if (! state.owned.contains (id))
        return refusal (403, "not_owned");

    return vocal != nullptr && vocal->full ? grant (state, *vocal, "ok") : refusal (404, "not_available");
}

Answer recordEvents (State& state, const Call& call)
{
    const auto events = bodyOf (call)["events"];

    // The check comes before the first event is stored, so a refused call records nothing.
    if (! events.isArray())
        return refusal (400, "bad_request");

    for (const auto& event : elementsOf (events))
        state.events.push_back (
            { stringOrEmpty (event["kind"]), stringOrEmpty (event["vocal_id"]), stringOrEmpty (event["at"]) });

    return json (200, { { "recorded", events.size() } });
}

Answer handOff (State& state, const Call& call)
{
    const auto page = stringOrEmpty (bodyOf (call)["to"]);

    // The page becomes the subject of the ticket, so it has to pass isPage before a ticket is
    // issued for it.
    if (! isPage (page))
        return refusal (400, "bad_request");

    return json (200, { { "url", state.baseUrl + "/handoff?ticket=" + state.issueTicket (page) } });
}

Answer previewAudio (State& state, const Call& call)
{
    const auto* vocal = state.catalogue.find (call.path.fromFirstOccurrenceOf (paths::previewAudio, false, false));
    return vocal != nullptr && vocal->preview ? audio (vocal->preview) : refusal (404, "not_available");
}

Answer fullAudio (State& state, const Call& call)
{
    const auto id = call.path.fromFirstOccurrenceOf (paths::fullAudio, false, false);
    const auto* vocal = state.catalogue.find (id);

    // The route asks for no token, so the ticket takes its place: it must have been issued for
    // this very path. Ownership is looked up again, since it may have changed after the ticket was
    // issued.
    if (state.subjectOf (call.parameters["ticket"]) != call.path || ! state.owned.contains (id))
        return refusal (403, "not_owned");

    return vocal != nullptr && vocal->full ? audio (vocal->full) : refusal (404, "not_available");
}

// These are bits, so that a route can ask for both: token | supportedVersion is 3, and each check
// masks out its own bit.
enum Needs
{
    nothing = 0,
    token = 1,
    supportedVersion = 2
};

struct Route
{
    const char* method;

    /** With a suffix, the path is the prefix, a vocal's id and the suffix. */
    const char* prefix;
    // Null asks for exactly the prefix. An empty suffix accepts whatever follows the prefix, since
    // every text ends with it, and so suits paths that end in the id.
    const char* suffix;

    int needs;
    Answer (*answer) (State&, const Call&);

    bool matches (const Call& call) const
    {
        return call.request.method == method
               && (suffix == nullptr ? call.path == prefix
                                     : call.path.startsWith (prefix) && call.path.endsWith (suffix));
    }
};

// The order counts where two routes fit the same call, because answerPlugIn stops at the first. A
// known path with the wrong method fits no route and is treated like an unknown path.
constexpr Route routes[] {
    { "POST", paths::device, nullptr, nothing, startSignIn },
    { "POST", paths::token, nullptr, nothing, finishSignIn },
    { "GET", paths::version, nullptr, nothing, version },
    { "GET", paths::catalog, nullptr, supportedVersion, catalogue },
    { "GET", paths::me, nullptr, token, profile },
    { "POST", paths::events, nullptr, token, recordEvents },
    { "POST", paths::handoff, nullptr, token, handOff },
    { "GET", paths::vocal, "/preview", supportedVersion, previewAddress },
    { "POST", paths::vocal, "/claim", token | supportedVersion, claim },
    { "GET", paths::vocal, "/file", token | supportedVersion, fileAddress },
    { "GET", paths::previewAudio, "", nothing, previewAudio },
    { "GET", paths::fullAudio, "", nothing, fullAudio },
};

bool hasValidToken (const State& state, const Call& call)
{
    // The space belongs to the scheme, so that "Bearer abc" leaves exactly "abc" to look up. A
    // missing header fails the prefix test.
    const juce::String scheme = "Bearer ";
    const auto& header = call.request.headers["Authorization"];
    return header.startsWith (scheme) && state.knowsToken (header.substring (scheme.length()));
}
} // namespace

std::optional<Answer> answerPlugIn (State& state, const Call& call)
{
    for (const auto& route : routes)
    {
        if (! route.matches (call))
            continue;

        // The token is checked before the version, so a client that is both signed out and too old
        // hears 401 and not 426.
        if ((route.needs & token) != 0 && ! hasValidToken (state, call))
            return refusal (401, "signed_out");

        if ((route.needs & supportedVersion) != 0 && ! state.supported)
            return json (426, { { "error", "update_required" }, { "url", state.baseUrl + "/download" } });

        return route.answer (state, call);
    }

    // An unknown path under /api/ gets a JSON error here, while for others the empty result lets
    // the caller answer.
    if (call.path.startsWith ("/api/"))
        return refusal (404, "not_found");

    return std::nullopt;
}
} // namespace tavrel::standin
