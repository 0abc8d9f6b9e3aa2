#include "standin/Server.h"
#include "standin/SteadyVocal.h"

#include <httplib.h>
#include <iostream>

// The stand-in service for the host's tests, with a second loopback port through which a test that runs elsewhere
// (under Wine, say) sets faults and reads what the service saw. Prints both addresses, and ends when its input closes.
//
//   POST /fault?prefix=P&delivery=stall-before|stall-in-body|cut   POST /clear   POST /release
//   GET /stalled                                                   GET /requests?prefix=P
namespace
{
using tavrel::standin::Fault;

std::optional<Fault::Delivery> deliveryNamed (const std::string& name)
{
    constexpr std::pair<const char*, Fault::Delivery> deliveries[] = {
        { "stall-before", Fault::Delivery::stallBeforeHeaders },
        { "stall-in-body", Fault::Delivery::stallInBody },
        { "cut", Fault::Delivery::cutBody }
    };

    for (const auto& [word, delivery] : deliveries)
        if (name == word)
            return delivery;

    // The fault handler answers 400 to a name that is not in the table, and also to a request
    // without a delivery, whose value is empty.
    return std::nullopt;
}

juce::String prefixOf (const httplib::Request& request)
{
    // httplib has already decoded the percent escapes, so %2F arrives here as a slash.
    return juce::String::fromUTF8 (request.get_param_value ("prefix").c_str());
}

void answer (httplib::Response& response, const juce::String& text)
{
    response.set_content (text.toStdString(), "text/plain");
}
} // namespace

int main()
{
    tavrel::standin::Server service (tavrel::standin::steadyCatalogue());
    httplib::Server control;

    control.Post ("/fault",
                  [&] (const httplib::Request& request, httplib::Response& response)
                  {
                      const auto delivery = deliveryNamed (request.get_param_value ("delivery"));

                      if (! delivery)
                          return response.status = 400, void();

                      service.addFault (prefixOf (request), { .delivery = *delivery });
                      answer (response, "ok");
                  });
    control.Post ("/clear",
                  [&] (const httplib::Request&, httplib::Response& response)
                  {
                      service.clearFaults();
                      answer (response, "ok");
                  });
    control.Post ("/release",
                  [&] (const httplib::Request&, httplib::Response& response)
                  {
                      service.releaseStalls();
                      answer (response, "ok");
                  });
    control.Get ("/stalled", [&] (const httplib::Request&, httplib::Response& response)
                 { answer (response, juce::String (service.getNumStalled())); });
    control.Get ("/requests", [&] (const httplib::Request& request, httplib::Response& response)
                 { answer (response, juce::String (service.getRequests (prefixOf (request)).size())); });

    // Binding apart from listening makes the port known before the thread starts, so it can be
    // checked and printed. A failed bind gives a port that is not positive.
    const auto controlPort = control.bind_to_any_port ("127.0.0.1");

    if (! service.isRunning() || controlPort <= 0)
    {
        std::cerr << "The stand-in cannot listen\n";
        return 1;
    }

    // listen_after_bind blocks for as long as the server runs.
    std::thread listener ([&] { control.listen_after_bind(); });

    // std::endl flushes, so a parent that reads through a pipe gets both addresses at once.
    std::cout << "service " << service.getBaseUrl() << "\ncontrol http://127.0.0.1:" << controlPort << std::endl;

    // Lines that arrive are discarded; the end of the input is what ends the loop.
    for (std::string line; std::getline (std::cin, line);)
        ;

    control.stop();
    listener.join();
    service.stop();
    return 0;
}
