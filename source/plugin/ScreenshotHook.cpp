/*
 * Counts timer ticks, then renders the window once into a PNG, reports the outcome and any timing
 * on stderr, and asks a stand-alone to quit. Window, view and app are held by reference, so they
 * must outlive the hook. After construction, all work runs in the timer callback, on the message
 * thread.
 */
#include "plugin/ScreenshotHook.h"

#include "platform/Folders.h"
#include "platform/WholeFile.h"

#include <iostream>

namespace tavrel
{
namespace
{
// Counted in ticks, so that a busy machine gives the window more time to settle.
constexpr int tickMs = 33;
// 150 ticks of 33 ms make 4950 ms, and more when ticks come late.
constexpr int ticksBeforeShot = 150;
constexpr float pixelsPerUnit = 2.0f;

bool writePng (const juce::File& file, const juce::Image& image)
{
    juce::MemoryOutputStream png;

    // Encoded in memory first, so a failed encoding leaves the file untouched.
    return image.isValid() && juce::PNGImageFormat().writeImageToStream (image, png)
           && writeWholeFile (file, png.getData(), png.getDataSize());
}
} // namespace

ScreenshotHook::ScreenshotHook (juce::Component& windowToShoot, ui::MainView& viewInWindow, const App& appToReport)
    : window (windowToShoot),
      mainView (viewInWindow),
      app (appToReport),
      file (fileAt (juce::SystemStats::getEnvironmentVariable ("TAVREL_SCREENSHOT", {})))
{
    if (file != juce::File())
        startTimer (tickMs);
}

void ScreenshotHook::timerCallback()
{
    if (++ticks < ticksBeforeShot)
        return;

    stopTimer();

    // On a virtual display the pointer rests in the middle of the window.
    mainView.hideTooltip();

    const auto image = window.createComponentSnapshot (window.getLocalBounds(), true, pixelsPerUnit);
    const auto written = writePng (file, image);

    std::cerr << "TAVREL_SCREENSHOT " << (written ? "written " : "FAILED ") << file.getFullPathName() << ' '
              << image.getWidth() << 'x' << image.getHeight() << std::endl;

    if (app.getClickToSoundMs() > 0.0)
        std::cerr << "TAVREL_TIMING click_to_sound_ms=" << juce::String (app.getClickToSoundMs(), 1) << std::endl;

    // Null inside a plug-in host, which then keeps running.
    if (auto* standAlone = juce::JUCEApplicationBase::getInstance())
        standAlone->systemRequestedQuit();
}
} // namespace tavrel
