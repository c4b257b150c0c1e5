// The input-script reader (a table of good and malformed lines) and the player feeding a
// script through the touch layer to the screens' buttons.
#include "content/script/InputScript.h"
#include "content/script/ScriptPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/uisystem/UITypes.h"
#include "support/HeadlessFixture.h"
#include "support/ScreensGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using content::script::ParseScript;
using content::script::ScriptAction;
using Kind = ScriptAction::Kind;

// Blank and comment lines give no action but still count towards line numbers, which start at 1.
TEST(InputScriptReader, ReadsEveryActionAndSkipsBlankAndCommentLines) {
    // The tolerated spellings are packed into one script: a CRLF ending, spaces around an action,
    // a tab before a comment and a last line with no newline.
    const auto parsed =
        ParseScript("# start\n\nwait 3000\r\n  tap 270 480.5 \ncell 3 4\nbutton   Start Level 1  \n"
                    "\t# done\nwait 0");
    ASSERT_FALSE(parsed.error) << parsed.error->Text();
    ASSERT_EQ(parsed.actions.size(), 5u);
    const auto& a = parsed.actions;
    EXPECT_EQ(a[0].kind, Kind::Wait);
    EXPECT_EQ(a[0].milliseconds, 3000);
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(a[1].point.x, 270.0f);
    EXPECT_FLOAT_EQ(a[1].point.y, 480.5f);
    EXPECT_EQ(a[2].kind, Kind::Cell);
    EXPECT_EQ(a[2].row, 3);
    EXPECT_EQ(a[2].column, 4);
    EXPECT_EQ(a[3].kind, Kind::Button);
    // Spaces around the label are dropped and those inside it are kept, so a label may be several
    // words.
    EXPECT_EQ(a[3].label, "Start Level 1");
    EXPECT_EQ(a[4].line, 8);
    EXPECT_TRUE(ParseScript("").actions.empty());
    EXPECT_FALSE(ParseScript("\n\n").error);
}

TEST(InputScriptReader, MalformedLinesStopWithTheLineAndTheFault) {
    // One bad script with the 1-based line and the exact message the reader must report for it.
    struct Row {
        std::string script;
        int line;
        std::string message;
    };
    // The first row has to stay first, with one good line ahead of its bad one, because it is also
    // used by index below. The row with the NUL gives its length, 14, since a string built from a
    // plain literal would end at the NUL.
    const std::vector<Row> rows = {
        {"wait 10\njump 3", 2, "unknown action \"jump\" (wait, tap, cell or button)"},
        {"wait", 1, "wait takes one number of milliseconds"},
        {"wait 1 2", 1, "wait takes one number of milliseconds"},
        {"wait -5", 1, "\"-5\" is not a whole number of milliseconds from 0 to 86400000"},
        {"wait 1.5", 1, "\"1.5\" is not a whole number of milliseconds from 0 to 86400000"},
        {"wait 99999999999", 1, "\"99999999999\" is not a whole number of milliseconds from 0 to 86400000"},
        {"tap 10", 1, "tap takes a screen point: X Y"},
        {"tap 10 nan", 1, "\"nan\" is not a pixel coordinate from 0 to 100000"},
        {"tap -1 5", 1, "\"-1\" is not a pixel coordinate from 0 to 100000"},
        {"tap 1e9 5", 1, "\"1e9\" is not a pixel coordinate from 0 to 100000"},
        {"cell 3", 1, "cell takes a row and a column"},
        {"cell 3 x", 1, "\"x\" is not a row or column number from 0 to 10000"},
        {"\n\nbutton   ", 3, "button takes the label of the button"},
        {std::string("wait 1\nwait\0 2", 14), 2, "contains a NUL character"},
        {"WAIT 5", 1, "unknown action \"WAIT\" (wait, tap, cell or button)"},
    };
    // The actions read before the fault come back along with the error: here "wait 10" is kept and
    // "jump 3" is not.
    EXPECT_EQ(ParseScript(rows[0].script).actions.size(), 1u) << "the lines before it are kept";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        const auto parsed = ParseScript(row.script);
        // This must be an ASSERT, as the lines below read through the error.
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.error->line, row.line);
        EXPECT_EQ(parsed.error->message, row.message);
        EXPECT_EQ(parsed.error->Text(), "line " + std::to_string(row.line) + ": " + row.message);
    }
}

