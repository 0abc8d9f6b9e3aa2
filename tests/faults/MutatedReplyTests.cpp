/*
 * Damages the service's replies, one endpoint for each test case, and checks that a running plugin
 * copes with them. An honest reply is recorded first; each round then plants a damaged copy as a
 * fault, makes the request that meets it and checks the balance, the catalogue and the sound. At
 * the end the faults are cleared, and the same instance must sync and be signed in again.
 */
#include "audio/render/SourceAudio.h"
#include "faults/Allocations.h"
#include "faults/Mutator.h"
#include "faults/Rounds.h"
#include "library/app/AppTest.h"
#include "library/app/PreviewReply.h"
#include "platform/Json.h"
#include "service/Credentials.h"

namespace tavrel::test
{
namespace
{
// The order matters: nameOf uses the value as an index into its names, and the test derives its
// seed from it.
enum class Endpoint
{
    catalog,
    me,
    version,
    preview,
    previewAudio,
    claim,
    file,
    device,
    token
};

class MutatedReplies : public AppTest, public testing::WithParamInterface<Endpoint>
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        service.buyCredits (5);
        ASSERT_TRUE (plugin->signIn (service));
        app().setKey (cMajor);
        // Leaves a rendered clip in place, so the sound checked after each reply does not come
        // from an idle plugin.
        ASSERT_TRUE (selectAndRender ("d-major"));

        // A sign-in told to wait for a day still ends when its eleven minutes are up: here, of 5 ms seconds.
        account().setTiming ({ .purchasePollMs = 20, .linkSecondMs = 5, .linkTimeoutMs = 660 * 5 });
    }

    /** The honest reply, which the rounds damage. */
    juce::MemoryBlock sample()
    {
        // Read once, for the requests below that need a signed-in user.
        const auto token = Credentials::token();
        const auto body = [] (const Api::Response& reply)
        { return juce::MemoryBlock (reply.body.toRawUTF8(), reply.body.getNumBytesAsUTF8()); };

        switch (GetParam())
        {
            case Endpoint::catalog: return body (Api::get (paths::catalog));
            case Endpoint::me: return body (Api::get (paths::me, token));
            case Endpoint::version:
                return body (Api::get (paths::version + ("?platform=linux&current=" + Api::version())));
            case Endpoint::preview: return body (Api::get (endpoint ("a-minor", "/preview")));
            case Endpoint::previewAudio:
                return juce::MemoryBlock (service.findVocal ("a-minor")->preview().data(),
                                          service.findVocal ("a-minor")->preview().size());
            // This is a real claim, made before any fault is planted. ask takes the ownership back
            // before each claim of its own.
            case Endpoint::claim: return body (Api::post (endpoint ("c-major", "/claim"), jsonObject(), token));
            case Endpoint::file: return body (Api::get (endpoint ("c-major", "/file"), token));
            case Endpoint::device: return body (Api::post (paths::device, jsonObject()));
            case Endpoint::token:
            {
                // A token is given for a sign-in that was started and approved, so both steps come
                // first. The user code serves for the approval and the device code for the
                // exchange.
                const auto started = Api::post (paths::device, jsonObject());
                service.approve (started.json["user_code"].toString());
                return body (Api::post (paths::token, jsonObject ({ { "device_code", started.json["device_code"] },
                                                                    { "name", "Studio" } })));
            }
        }

        return {};
    }

    // Used both to plant the fault and to count requests. The version path stands without its
    // query, so it matches whatever query the app sends.
    juce::String prefix() const
    {
        switch (GetParam())
        {
            case Endpoint::catalog: return paths::catalog;
            case Endpoint::me: return paths::me;
            case Endpoint::version: return paths::version;
            case Endpoint::preview: return endpoint ("a-minor", "/preview");
            case Endpoint::previewAudio: return paths::previewAudio;
            case Endpoint::claim: return endpoint ("c-major", "/claim");
            case Endpoint::file: return endpoint ("c-major", "/file");
            case Endpoint::device: return paths::device;
            case Endpoint::token: return paths::token;
        }

        return {};
    }

    /** Makes the request that meets the damaged reply, and waits until its answer has been applied. */
    void ask()
    {
        // Set by the callbacks of claim and fileUrl, and waited for after the switch. The other
        // cases do their own waiting and return.
        auto answered = false;

        switch (GetParam())
        {
            case Endpoint::catalog:
                app().syncCatalog();
                ASSERT_TRUE (plugin->waitForSync());
                return;

            case Endpoint::me:
                account().refreshMe();
                waitForPool();
                return;

            case Endpoint::version:
                app().checkVersionGate();
                waitForPool();
                return;

            case Endpoint::preview:
            case Endpoint::previewAudio:
            {
                const AudioCache cache (cacheFolder());
                // A stored preview would make the download needless, so it goes first.
                cache.path ("a-minor", CacheKind::preview).deleteFile();

                if (downloadPreview (cache, "a-minor", {}).stored)
                {
                    // Damaged audio may still be stored. It may then fail to load, but if it
                    // loads, its samples must be finite.
                    const auto source = SourceAudio::load (cache.path ("a-minor", CacheKind::preview));
                    ASSERT_TRUE (source == nullptr || allFinite (source->buffer));
                }
                return;
            }

            case Endpoint::claim:
                // Ownership is reset in each round, as the round before may have claimed the vocal
                // although its reply was damaged.
                service.setOwned ("c-major", false);
                account().claim ("c-major", [&] (const auto&) { answered = true; });
                break;

            case Endpoint::file:
                // The service must regard the vocal as owned for the file request to be an honest
                // one.
                service.setOwned ("c-major", true);
                account().fileUrl ("c-major", [&] (const auto&, const auto&) { answered = true; });
                break;

            case Endpoint::device:
            case Endpoint::token:
            {
                const auto linking = [this] { return account().getState() == Account::State::linking; };
                // Signed out first, so that each round goes through a whole sign-in from the
                // start.
                account().signOut();
                account().signIn();
                // Ends when the sign-in has failed or when a code has come, since a damaged reply
                // may lead to either.
                ASSERT_TRUE (waitUntil ([&] { return ! linking() || account().getLink().getUserCode().isNotEmpty(); }));

                // For the device endpoint the damaged reply has been met by now, so a sign-in
                // still open is cancelled. The token endpoint goes on, unless the sign-in has
                // already ended.
                if (GetParam() == Endpoint::device || ! linking())
                {
                    account().cancelSignIn();
                    return;
                }

                // Without the approval the service would have no token to give. The wait ends with
                // any outcome, good or bad.
                service.approve (account().getLink().getUserCode());
                ASSERT_TRUE (waitUntil ([&] { return ! linking(); }));
                return;
            }
        }

        ASSERT_TRUE (waitUntil ([&] { return answered; }));
    }
};

