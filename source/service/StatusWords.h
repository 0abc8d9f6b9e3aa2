#pragma once

/** The words that carry a failure from the service to the window. An empty word means that nothing failed. */
namespace tavrel::statusWord
{
inline constexpr auto ok = "ok";
inline constexpr auto alreadyOwned = "already_owned";

inline constexpr auto network = "network";
inline constexpr auto offline = "offline";
inline constexpr auto server = "server";
inline constexpr auto slowDown = "slow_down";
inline constexpr auto updateRequired = "update_required";

inline constexpr auto signedOut = "signed_out";
inline constexpr auto blocked = "blocked";
inline constexpr auto noCredits = "no_credits";
inline constexpr auto notAvailable = "not_available";
inline constexpr auto notOwned = "not_owned";

inline constexpr auto deviceLimit = "device_limit";
inline constexpr auto expired = "expired";
inline constexpr auto rejected = "rejected";
inline constexpr auto storage = "storage";
} // namespace tavrel::statusWord
