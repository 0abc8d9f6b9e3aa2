#pragma once

#include "service/AccountTiming.h"
#include "service/Api.h"
#include "service/DeviceLink.h"
#include "service/StatusWords.h"
#include "service/Tasks.h"

#include <juce_events/juce_events.h>

#include <optional>
#include <set>

namespace tavrel
{
/** One instance's sign-in, and the requests made in the user's name. Message thread only. */
class Account : private juce::Timer
{
public:
    enum class State
    {
        signedOut = 0,
        linking = 1,
        signedIn = 2
    };

    /** The account as the service last reported it. */
    struct Profile
    {
        int balance = 0;
        bool blocked = false;
        juce::String welcome;
        std::set<juce::String> owned;
        juce::String newAt;

        juce::var toVar() const;

        /** None unless the value is an object with a numeric balance. */
        static std::optional<Profile> fromVar (const juce::var&);

        bool operator== (const Profile&) const = default;
    };

    enum class ClaimStatus
    {
        ok = 0,
        alreadyOwned = 1,
        noCredits = 2,
        blocked = 3,
        notAvailable = 4,
        slowDown = 5,
        signedOut = 6,
        network = 7,
        server = 8,
        updateRequired = 9
    };

    struct ClaimResult
    {
        ClaimStatus status = ClaimStatus::network;

        /** -1 when the reply had none. */
        int balance = -1;

        /** The account owns the vocal now. */
        bool granted = false;

        juce::String url;
        juce::String filename;
        int expiresIn = 0;
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void accountChanged() = 0;

        /** The balance rose after the credits page was opened for this vocal. */
        virtual void creditsArrived (const juce::String& /*vocalId*/) {}
    };

    using Transport = std::function<Api::Response (const juce::String& method, const juce::String& path,
                                                   const juce::var& body, const juce::String& token)>;
    using ClaimCallback = std::function<void (const ClaimResult&)>;
    using FileUrlCallback = std::function<void (const juce::String& url, const juce::String& errorWord)>;

    explicit Account (juce::File accountJson);
    ~Account() override;

    /** Every page that the plug-in opens goes through here, the sign-in's too. By default openInBrowser. */
    std::function<void (const juce::String& address)> openUrl;

    /** By default Credentials::remove. */
    std::function<void()> forgetCredentials;

    /** Jobs call a copy of it on the pool. */
    Transport transport = Api::call;

    /** The link's periods count from the next signIn(). */
    void setTiming (const AccountTiming&);

    void addListener (Listener& listener) { listeners.add (&listener); }
    void removeListener (Listener& listener) { listeners.remove (&listener); }
    void notifyAccountChanged();

    State getState() const { return state; }
    bool isSignedIn() const { return state == State::signedIn; }
    const Profile& getProfile() const { return profile; }

    /** False while the profile is only a blank, because neither the service nor account.json has given one. */
    bool isProfileKnown() const { return profileKnown; }

    /** The status word of the last sign-in; empty unless it failed. */
    const juce::String& getLastError() const { return lastError; }

    /** The computers that the service listed when it refused a sign-in with "device_limit". */
    const juce::var& getDevices() const { return devices; }

    /** For the user code and the verification address. */
    const DeviceLink& getLink() const { return link; }

    /** The vocal for which a purchase of credits is pending; empty when there is none. */
    const juce::String& getCreditsFor() const { return creditsFor; }
    bool isWaitingForCredits (const juce::String& vocalId) const;

    void loadFromCredentials();

    /** Reads the two small files here and now if that load has not come back yet. */
    void finishLoading();

    void refreshMe();

    void signIn();
    void cancelSignIn();
    void signOut();

    /** Spends a credit. `done` is called once: at once when signed out, else with the reply, even if the account has
        changed hands or gone by then. */
    void claim (const juce::String& vocalId, ClaimCallback done);

    /** Asks where an owned vocal's full file is. `done` is called as for claim(), with an empty word on success. */
    void fileUrl (const juce::String& vocalId, FileUrlCallback done);

    void sendEvents (const juce::String& kind, const juce::StringArray& vocalIds);

    void openAccountPage();

    /** With a vocal id, also watches the balance until credits arrive for it. */
    void openCreditsPage (const juce::String& vocalId);

    /** Calls openUrl, if there is one, with an http or https address and with nothing else. */
    void openPage (const juce::String& address) const;

    static ClaimResult parseClaimReply (const Api::Response&);
    static juce::String claimStatusWord (ClaimStatus);

private:
    enum class StoredToken
    {
        remove,
        keep
    };

    /** The account is null when it is gone, and `applies` is false as well when its token has changed since. */
    using ReplyHandler = std::function<void (const Api::Response&, Account*, bool applies)>;

    bool canSend() const { return isSignedIn() && token.isNotEmpty(); }
    void send (const juce::String& method, const juce::String& path, const juce::var& body, ReplyHandler);
    void handoff (const juce::String& path);
    void applyClaim (const juce::String& vocalId, const ClaimResult&);
    void applyProfile (const juce::var& json);
    void restore (const juce::String& storedToken, const juce::var& storedProfile);

    void wireLink();
    void settleState();
    void adoptToken (const juce::String&);
    void changeToken (const juce::String&);
    void tokenRefused();
    void forget (StoredToken);
    void save() const;

    void updateTimer();
    void timerCallback() override;
    void notifyCreditsArrived (const juce::String& vocalId);

    const juce::File file;
    const std::shared_ptr<Tasks> tasks = Tasks::shared();
    AccountTiming timing;
    juce::ListenerList<Listener> listeners;

    State state = State::signedOut;
    juce::String token;
    int generation = 0;
    std::optional<int> loadingUnder;

    Profile profile;
    bool profileKnown = false;
    bool refreshing = false;

    DeviceLink link;
    juce::String lastError;
    juce::var devices;

    juce::String creditsFor;
    int balanceAtHandoff = 0;
    double handoffStartMs = 0.0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Account)
    JUCE_DECLARE_NON_COPYABLE (Account)
};
} // namespace tavrel
