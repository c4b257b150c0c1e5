#pragma once
// A text that shows a number, at once or counting towards it. With an empty Format the
// text is the number alone; otherwise Format is a composite format whose argument 0 is the
// number: "{0}", "{0:F2}" (fixed decimals), "{0:N0}" (thousands separators), "{0:D3}"
// (whole digits, for a whole number only), with "{{" and "}}" for braces. Numbers use the
// invariant culture; F and N round a half away from zero. Any other specifier throws
// FormatException naming it.
#include "engine/ui/Text.h"

#include <string>

class NumberAnimatedTMP_Text : public engine::Text {
  public:
    std::string Format;

    float Current() const { return _current; }
    void SetCurrent(float current) { _current = current; }

    // Shows current, truncated toward zero when roundToInt.
    void SetCurrent(float current, bool roundToInt);
    // Counts from Current to `to` over duration seconds with a float tween; a target above
    // 2^31 is shown at once as a whole number.
    void UpdateValue(float to, float duration, bool roundToInt);

  private:
    float _current = 0.0f;
};
