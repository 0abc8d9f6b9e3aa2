#pragma once

namespace tavrel
{
/** The periods of the account and its device link. Only tests change them. */
struct AccountTiming
{
    int refreshMs = 300'000;

    /** How often and for how long the balance is watched after the credits page was opened. */
    int purchasePollMs = 3'000;
    int purchaseTimeoutMs = 600'000;

    /** The length of the seconds in which the service states the link's polling interval. */
    int linkSecondMs = 1'000;

    /** A minute more than the codes last, so that the service is normally the one to call them expired. */
    int linkTimeoutMs = 660'000;
};
} // namespace tavrel