// Builds a fault around a damaged body. One in four also gets a random status, one in four an odd
// Retry-After and one in eight the wrong content type, each drawn independently, so a reply may be
// wrong in several ways.
standin::Fault damaged (Mutator& mutate, const std::string& body)
{
    standin::Fault fault { .body = body, .times = 1 };

    // Mostly the honest status, so that the service does what was asked and only the reply is damaged.
    if (mutate.random.nextInt (4) == 0)
        fault.status =
            std::array { 200, 201, 204, 400, 403, 404, 409, 429, 500, 502, 503 }[(size_t) mutate.random.nextInt (11)];

    // Covers a negative number, zero, values too large for common number types, a word and a date.
    if (mutate.random.nextInt (4) == 0)
        fault.headers["Retry-After"] = std::array {
            "-1", "0", "1e999", "99999999999", "soon", "Wed, 21 Oct 2015 07:28:00 GMT"
        }[(size_t) mutate.random.nextInt (6)];

    if (mutate.random.nextInt (8) == 0)
        fault.headers["Content-Type"] = "text/html";

    return fault;
}

std::string nameOf (const testing::TestParamInfo<Endpoint>& endpoint)
{
    // In the order of Endpoint; a value added there needs its name at the same place here.
    constexpr std::array names { "catalog", "me",   "version", "preview", "previewAudio",
                                 "claim",   "file", "device",  "token" };
    return names[static_cast<size_t> (endpoint.param)];
}
} // namespace

TEST_P (MutatedReplies, AreAppliedWithoutHarmAndTheInstanceRecovers)
{
    // Taken before any fault is planted, so it is the service's own reply.
    const auto original = sample();
    ASSERT_GT (original.getSize(), 0u);
    const auto isAudio = GetParam() == Endpoint::previewAudio;

    // Gives the endpoints the seeds 10 to 18, so each has a sequence of its own that repeats on
    // the next run.
    Mutator mutate (static_cast<juce::int64> (GetParam()) + 10);
    const LargestAllocation allocation;
    // Counted after the sample was taken, so the sample's own requests are left out.
    const auto requestsBefore = requestsTo (prefix());

    for (int round = 0; round < rounds (600); ++round)
    {
        // Audio is damaged as raw bytes, the other replies as JSON text.
        const auto bytes = isAudio ? mutate.bytes (original) : juce::MemoryBlock();
        const auto body = isAudio ? std::string (static_cast<const char*> (bytes.getData()), bytes.getSize())
                                  : mutate.json ({ static_cast<const char*> (original.getData()), original.getSize() });

        // Drops a fault that the last round may have left unused, so that faults do not pile up.
        service.clearFaults();
        service.addFault (prefix(), damaged (mutate, body));
        ask();

        ASSERT_GE (account().getProfile().balance, 0) << "round " << round;
        ASSERT_TRUE (allFinite (plugin->process (512, { noteOn (0, 60) }))) << "round " << round;

        for (const auto& vocal : app().getLibrary().getVocals())
            ASSERT_TRUE (std::isfinite (vocal.duration) && std::isfinite (vocal.bpm)) << "round " << round;
    }

    // At least one request for each round shows that the damaged replies were asked for. Without
    // this, a client that stopped asking would pass.
    EXPECT_GE (requestsTo (prefix()) - requestsBefore, static_cast<size_t> (rounds (600)));
    EXPECT_LE (allocation.bytes(), mostBytesForOneInput);

    service.clearFaults();
    app().syncCatalog();
    ASSERT_TRUE (plugin->waitForSync());
    EXPECT_EQ (app().getCatalogStatus(), "");

    // A damaged sign-in is one that the user tries again.
    if (GetParam() == Endpoint::device || GetParam() == Endpoint::token)
    {
        // The rounds signed the account out, so it has to sign in again before the check below.
        ASSERT_TRUE (plugin->signIn (service));
    }

    EXPECT_TRUE (account().isSignedIn());
    EXPECT_TRUE (allFinite (plugin->hear (60)));
}

INSTANTIATE_TEST_SUITE_P (Each, MutatedReplies,
                          testing::Values (Endpoint::catalog, Endpoint::me, Endpoint::version, Endpoint::preview,
                                           Endpoint::previewAudio, Endpoint::claim, Endpoint::file, Endpoint::device,
                                           Endpoint::token),
                          nameOf);
} // namespace tavrel::test
