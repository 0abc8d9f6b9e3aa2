#pragma once

#include "standin/Messages.h"

namespace tavrel::standin
{
/** Safe between tags and inside a quoted attribute. */
juce::String escapeHtml (const juce::String&);

/** A whole page, with the site's links and style, around content that is HTML already. */
Reply htmlPage (const juce::String& title, const juce::String& content, int status = 200);

/** A form that posts one hidden field. The label is HTML. */
juce::String postButton (const juce::String& action, const juce::String& field, const juce::String& value,
                         const juce::String& label);
} // namespace tavrel::standin
