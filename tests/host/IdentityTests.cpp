/*
 * Pins down how the built plug-in presents itself to a host: names, version, buses, class IDs and
 * programs. The first test goes through JUCE's hosting, with a scan for the names and a loaded
 * instance for the channels. The others open the binary with Module and question its VST3
 * interfaces directly, so their interface pointers must be gone before the Module unloads it. What
 * the factory should offer depends on the JUCE release, which factoryOfThisJuce looks up.
 */
#include "host/BuiltPlugin.h"
#include "host/Module.h"
#include "platform/Product.h"

// Must stand before the include: it limits juce_VST3Headers.h to declarations, so that the SDK's
// sources are not compiled a second time here.
#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_VST3Headers.h>

#include <algorithm>
#include <vector>

namespace tavrel::test
{
namespace
{
using namespace Steinberg;

using Identity = HostTest;

// Packs the first four characters with the first one highest: "Abcd" gives 0x41626364. The code
// must be at least four characters long.
juce::uint32 fourCharacters (const char* code)
{
    return juce::ByteOrder::bigEndianInt (code);
}

/** The four words, and the codes as text in the last eight bytes, whatever the system's byte order. */
testing::AssertionResult hasClassId (const TUID cid, juce::uint32 second)
{
    // Only the second word differs between the plug-in's classes; the first is fixed and the last
    // two come from the manufacturer and plug-in codes.
    const FUID expected (0xABCDEF01, second, fourCharacters (TAVREL_MANUFACTURER_CODE),
                         fourCharacters (TAVREL_PLUGIN_CODE));
    const auto codes = juce::String (TAVREL_MANUFACTURER_CODE) + TAVREL_PLUGIN_CODE;

    // The two checks see different things. The FUID comparison reads the ID as four numbers, while
    // memcmp looks at the raw bytes. On Windows the SDK's COM layout reorders only the first eight
    // bytes, so the codes read as text from byte 8 there too.
    if (FUID::fromTUID (cid) != expected || std::memcmp (cid + 8, codes.toRawUTF8(), 8) != 0)
        return testing::AssertionFailure() << juce::String::toHexString (cid, 16);

    return testing::AssertionSuccess();
}

// What sets one class of the factory apart. The name, vendor and version are the same for every
// class, so the test compares those directly.
struct OfferedClass
{
    const char* category;
    juce::uint32 secondWord;
    juce::uint32 flags;
    const char* subCategories;
};

const OfferedClass processorClass { kVstAudioEffectClass, 0x9182FAEB, Vst::kSimpleModeSupported, "Instrument" };
const OfferedClass controllerClass { kVstComponentControllerClass, 0x1234ABCD, Vst::kSimpleModeSupported,
                                     "Instrument" };
const OfferedClass compatibilityClass { "Plugin Compatibility Class", 0xC0DEF00D, 0, "" };

struct Factory
{
    // Coded as JUCE_VERSION is, with a byte each for major, minor and build: 0x08000b is 8.0.11.
    int fromJuce;
    const char* sdkVersion;
    // In the factory's own order, since the test compares them index by index.
    std::vector<OfferedClass> classes;
};

/** What JUCE's VST3 client makes of the plug-in, by the release from which it does so, so that a new JUCE that
    changes it is noticed. The host is built from the plug-in's JUCE. From 8.0.9 the compatibility class comes only
    when a plug-in asks for it, which Tavrel does not. */
const Factory& factoryOfThisJuce()
{
    // Newest first, because the search takes the first entry that is not newer than this JUCE:
    // 8.0.10 is 0x08000a, which passes over 0x08000b and stops at 0x080009. A new entry must keep
    // that order. The table reaches back to 7.0.5.
    static const Factory factories[] = {
        { 0x08000b, "VST 3.8.0", { processorClass, controllerClass } },
        { 0x080009, "VST 3.7.12", { processorClass, controllerClass } },
        { 0x080002, "VST 3.7.12", { processorClass, controllerClass, compatibilityClass } },
        { 0x070005, "VST 3.7.2", { processorClass, controllerClass } },
    };

    return *std::find_if (std::begin (factories), std::end (factories),
                          [] (const Factory& factory) { return JUCE_VERSION >= factory.fromJuce; });
}
} // namespace

TEST_F (Identity, TheHostFindsOneStereoInstrumentAndRefusesOtherOutputs)
{
    const auto found = scanBuiltPlugin();
    ASSERT_EQ (found.size(), 1);

    const auto& description = *found[0];
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_EQ (description.name, product::name);
    EXPECT_EQ (description.manufacturerName, product::vendor);
    EXPECT_EQ (description.version, product::version);
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (description.category, "Instrument");

    // From JUCE 7.0.6 a scan reads the bundle's moduleinfo.json, which holds no channel counts: an instance has them.
    const auto instance = loadBuiltPlugin();
    ASSERT_NE (instance, nullptr);
    EXPECT_EQ (instance->getTotalNumInputChannels(), 0);
    EXPECT_EQ (instance->getTotalNumOutputChannels(), 2);
    EXPECT_EQ (instance->getBusCount (true), 0);
    ASSERT_EQ (instance->getBusCount (false), 1);
    EXPECT_EQ (instance->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (instance->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (instance->getBus (false, 0)->isEnabled());
    EXPECT_TRUE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
    EXPECT_EQ (instance->getTailLengthSeconds(), 0.0);

    // As a host asks, before it starts the instance.
    instance->releaseResources();

    // Stereo is in the list so that the query is seen to accept as well as to refuse.
    for (const auto& set : { juce::AudioChannelSet::mono(), juce::AudioChannelSet::createLCR(),
                             juce::AudioChannelSet::quadraphonic(), juce::AudioChannelSet::stereo() })
        EXPECT_EQ (instance->checkBusesLayoutSupported ({ {}, { set } }), set == juce::AudioChannelSet::stereo())
            << set.getDescription();

    // A refused layout must also leave the bus as it was, which the next line checks.
    EXPECT_FALSE (instance->setBusesLayout ({ {}, { juce::AudioChannelSet::mono() } }));
    EXPECT_EQ (instance->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
}

TEST_F (Identity, TheFactoryNamesTheMakerAndOffersTheClassesThatItsJuceGives)
{
    // Declared first and so destroyed last: factory2 gives up its reference while the module is
    // still loaded. The factory pointer itself is the Module's, which releases it, so the test
    // must not.
    const Module module (builtPlugin());
    auto* factory = module.getFactory();
    ASSERT_NE (factory, nullptr);

    PFactoryInfo info;
    ASSERT_EQ (factory->getFactoryInfo (&info), kResultOk);
    EXPECT_STREQ (info.vendor, product::vendor);
    EXPECT_STREQ (info.url, TAVREL_VENDOR_URL);
    EXPECT_STREQ (info.email, "");
    EXPECT_EQ (info.flags, PFactoryInfo::kUnicode);

    // The vendor, version, flags and subcategories of a class are only in PClassInfo2, which takes
    // the second version of the factory interface. FUnknownPtr queries for it and is null where it
    // is not offered.
    const FUnknownPtr<IPluginFactory2> factory2 (factory);
    ASSERT_NE (factory2, nullptr);

    const auto& offered = factoryOfThisJuce();
    // Checked before the loop, which uses the factory's index to reach into the expected classes.
    ASSERT_EQ (factory->countClasses(), (int32) offered.classes.size());

    for (int32 index = 0; index < factory->countClasses(); ++index)
    {
        const auto& expected = offered.classes[(size_t) index];
        PClassInfo2 classInfo;
        ASSERT_EQ (factory2->getClassInfo2 (index, &classInfo), kResultOk);
        EXPECT_STREQ (classInfo.category, expected.category);
        EXPECT_TRUE (hasClassId (classInfo.cid, expected.secondWord)) << classInfo.category;
        EXPECT_STREQ (classInfo.name, product::name);
        EXPECT_STREQ (classInfo.vendor, product::vendor);
        EXPECT_STREQ (classInfo.version, product::version);
        EXPECT_STREQ (classInfo.sdkVersion, offered.sdkVersion) << classInfo.category;
        EXPECT_STREQ (classInfo.subCategories, expected.subCategories) << classInfo.category;
        EXPECT_EQ (classInfo.classFlags, expected.flags) << classInfo.category;
        EXPECT_EQ (classInfo.cardinality, PClassInfo::kManyInstances);
    }
}

TEST_F (Identity, TheProgramListHoldsOneNamedProgram)
{
    const Module module (builtPlugin());
    auto* factory = module.getFactory();
    ASSERT_NE (factory, nullptr);

    // The loop below finds the processor by its category and not by its place, and breaks with its
    // info still filled in for createInstance.
    PClassInfo info {};

    for (int index = 0; index < factory->countClasses(); ++index)
        if (factory->getClassInfo (index, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
            break;

    Vst::IComponent* made = nullptr;
    ASSERT_EQ (factory->createInstance (info.cid, Vst::IComponent::iid, reinterpret_cast<void**> (&made)), kResultOk);
    ASSERT_NE (made, nullptr);
    // createInstance hands over a reference that is already counted. owned() takes it as it is; a
    // plain IPtr would add one more, and the component would never be freed.
    const auto component = owned (made);
    ASSERT_EQ (component->initialize (nullptr), kResultOk);

    // The list that a host shows as the plug-in's programs, and that the SDK's validator checks.
    const FUnknownPtr<Vst::IUnitInfo> units (component);
    ASSERT_NE (units, nullptr);
    ASSERT_EQ (units->getProgramListCount(), 1);

    Vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), kResultOk);
    ASSERT_EQ (list.programCount, 1);

    Vst::String128 name {};
    ASSERT_EQ (units->getProgramName (list.id, 0, name), kResultOk);
    // String128 holds UTF-16, which juce::String reads up to the terminating zero; the cast only
    // bridges the two libraries' character types.
    EXPECT_EQ (juce::String (juce::CharPointer_UTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (name))),
               "Default");

    // Pairs with initialize and comes while the component is still referenced; the smart pointers
    // release it afterwards, before the Module goes.
    component->terminate();
}
} // namespace tavrel::test
