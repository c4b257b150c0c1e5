#pragma once
// One analytics event: its kind, name and progression status, and its datum in the three
// forms the analytics side consumes (parameters of the first service, custom fields of the
// second, JSON text for the debug log). Every call returns a fresh collection.
#include "services/analytics/FirebaseAnalytics.h"

#include <any>
#include <map>
#include <string>
#include <vector>

enum class AnalyticEventType { Custom = 0, Progression = 1, Ad = 2, Resource = 3, IAP = 4 };

enum class AnalyticsProgressionStatus { Undefined = 0, Start = 1, Fail = 2, Complete = 3 };

class IAnalyticEvent {
  public:
    virtual ~IAnalyticEvent() = default;

    virtual AnalyticEventType EventType() const = 0;
    virtual std::string Name() const = 0;
    virtual AnalyticsProgressionStatus ProgressionStatus() const {
        return AnalyticsProgressionStatus::Undefined;
    }
    virtual std::string GetJson() const = 0;
    virtual std::vector<services::Parameter> GetParameters() const = 0;
    // Text keys to boxed values (a 32-bit integer in every record).
    virtual std::map<std::string, std::any> GetDictionary() const = 0;
};
