#include "support/linux/StandIn.h"

#include "support/Sandbox.h"
#include "support/Wait.h"

#include <httplib.h>

namespace tavrel::test
{
namespace
{
standin::Reply send (const juce::String& method, const juce::String& url, const standin::Headers& headers,
                     const std::string& body, bool followRedirects)
{
    const auto pathStart = url.indexOfChar (url.indexOf ("//") + 2, '/');

    httplib::Client client ((pathStart < 0 ? url : url.substring (0, pathStart)).toStdString());
    // Escapes already in the address would otherwise be encoded a second time.
    client.set_url_encode (false);
    client.set_follow_location (followRedirects);
    client.set_read_timeout (patience);

    httplib::Request request;
    request.method = method.toStdString();
    request.path = pathStart < 0 ? "/" : url.substring (pathStart).toStdString();
    request.headers.insert (headers.begin(), headers.end());
    request.body = body;

    const auto result = client.send (request);
    // Without an answer, as after a timeout, the caller gets an empty Reply and no exception.
    if (! result)
        return {};

    return { result->status, result->body, { result->headers.begin(), result->headers.end() } };
}
} // namespace

StandIn::StandIn (std::vector<standin::Vocal> catalogue) : Server (std::move (catalogue))
{
    setEnvironmentVariable ("TAVREL_API_BASE", getBaseUrl());
}

standin::Reply browse (const juce::String& url)
{
    return send ("GET", url, {}, {}, true);
}

standin::Reply submitForm (const juce::String& url, const std::map<std::string, std::string>& fields)
{
    juce::StringArray pairs;
    for (const auto& [name, value] : fields)
        pairs.add (juce::String (name) + "=" + juce::URL::addEscapeChars (value, true));

    return send ("POST", url, { { "Content-Type", "application/x-www-form-urlencoded" } },
                 pairs.joinIntoString ("&").toStdString(), true);
}

standin::Reply sendRequest (const juce::String& method, const juce::String& url, const standin::Headers& headers,
                            const std::string& body)
{
    return send (method, url, headers, body, false);
}
} // namespace tavrel::test
