#pragma once

#include "standin/Messages.h"
#include "standin/Vocal.h"

namespace tavrel::standin
{
/** A request with its escapes undone. */
struct Call
{
    Request request;
    juce::String path;

    /** Those of the query and of a posted form. */
    juce::StringPairArray parameters;
};

struct Answer
{
    Reply reply;

    /** Gives the body instead. Encoding takes a while, and the state need not be locked for it. */
    FileSource file;
};
} // namespace tavrel::standin
