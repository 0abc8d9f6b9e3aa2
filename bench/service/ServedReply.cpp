/*
 * Measures Api::get against a loopback peer that serves a prepared reply, for the time taken or
 * for heap growth. TAVREL_API_BASE has to name the peer's URL before the request starts, and the
 * result of answer is held until the request is over.
 */
#include "service/ServedReply.h"

#include "service/HeldBytes.h"
#include "service/linux/RawPeer.h"
#include "support/Budget.h"
#include "support/Sandbox.h"

namespace tavrel::bench
{
double bestMillisecondsToGet (const std::string& reply, Timing timing,
                              const std::function<bool (const Api::Response&)>& isRight, const std::string& step)
{
    return bestOf (3,
                   [&]
                   {
                       // The peer, its address and its reply are set up anew in each round but
                       // outside the timed lambda, so the figure covers only the request and the
                       // check of its result.
                       test::RawPeer peer;
                       test::setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());
                       const auto served = peer.answer (reply);
                       const auto get = [&] { require (isRight (Api::get ("/")), step); };
                       return timing == Timing::processor ? threadMillisecondsOf (get) : millisecondsOf (get);
                   });
}

MeasuredGet getServedBody (const std::string& body, size_t maxBytes)
{
    test::RawPeer peer;
    test::setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());
    const auto served =
        peer.answer ("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string (body.size()) + "\r\n\r\n" + body);

    MeasuredGet measured;
    // The baseline is read once the peer has been given its reply, and the peak is reset right
    // before the request, so that building the reply text does not count.
    const auto before = heldBytes();
    resetMostHeld();
    measured.milliseconds = millisecondsOf ([&] { measured.reply = Api::get ("/", {}, {}, maxBytes); });
    measured.peakBytes = mostHeldBytes() - before;
    return measured;
}
} // namespace tavrel::bench
