#include "service/Account.h"

#include "platform/Json.h"
#include "platform/Values.h"
#include "service/Replies.h"

namespace tavrel
{
juce::var Account::Profile::toVar() const
{
    juce::Array<juce::var> ids;

    for (const auto& id : owned)
        ids.add (id);

    return jsonObject ({ { "balance", balance },
                         { "blocked", blocked },
                         { "welcome", stringOrNull (welcome) },
                         { "new_at", stringOrNull (newAt) },
                         { "owned", juce::var (ids) } });
}

std::optional<Account::Profile> Account::Profile::fromVar (const juce::var& json)
{
    Profile result { .balance = balanceIn (json),
                     .blocked = static_cast<bool> (json["blocked"]),
                     .welcome = stringOrEmpty (json["welcome"]),
                     .newAt = stringOrEmpty (json["new_at"]) };

    if (result.balance < 0)
        return std::nullopt;

    for (const auto& element : elementsOf (json["owned"]))
        if (const auto id = stringOrEmpty (element); id.isNotEmpty())
            result.owned.insert (id);

    return result;
}
} // namespace tavrel
