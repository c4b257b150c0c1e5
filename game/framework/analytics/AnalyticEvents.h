/*
 * Defines the event records as small value types behind IAnalyticEvent, each carrying an integer.
 * A caller builds a record and passes it by reference to SendEvent; the controllers then ask it
 * for its kind, name and data. EventType decides the route a controller takes, and
 * ProgressionStatus matters only for progression records. The three data forms are built in the
 * matching source file.
 */
#pragma once
// The analytics event records the game sends. Names keep their trailing blanks: they are
// what the services receive.
#include "game/framework/analytics/IAnalyticEvent.h"

#include <utility>

namespace AnalyticEvents {

// Keeps the base's Undefined progression status, as the other Custom records do.
struct BasicEvent : IAnalyticEvent {
    int level = 0;

    BasicEvent() = default;
    // Explicit, so a bare int never turns into an event by accident where an IAnalyticEvent is
    // expected.
    explicit BasicEvent(int level_) : level(level_) {}
    AnalyticEventType EventType() const override { return AnalyticEventType::Custom; }
    std::string Name() const override { return "BasicEvent"; }
    std::string GetJson() const override;
    std::vector<services::Parameter> GetParameters() const override;
    std::map<std::string, std::any> GetDictionary() const override;
};

// Its one parameter is keyed "Location" and carries Move; the Location text goes nowhere.
struct Rewarded_Watched : IAnalyticEvent {
    std::string Location;
    int Move = 0;

    Rewarded_Watched() = default;
    // Takes the text by value and moves it into the field, so a temporary string is not copied
    // again.
    Rewarded_Watched(std::string location, int move) : Location(std::move(location)), Move(move) {}
    AnalyticEventType EventType() const override { return AnalyticEventType::Custom; }
    // The trailing blank is part of the name, so a lookup or filter on the service side has to
    // include it.
    std::string Name() const override { return "Rewarded_Watched "; }
    std::string GetJson() const override;
    std::vector<services::Parameter> GetParameters() const override;
    std::map<std::string, std::any> GetDictionary() const override;
};

// One of the three Progression records. They differ only in name and status, so a new stage of a
// level needs both changed.
struct Level_Started : IAnalyticEvent {
    int Level_No = 0;

    Level_Started() = default;
    // The number is stored as given, with no range check; a default-built record reports level 0.
    explicit Level_Started(int levelNo) : Level_No(levelNo) {}
    AnalyticEventType EventType() const override { return AnalyticEventType::Progression; }
    std::string Name() const override { return "Level_Started "; }
    // Overrides the base's Undefined; GameAnalyticsController maps this to the service's own Start
    // value.
    AnalyticsProgressionStatus ProgressionStatus() const override {
        return AnalyticsProgressionStatus::Start;
    }
    std::string GetJson() const override;
    std::vector<services::Parameter> GetParameters() const override;
    std::map<std::string, std::any> GetDictionary() const override;
};

// Reports the Complete status; the level number travels in the event data, not in the name.
struct Level_Completed : IAnalyticEvent {
    int Level_No = 0;

    Level_Completed() = default;
    explicit Level_Completed(int levelNo) : Level_No(levelNo) {}
    AnalyticEventType EventType() const override { return AnalyticEventType::Progression; }
    std::string Name() const override { return "Level_Completed "; }
    AnalyticsProgressionStatus ProgressionStatus() const override {
        return AnalyticsProgressionStatus::Complete;
    }
    std::string GetJson() const override;
    std::vector<services::Parameter> GetParameters() const override;
    std::map<std::string, std::any> GetDictionary() const override;
};

// Reports the Fail status and otherwise behaves like the other two level records.
struct Level_Failed : IAnalyticEvent {
    int Level_No = 0;

    Level_Failed() = default;
    explicit Level_Failed(int levelNo) : Level_No(levelNo) {}
    AnalyticEventType EventType() const override { return AnalyticEventType::Progression; }
    std::string Name() const override { return "Level_Failed "; }
    AnalyticsProgressionStatus ProgressionStatus() const override { return AnalyticsProgressionStatus::Fail; }
    std::string GetJson() const override;
    std::vector<services::Parameter> GetParameters() const override;
    std::map<std::string, std::any> GetDictionary() const override;
};

// Sent as Custom, not Progression, so it reaches the second service as a design event although it
// marks the start of something.
struct Tutorial_Started : IAnalyticEvent {
    int TutorialStepNo = 0;

    Tutorial_Started() = default;
    explicit Tutorial_Started(int stepNo) : TutorialStepNo(stepNo) {}
    AnalyticEventType EventType() const override { return AnalyticEventType::Custom; }
    // The tutorial names have no trailing blank, unlike those of the level records.
    std::string Name() const override { return "Tutorial_Started"; }
    std::string GetJson() const override;
    std::vector<services::Parameter> GetParameters() const override;
    std::map<std::string, std::any> GetDictionary() const override;
};

// Pairs with Tutorial_Started through the step number alone; nothing here links the two records or
// enforces their order.
struct Tutorial_Completed : IAnalyticEvent {
    int TutorialStepNo = 0;

    Tutorial_Completed() = default;
    explicit Tutorial_Completed(int stepNo) : TutorialStepNo(stepNo) {}
    AnalyticEventType EventType() const override { return AnalyticEventType::Custom; }
    std::string Name() const override { return "Tutorial_Completed"; }
    std::string GetJson() const override;
    std::vector<services::Parameter> GetParameters() const override;
    std::map<std::string, std::any> GetDictionary() const override;
};

} // namespace AnalyticEvents
