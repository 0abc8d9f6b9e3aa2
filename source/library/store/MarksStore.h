#pragma once

#include "library/model/Marks.h"

#include <juce_events/juce_events.h>

#include <memory>

namespace tavrel
{
/** The marks in state.json, shared by the instances of a process and watched for the writes of other processes.
    An operation that changes something saves and tells the listeners; an empty id is ignored. Message thread only. */
class MarksStore : private juce::Timer
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void marksChanged() = 0;
    };

    static constexpr int defaultWatchPeriodMs = 1500;

    /** The process's one store for this file, which lives as long as someone holds it. */
    static std::shared_ptr<MarksStore> forPath (const juce::File&);

    explicit MarksStore (const juce::File& stateJson, int watchPeriodMs = defaultWatchPeriodMs);
    ~MarksStore() override;

    const Marks& getMarks() const { return marks; }

    void toggleFavourite (const juce::String& id);
    void markHeard (const juce::String& id);

    /** True when that changed the mark. */
    bool setUsed (const juce::String& id, bool isUsed);

    void setHideDownloaded (bool);
    void setSourceFilter (SourceFilter);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    void timerCallback() override;

    bool setMark (std::set<juce::String> Marks::*set, juce::String id, bool isMarked);

    template <typename Edit>
    void change (Edit&&);

    void load();
    bool reloadIfChanged();
    void save();
    void notifyMarksChanged();

    const juce::File path;
    juce::int64 lastModified = 0;
    Marks marks;
    juce::ListenerList<Listener> listeners;
};
} // namespace tavrel
