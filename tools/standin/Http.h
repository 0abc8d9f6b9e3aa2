#pragma once

#include "standin/Exchange.h"

#include <chrono>
#include <memory>

namespace tavrel::standin
{
/** Reads a request from a connection and writes its reply. The only part that knows cpp-httplib. */
class Http
{
public:
    struct Outcome
    {
        Reply reply;

        /** When set, called after half of the body is out. False drops the rest. */
        std::function<bool()> halfway;

        /** When above zero, the body goes out a byte at a time, one every this long. */
        std::chrono::milliseconds byteGap {};
    };

    explicit Http (std::function<Outcome (const Call&)> respond);
    ~Http();

    /** Any thread. Serves one request, and leaves the socket for the caller to close. */
    void serve (int socket);

private:
    class Parser;
    std::unique_ptr<Parser> parser;
};
} // namespace tavrel::standin
