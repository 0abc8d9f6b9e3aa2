/*
 * Maps a sheet name to a newly made card, which the caller then owns. The host, the app and the
 * account go to every card, but the argument reaches only the credits, spend and rename cards; for
 * the others it is dropped.
 */
#include "ui/sheets/Cards.h"

#include "ui/sheets/AboutPanel.h"
#include "ui/sheets/AddedPanel.h"
#include "ui/sheets/CreditsPanel.h"
#include "ui/sheets/KeyPanel.h"
#include "ui/sheets/RenamePanel.h"
#include "ui/sheets/SettingsPanel.h"
#include "ui/sheets/SignInPanel.h"
#include "ui/sheets/SpendPanel.h"

namespace tavrel::ui
{
std::unique_ptr<Sheets::Panel> makeCard (SheetName name, Sheets& host, App& app, Account& account,
                                         const juce::String& argument)
{
    // There is no default case, so that a compiler which checks enum switches can point out a name
    // without a card.
    switch (name)
    {
        case SheetName::key: return std::make_unique<KeyPanel> (host, app, account);
        case SheetName::credits: return std::make_unique<CreditsPanel> (host, app, account, argument);
        case SheetName::spend: return std::make_unique<SpendPanel> (host, app, account, argument);
        case SheetName::signIn: return std::make_unique<SignInPanel> (host, app, account);
        case SheetName::settings: return std::make_unique<SettingsPanel> (host, app, account);
        case SheetName::about: return std::make_unique<AboutPanel> (host, app, account);
        case SheetName::rename: return std::make_unique<RenamePanel> (host, app, account, argument);
        case SheetName::added: return std::make_unique<AddedPanel> (host, app, account);
    }

    // Reached only with a value that matches none of the cases.
    return nullptr;
}
} // namespace tavrel::ui
