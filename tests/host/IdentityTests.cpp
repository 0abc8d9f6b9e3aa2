#include "host/BuiltPlugin.h"
#include "host/Module.h"
#include "platform/Product.h"

#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_VST3Headers.h>

namespace tavrel::test
{
namespace
{
using namespace Steinberg;

using Identity = HostTest;

juce::uint32 fourCharacters (const char* code)
{
    return juce::ByteOrder::bigEndianInt (code);
}

/** The four words, and the codes as text in the last eight bytes, whatever the system's byte order. */
testing::AssertionResult hasClassId (const TUID cid, juce::uint32 second)
{
    const FUID expected (0xABCDEF01, second, fourCharacters (TAVREL_MANUFACTURER_CODE),
                         fourCharacters (TAVREL_PLUGIN_CODE));
    const auto codes = juce::String (TAVREL_MANUFACTURER_CODE) + TAVREL_PLUGIN_CODE;

    if (FUID::fromTUID (cid) != expected || std::memcmp (cid + 8, codes.toRawUTF8(), 8) != 0)
        return testing::AssertionFailure() << juce::String::toHexString (cid, 16);

    return testing::AssertionSuccess();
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
    EXPECT_EQ (description.numInputChannels, 0);
    EXPECT_EQ (description.numOutputChannels, 2);

    const auto instance = loadBuiltPlugin();
    ASSERT_NE (instance, nullptr);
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

    for (const auto& set : { juce::AudioChannelSet::mono(), juce::AudioChannelSet::createLCR(),
                             juce::AudioChannelSet::quadraphonic(), juce::AudioChannelSet::stereo() })
        EXPECT_EQ (instance->checkBusesLayoutSupported ({ {}, { set } }), set == juce::AudioChannelSet::stereo())
            << set.getDescription();

    EXPECT_FALSE (instance->setBusesLayout ({ {}, { juce::AudioChannelSet::mono() } }));
    EXPECT_EQ (instance->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
}

TEST_F (Identity, TheFactoryNamesTheMakerAndOffersTheProcessorAndTheController)
{
    const Module module (builtPlugin());
    auto* factory = module.getFactory();
    ASSERT_NE (factory, nullptr);

    PFactoryInfo info;
    ASSERT_EQ (factory->getFactoryInfo (&info), kResultOk);
    EXPECT_STREQ (info.vendor, product::vendor);
    EXPECT_STREQ (info.url, TAVREL_VENDOR_URL);
    EXPECT_STREQ (info.email, "");
    EXPECT_EQ (info.flags, PFactoryInfo::kUnicode);

    struct Expected
    {
        const char* category;
        juce::uint32 secondWord;
    };

    const Expected classes[] = { { kVstAudioEffectClass, 0x9182FAEB }, { kVstComponentControllerClass, 0x1234ABCD } };
    ASSERT_GE (factory->countClasses(), 2);

    const FUnknownPtr<IPluginFactory2> factory2 (factory);
    ASSERT_NE (factory2, nullptr);

    for (int index = 0; index < 2; ++index)
    {
        PClassInfo2 classInfo;
        ASSERT_EQ (factory2->getClassInfo2 (index, &classInfo), kResultOk);
        EXPECT_STREQ (classInfo.category, classes[index].category);
        EXPECT_TRUE (hasClassId (classInfo.cid, classes[index].secondWord)) << classInfo.category;
        EXPECT_STREQ (classInfo.name, product::name);
        EXPECT_STREQ (classInfo.vendor, product::vendor);
        EXPECT_STREQ (classInfo.version, product::version);
        EXPECT_STREQ (classInfo.subCategories, "Instrument");
        EXPECT_EQ (classInfo.classFlags, (uint32) Vst::kSimpleModeSupported);
        EXPECT_EQ (classInfo.cardinality, PClassInfo::kManyInstances);
    }
}

TEST_F (Identity, TheProgramListHoldsOneNamedProgram)
{
    const Module module (builtPlugin());
    auto* factory = module.getFactory();
    ASSERT_NE (factory, nullptr);

    PClassInfo info {};

    for (int index = 0; index < factory->countClasses(); ++index)
        if (factory->getClassInfo (index, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
            break;

    Vst::IComponent* made = nullptr;
    ASSERT_EQ (factory->createInstance (info.cid, Vst::IComponent::iid, reinterpret_cast<void**> (&made)), kResultOk);
    ASSERT_NE (made, nullptr);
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
    EXPECT_EQ (juce::String (juce::CharPointer_UTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (name))),
               "Default");

    component->terminate();
}
} // namespace tavrel::test
