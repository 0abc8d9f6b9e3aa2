/*
 * Applies the user's edits to state and settings, limits numbers to their range and passes each
 * change on. Volume and one-shot go straight to engine, while edits to the sound end in
 * renderEdit, which asks for a debounced render and then notifies. Profile, amount and reverb pass
 * through applyProfile, which reads them from state, so the new value must be stored before that
 * call.
 */
#include "library/App.h"

namespace tavrel
{
void App::setKey (const std::optional<Key>& key)
{
    state.key = key;
    library.setKey (key);
    refitSelected();
    notifyListChanged();
}

void App::setVolumeDb (float volumeDb)
{
    state.volumeDb = juce::jlimit (ProjectState::minVolumeDb, ProjectState::maxVolumeDb, volumeDb);
    engine.setOutputGain (outputGainFor (state.volumeDb));
    notifyAppChanged();
}

void App::setOneShot (bool oneShot)
{
    state.oneShot = oneShot;
    engine.setOneShot (oneShot);
    notifyAppChanged();
}

void App::setStartOn (StartMode startOn)
{
    state.startOn = startOn;
    notifyAppChanged();
}

void App::setProfile (StyleProfile profile)
{
    state.profile = profile;
    state.style = displayName (profile);
    state.styleEdited = false;
    applyProfile();
}

void App::setAmount (float amount)
{
    // Values outside 0 to 1 are clamped, so 1.3 is stored as 1.0.
    state.amount = juce::jlimit (0.0f, 1.0f, amount);
    state.styleEdited = false;
    applyProfile();
}

void App::setNoReverb (bool noReverb)
{
    state.noReverb = noReverb;
    applyProfile();
}

void App::setReverse (bool reverse)
{
    state.settings.reverse = reverse;
    renderEdit();
}

void App::setSemitones (int semitones)
{
    // A shift set by hand ends the fitting to the key, or state would still say that the shift
    // follows it.
    state.fitToKey = false;
    state.settings.semitones = juce::jlimit (-ProjectState::maxSemitones, ProjectState::maxSemitones, semitones);
    renderEdit();
}

void App::setUiScale (float scale)
{
    state.uiScale = juce::jlimit (ProjectState::minUiScale, ProjectState::maxUiScale, scale);

    if (onStateChanged)
        onStateChanged();
}

void App::applyProfile()
{
    // Replaces the effects as a whole with those derived from state.
    state.settings.effects = profileEffects (state);
    renderEdit();
}

void App::renderEdit()
{
    requestRender (Debounce::yes);
    notifyAppChanged();
}

void App::setSaveFolder (const juce::String& path)
{
    settings.chooseSaveFolder (path);
    settings.save();
    notifyAppChanged();
}

void App::setAskBeforeSpending (bool shouldAsk)
{
    settings.askBeforeSpending = shouldAsk;
    settings.save();
    notifyAppChanged();
}
} // namespace tavrel