// Adds to the game's screens a loop that plays a script frame by frame.
class ScriptOnScreens : public testing_support::ScreensGame<testing_support::HeadlessFixture> {
  protected:
    // Lets the player act ahead of each frame until its script is finished, and returns the number
    // of frames run. The limit ends the loop for a script that does not finish, and the result is
    // then maxFrames itself.
    int Run(content::script::ScriptPlayer& player, int maxFrames = 1000) {
        int frames = 0;
        while (!player.Finished() && frames < maxFrames) {
            player.BeforeFrame(1.0f / 60.0f);
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ScriptOnScreens, ButtonsByLabelAndWaitsInGameTime) {
    Start();
    int starts = 0;
    // The handler counts into a local variable by reference, so that variable has to outlive the
    // run of the script.
    Locator().EventManager()->Subscribe<Events::OnGameStart>([&] { ++starts; });
    UI().Show(UITypes::IntroPanel);
    // The menu appears after 3000 ms; the script taps its button then.
    auto parsed = ParseScript("wait 3000\nbutton Start Level 1\nwait 500");
    ASSERT_FALSE(parsed.error);
    content::script::ScriptPlayer player(parsed.actions);
    const int frames = Run(player);
    EXPECT_FALSE(player.error());
    EXPECT_EQ(starts, 1);
    // At 60 frames a second the 3000 ms wait takes 180 frames and the 500 ms wait takes 30. The
    // button action takes the 2 between them, 212 in all.
    EXPECT_EQ(frames, 180 + 2 + 30);

    // A label nobody shows stops the script naming its line; so does a cell with no board.
    for (const char* script : {"wait 10\nbutton Start Level 9", "tap 5 5\ncell 3 4"}) {
        SCOPED_TRACE(script);
        content::script::ScriptPlayer failing(ParseScript(script).actions);
        Run(failing);
        // A player that stopped on an error also counts as finished, or Run would go on to its
        // frame limit; the error is what tells the two endings apart.
        ASSERT_TRUE(failing.error());
        EXPECT_EQ(failing.error()->line, 2);
    }
}

// A button half below the screen's bottom edge is pressed on its visible half; one wholly
// below it is not pressed, and the script stops naming it.
TEST_F(ScriptOnScreens, ButtonsArePressedOnlyWhereTheyShow) {
    Start();
    auto* canvas = engine::GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(100);
    int halfClicks = 0, hiddenClicks = 0;
    // The click handler captures the caller's counter through the reference parameter, so it stays
    // valid after this lambda has returned. The counters must live as long as the buttons can be
    // clicked.
    auto button = [&](const char* label, float y, int& clicks) {
        engine::GameObject* go = engine::GameObject::CreateUI(label, &canvas->transform());
        // Both anchors sit at the middle of the bottom edge, so y below is the distance from that
        // edge.
        go->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
        // A height of 100 reaches 50 px either side of the centre: the button at y 0 spans -50 to
        // 50, and the one at y -60 spans -110 to -10.
        go->rectTransform()->SetSizeDelta({200, 100});
        go->rectTransform()->SetAnchoredPosition({0, y});
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>()->onClick.Add([&clicks] { ++clicks; });
        engine::GameObject::CreateUI("Label", &go->transform())->AddComponent<engine::Text>()->SetText(label);
    };
    button("Half", 0, halfClicks);       // centre on the bottom edge
    button("Hidden", -60, hiddenClicks); // top edge 10 px below it
    Step();
    content::script::ScriptPlayer player(ParseScript("button Half\nwait 100\nbutton Hidden").actions);
    Run(player);
    EXPECT_EQ(halfClicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
    ASSERT_TRUE(player.error());
    EXPECT_EQ(player.error()->line, 3);
    EXPECT_EQ(player.error()->message, "no button labelled \"Hidden\" can be pressed on screen");
}

} // namespace
