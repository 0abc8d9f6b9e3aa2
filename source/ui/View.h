#pragma once

#include "ui/sheets/SheetName.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tavrel
{
class Account;
class App;
} // namespace tavrel

namespace tavrel::ui
{
/** One of the big parts of the window. The main view listens to the model for all of them. */
class View : public juce::Component
{
public:
    View (App& appToShow, Account& accountToShow) : app (appToShow), account (accountToShow)
    {
        setInterceptsMouseClicks (false, true);
    }

    /** Reads the model again. It is called often, so it repaints only what has changed. */
    virtual void refresh() {}

    /** Called every 33 ms. */
    virtual void tick() {}

    /** Set by the main view. */
    std::function<void (SheetName, const juce::String& argument)> openSheet;

protected:
    App& app;
    Account& account;
};
} // namespace tavrel::ui
