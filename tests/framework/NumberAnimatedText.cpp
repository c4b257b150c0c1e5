/*
 * Checks how a number label formats its value and how it counts towards a target. The fixture puts
 * a fresh label on a UI object. Formatting tests set a format and then a value, in that order, and
 * read the text back; the counting test steps frames and samples the text.
 */
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "game/framework/utilities/Exceptions.h"
#include "game/framework/utilities/NumberAnimatedTMP_Text.h"

#include <string>
#include <vector>

class NumberText : public testing_support::HeadlessFixture {
  protected:
    NumberText() { text = engine::GameObject::CreateUI("Number")->AddComponent<NumberAnimatedTMP_Text>(); }
    NumberAnimatedTMP_Text* text = nullptr;
};

TEST_F(NumberText, SetCurrentShowsTheNumberThroughTheFormat) {
    struct Row {
        const char* format;
        float value;
        bool roundToInt;
        const char* shown;
    };
    // Rounding to an integer cuts towards zero, so 12.7 shows 12 and -3.9 shows -3. It also has to
    // hold beyond 32 bits, as 5e9 shows. Doubled braces stand for literal ones.
    const std::vector<Row> rows = {
        {"", 12.5f, false, "12.5"},
        {"", 12.7f, true, "12"},
        {"", -3.9f, true, "-3"},
        {"", 0.1f, false, "0.1"},
        {"{0} coins", 5.0f, true, "5 coins"},
        {"{0:F1}", 2.5f, false, "2.5"},
        {"{0:N0}", 1234567.0f, true, "1,234,567"},
        {"{{{0}}}", 7.0f, true, "{7}"},
        {"{0:D3}", 7.0f, true, "007"},
        {"", 5e9f, true, "5000000000"},
        // Halves round away from zero; the rest by the float's exact value.
        {"{0:F0}", 2.5f, false, "3"},
        {"{0:F0}", -2.5f, false, "-3"},
        {"{0:F1}", 2.25f, false, "2.3"},
        {"{0:N1}", 1234.25f, false, "1,234.3"},
        {"{0:F2}", 9.995f, false, "9.99"},
        {"{0:N0}", 999999.5f, false, "1,000,000"},
        {"{0:F}", 0.125f, false, "0.13"},
    };
    for (const Row& row : rows) {
        text->Format = row.format;
        text->SetCurrent(row.value, row.roundToInt);
        EXPECT_EQ(text->text(), row.shown) << row.format << " " << row.value;
        // The label keeps the value as given: after 12.7 is shown as 12, the current value is
        // still 12.7.
        EXPECT_EQ(text->Current(), row.value);
    }
}

TEST_F(NumberText, UnsupportedSpecifierIsAnErrorNamingIt) {
    struct Row {
        const char* format;
        bool roundToInt;
        const char* specifier;
    };
    // D3 is refused only because this value is not turned into an integer; with rounding on, the
    // same format is valid.
    const Row rows[] = {{"{0:X}", true, "X"},
                        {"{0:E2}", false, "E2"},
                        {"{0:F100}", false, "F100"},
                        {"{0:N1a}", false, "N1a"},
                        {"{0:D3}", false, "D3"}};
    for (const Row& row : rows) {
        text->Format = row.format;
        try {
            text->SetCurrent(2.5f, row.roundToInt);
            // Reached only when nothing was thrown, so a silently accepted format fails too.
            ADD_FAILURE() << row.format << " showed " << text->text();
        } catch (const FormatException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Format specifier was invalid: \"") + row.specifier + "\"");
        }
    }
}

TEST_F(NumberText, UpdateValueCountsUpInWholeNumbersOverTheDuration) {
    text->SetCurrent(0.0f, true);
    text->UpdateValue(10.0f, 1.0f, true);
    std::vector<int> shown;
    // Twelve steps of 0.1 run past the one-second duration, so the last sample must rest on the
    // target.
    for (int i = 0; i < 12; ++i) {
        Step(0.1f);
        const std::string& t = text->text();
        // Checked before parsing, because std::stoi would quietly stop at a decimal point and hide
        // a fraction.
        ASSERT_EQ(t.find_first_not_of("0123456789"), std::string::npos) << t;
        shown.push_back(std::stoi(t));
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LT(shown.front(), 10);
    EXPECT_EQ(shown.back(), 10);
    EXPECT_EQ(text->Current(), 10.0f);
}

TEST_F(NumberText, TargetBeyondTheWholeNumberRangeIsShownAtOnce) {
    // 3e9 exceeds the largest 32-bit int, 2147483647. No frame is stepped, so the text must change
    // within the call despite the five-second duration.
    text->UpdateValue(3e9f, 5.0f, false);
    EXPECT_EQ(text->text(), "3000000000");
    EXPECT_EQ(text->Current(), 3e9f);
}
