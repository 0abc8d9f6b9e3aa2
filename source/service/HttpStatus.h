#pragma once

/** The statuses that mean something in the service's replies. */
namespace tavrel::http
{
inline constexpr int noReply = 0;
inline constexpr int ok = 200;
inline constexpr int badRequest = 400;
inline constexpr int unauthorised = 401;
inline constexpr int paymentRequired = 402;
inline constexpr int forbidden = 403;
inline constexpr int notFound = 404;
inline constexpr int conflict = 409;
inline constexpr int gone = 410;
inline constexpr int upgradeRequired = 426;
inline constexpr int preconditionRequired = 428;
inline constexpr int tooManyRequests = 429;

constexpr bool isSuccess (int status)
{
    return status / 100 == 2;
}

constexpr bool isClientError (int status)
{
    return status / 100 == 4;
}
} // namespace tavrel::http
