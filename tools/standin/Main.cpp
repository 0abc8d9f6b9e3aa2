#include "standin/Server.h"
#include "standin/songs/SungCatalogue.h"

#include <charconv>
#include <csignal>
#include <iostream>

namespace
{
constexpr auto usage = R"(Usage: standin [--port N] [--latest VERSION] [--unsupported]
  --port N          the loopback port to listen on; 0, the default, is any free one
  --latest VERSION  the newest version of the plug-in, to see an update on offer
  --unsupported     turn the plug-in away, to see the update gate
)";

struct Options
{
    std::uint16_t port = 0;
    juce::String latestVersion;
    bool supported = true;
};

bool readPort (std::string_view text, std::uint16_t& port)
{
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars (text.data(), end, port);
    // The whole text must be a number that fits: "8080x" stops before the end, and "70000" is out
    // of range for 16 bits.
    return result.ec == std::errc() && result.ptr == end;
}

std::optional<Options> readOptions (int argc, char** argv)
{
    Options options;

    for (int i = 1; i < argc; ++i)
    {
        const std::string_view name = argv[i];
        // An option that needs a value but comes last falls through to the final branch, which
        // rejects the command line. So does an unknown name.
        const auto hasValue = i + 1 < argc;

        if (name == "--unsupported")
            options.supported = false;
        else if (name == "--latest" && hasValue)
            options.latestVersion = juce::String::fromUTF8 (argv[++i]);
        else if (! (name == "--port" && hasValue && readPort (argv[++i], options.port)))
            return std::nullopt;
    }

    return options;
}
} // namespace

int main (int argc, char** argv)
{
    const auto options = readOptions (argc, argv);

    if (! options)
    {
        std::cerr << usage;
        return 2;
    }

    // Blocked before any thread starts, so that they all leave these signals to sigwait.
    sigset_t endSignals;
    sigemptyset (&endSignals);
    sigaddset (&endSignals, SIGINT);
    sigaddset (&endSignals, SIGTERM);
    pthread_sigmask (SIG_BLOCK, &endSignals, nullptr);

    tavrel::standin::Server server (tavrel::standin::sungCatalogue(), options->port);

    if (! server.isRunning())
    {
        std::cerr << "Cannot listen on port " << options->port << "\n";
        return 1;
    }

    // Set before the address is printed, so whoever waits for that line meets the chosen settings.
    server.setSupported (options->supported);
    if (options->latestVersion.isNotEmpty())
        server.setLatestVersion (options->latestVersion);

    // The flush of std::endl matters when the output is a pipe, where the line would otherwise sit
    // in the buffer during the wait below.
    std::cout << server.getBaseUrl() << std::endl;

    int received = 0;
    // Returning after the signal destroys the server, which cuts its connections and joins its
    // threads.
    sigwait (&endSignals, &received);
    return 0;
}
