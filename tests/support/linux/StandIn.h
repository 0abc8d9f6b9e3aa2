#pragma once

#include "standin/Server.h"
#include "standin/SteadyVocal.h"

namespace tavrel::test
{
/** A stand-in service that TAVREL_API_BASE points at. Make it before whatever talks to it: the environment is not
    safe to change while other threads read it.
*/
class StandIn : public standin::Server
{
public:
    explicit StandIn (std::vector<standin::Vocal> catalogue = standin::steadyCatalogue());
};

/** A browser's GET of a whole address. Redirects are followed. */
standin::Reply browse (const juce::String& url);

/** A browser's POST of a form. The pages take:

    | /connect        | code    | the user code                      |
    | /credits        | credits | 10, 40 or 150                      |
    | /account/remove | device  | the "install_id" of that computer  |
*/
standin::Reply submitForm (const juce::String& url, const std::map<std::string, std::string>& fields);

/** Any request, sent as given, without following redirects. */
standin::Reply sendRequest (const juce::String& method, const juce::String& url, const standin::Headers& = {},
                            const std::string& body = {});
} // namespace tavrel::test
