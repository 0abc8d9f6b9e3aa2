#include "service/ServedReply.h"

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
                       test::RawPeer peer;
                       test::setEnvironmentVariable ("TAVREL_API_BASE", peer.getUrl());
                       const auto served = peer.answer (reply);
                       const auto get = [&] { require (isRight (Api::get ("/")), step); };
                       return timing == Timing::processor ? threadMillisecondsOf (get) : millisecondsOf (get);
                   });
}
} // namespace tavrel::bench
