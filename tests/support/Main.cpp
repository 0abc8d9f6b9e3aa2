#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);

    class SandboxPerTest : public testing::EmptyTestEventListener
    {
        void OnTestStart (const testing::TestInfo&) override { sandbox.emplace(); }
        void OnTestEnd (const testing::TestInfo&) override { sandbox.reset(); }

        std::optional<tavrel::test::Sandbox> sandbox;
    };

    testing::UnitTest::GetInstance()->listeners().Append (new SandboxPerTest);

    const juce::ScopedJuceInitialiser_GUI messageLoop;
    return RUN_ALL_TESTS();
}
