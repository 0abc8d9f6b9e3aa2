#pragma once

#include <chrono>
#include <functional>

namespace tavrel::test
{
/** Generous, because a passing test never waits it out and sanitized builds are slow. */
inline constexpr std::chrono::seconds patience { 90 };

/** Runs the message loop until the condition holds. False when it did not within the time-out. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition, std::chrono::milliseconds timeout = patience);

/** The same without running the message loop. */
[[nodiscard]] bool blockUntil (const std::function<bool()>& condition, std::chrono::milliseconds timeout = patience);

/** Delivers every message that has been posted so far. */
void deliverMessages();
} // namespace tavrel::test
