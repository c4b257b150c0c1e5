// Reading a map container and the rules of the shipped level list.
#include "tools/levelcheck/Level.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace levelcheck;

// Builds one level record as JSON text. orders and piles are pasted in as they are, so several
// entries must already be joined by commas, and an empty string gives an empty array.
std::string Map(int level, const std::string& orders, const std::string& piles, int row = 5, int col = 7) {
    return R"({"row":)" + std::to_string(row) + R"(,"col":)" + std::to_string(col) +
           R"(,"isActive":true,"level":)" + std::to_string(level) + R"(,"orders":[)" + orders +
           R"(],"characterColorCoordinates":[)" + piles + "]}";
}

// One pile with a single stack. The colour is the number stored in the file: in these tests 10
// reads back as Red and 20 as Blue.
std::string Pile(int r, int c, int count, int color) {
    return R"({"slotType":10,"coordinates":[)" + std::to_string(r) + "," + std::to_string(c) +
           R"(],"banknoteStackDataList":[{"bankNoteType":10,"count":)" + std::to_string(count) +
           R"(,"stackColor":)" + std::to_string(color) + "}]}";
}

const std::string kRedOrder = R"({"Color":10,"OrderCount":3})";

// Level 1 with the tutorial piles and thirty red; the other levels differ by their last pile.
std::vector<Level> SoundList() {
    std::string text = R"({"levelList":[)";
    for (int level = 1; level <= kMinShippedLevels; ++level) {
        // JSON allows no trailing comma, so the separator goes before each level except the first.
        text += level > 1 ? "," : "";
        // The last pile keeps any two levels from being the same. Its count runs from 1 to 10 and
        // its colour changes after level 10: level 10 gets 10 of colour 20, level 11 gets 1 of
        // colour 30. With more than twenty levels the pairs would repeat, as level 21 would equal
        // level 11.
        text += Map(level, kRedOrder,
                    Pile(3, 4, 10, 10) + "," + Pile(4, 5, 10, 10) + "," + Pile(3, 6, 10, 10) + "," +
                        Pile(0, 0, (level - 1) % 10 + 1, level <= 10 ? 20 : 30));
    }
    return ParseLevels(text + "]}", "sound.json");
}

TEST(LevelFile, ReadsTheRecordsOfAMap) {
    std::vector<Level> levels = SoundList();
    ASSERT_EQ(levels.size(), static_cast<size_t>(kMinShippedLevels));
    const Level& first = levels[0];
    EXPECT_EQ(first.row, 5);
    EXPECT_EQ(first.col, 7);
    EXPECT_TRUE(first.isActive);
    ASSERT_EQ(first.orders.size(), 1u);
    EXPECT_EQ(first.orders[0].Color, StackColor::Red);
    // PileAt gives an index into piles, in file order: cell (4, 5) belongs to the second pile, so
    // 1.
    EXPECT_EQ(first.PileAt(4, 5), 1);
    EXPECT_EQ(first.piles[3].stacks[0].stackColor, StackColor::Blue);
    // The unbroken list must report nothing, or the cases of EachBrokenRuleIsReported would prove
    // little about their own edits.
    EXPECT_TRUE(ValidateShippedLevels(levels).empty());
}

TEST(LevelFile, MalformedFilesNameTheFileAndTheFault) {
    // In turn: text that is cut off, a missing levelList, a level without most of its fields, and
    // a full record whose only odd value is the fractional row 1.5.
    const char* cases[] = {"{", R"({"levels":[]})", R"({"levelList":[{"row":5}]})",
                           R"({"levelList":[)"
                           R"({"row":5,"col":7,"isActive":true,"level":1,"orders":[],)"
                           R"("characterColorCoordinates":[{"slotType":10,"coordinates":[1.5,2],)"
                           R"("banknoteStackDataList":[]}]}]})"};
    for (const char* text : cases) {
        try {
            // Only a std::runtime_error is caught below; another exception type would leave the
            // loop and fail the test.
            ParseLevels(text, "broken.json");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(LoadLevels("/nonexistent/levels.json"), std::runtime_error);
}

TEST(LevelFile, EachBrokenRuleIsReported) {
    // The edits are plain function pointers, so the lambdas in the table must not capture
    // anything.
    struct Case {
        const char* rule;
        void (*breakIt)(std::vector<Level>&);
        const char* message;
    };
    // Indexes count from 0, so l[3] is level 4 and piles[3] is the varying last pile. Each edit
    // just crosses its limit: column 7 on a board 7 wide, 29 red notes where 30 are needed, 19
    // maps instead of 20. Setting the last count of level 9 to 8 makes it equal to level 8.
    const Case cases[] = {
        {"pile outside the board", [](std::vector<Level>& l) { l[3].piles[3].col = 7; }, "outside the board"},
        {"two piles in a column", [](std::vector<Level>& l) { l[7].piles[3].col = 5; },
         "two piles in column 5"},
        {"order count", [](std::vector<Level>& l) { l[2].orders[0].OrderCount = 2; }, "OrderCount 2"},
        {"too little money", [](std::vector<Level>& l) { l[4].piles[2].stacks[0].count = 9; }, "needing 30"},
        {"not active", [](std::vector<Level>& l) { l[5].isActive = false; }, "not active"},
        {"out of order", [](std::vector<Level>& l) { l[6].level = 9; }, "listed at position 7"},
        {"same level twice", [](std::vector<Level>& l) { l[8].piles[3].stacks[0].count = 8; }, "the same as"},
        {"tutorial cell", [](std::vector<Level>& l) { l[0].piles[1].row = 2; }, "tutorial cell (4, 5)"},
        {"stack size", [](std::vector<Level>& l) { l[9].piles[3].stacks[0].count = 11; }, "a stack of 11"},
        {"slot type", [](std::vector<Level>& l) { l[9].piles[3].slotType = SlotType::Ice; }, "slot type 50"},
        {"too few maps", [](std::vector<Level>& l) { l.pop_back(); }, "fewer than 20"},
        {"board too tall", [](std::vector<Level>& l) { l[10].row = 7; }, "board of 7 x 7"},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, so that one edit cannot cause the error expected from the
        // next.
        std::vector<Level> levels = SoundList();
        c.breakIt(levels);
        std::vector<std::string> errors = ValidateShippedLevels(levels);
        bool found = false;
        // One edit may break several rules, so the message may stand anywhere among the errors.
        for (const std::string& e : errors) {
            found = found || e.find(c.message) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.rule << ": " << (errors.empty() ? "no error" : errors[0]);
    }
}

} // namespace
