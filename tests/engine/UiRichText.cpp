/*
 * Checks how tagged text is split into runs and how sprite sheets are looked up by name.
 * RichText::Parse turns a string into text and sprite runs, and PlainText joins the text of such
 * runs again. T and S build the expected runs, which are compared whole with the parsed ones.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Without a colour the run carries none of its own, which differs from being explicitly white or
// black.
TextRun T(std::string text, std::optional<Color> color = std::nullopt) {
    TextRun r;
    r.text = std::move(text);
    r.color = color;
    return r;
}

TextRun S(std::string sheet, std::string name) {
    TextRun r;
    r.kind = TextRun::Kind::Sprite;
    r.sheet = std::move(sheet);
    r.sprite = std::move(name);
    return r;
}

// Must equal the parser's named colours exactly, since runs are compared without a tolerance.
constexpr Color kRed = Color::FromBytes(255, 0, 0);
constexpr Color kYellow = Color::FromBytes(255, 255, 0);

} // namespace

TEST(UiRichText, ParsesColourAndSpriteTagsIntoRuns) {
    struct Row {
        const char* source;
        std::vector<TextRun> expected;
    };
    // Tags that are unknown, malformed or unfinished stay in the text as written, while a closing
    // colour tag with nothing to close is dropped. A colour left open runs to the end, and closing
    // an inner one brings back the outer. Hex digits are read in pairs: 10 20 30 gives 16, 32, 48,
    // and a fourth pair, 40, gives alpha 64.
    const std::vector<Row> rows = {
        {"plain", {T("plain")}},
        {"", {}},
        {"<color=red>Hot</color> deal", {T("Hot", kRed), T(" deal")}},
        {"<color=\"yellow\">Y</color>", {T("Y", kYellow)}},
        {"<color=#102030>x</color>", {T("x", Color::FromBytes(16, 32, 48))}},
        {"<color=#10203040>x", {T("x", Color::FromBytes(16, 32, 48, 64))}},
        {"<color=red>a<color=yellow>b</color>c</color>d",
         {T("a", kRed), T("b", kYellow), T("c", kRed), T("d")}},
        {"<sprite=\"Currencies\" name=\"Coin\">250", {S("Currencies", "Coin"), T("250")}},
        {"Buy <sprite=\"Currencies\" name=\"Gem\"> <color=red>5</color>",
         {T("Buy "), S("Currencies", "Gem"), T(" "), T("5", kRed)}},
        {"a < b > c", {T("a < b > c")}},
        {"<b>bold</b>", {T("<b>bold</b>")}},
        {"<color=nocolour>x</color>", {T("<color=nocolour>x")}},
        {"<color=#12345>x", {T("<color=#12345>x")}},
        {"<sprite=\"Currencies\">x", {T("<sprite=\"Currencies\">x")}},
        {"</color>x", {T("x")}},
        {"x <color=red", {T("x <color=red")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(RichText::Parse(row.source), row.expected);
    }
}

TEST(UiRichText, PlainTextDropsTagsAndSprites) {
    // The parse yields a sprite, "2", "5" and "0"; the sprite adds nothing.
    EXPECT_EQ(RichText::PlainText(RichText::Parse("<sprite=\"S\" name=\"N\">2<color=red>5</color>0")), "250");
}

TEST(UiRichText, SpriteSheetsAreFoundByName) {
    SpriteSheet& sheet = SpriteSheet::GetOrCreate("TestSheet");
    // This reference is kept across the second Add on purpose: a replacement must change the
    // existing sprite, so that pointers already handed out stay good and show the new shape.
    const Sprite& coin = sheet.Add(Sprite("Coin", SpriteShape::Circle, kYellow));
    EXPECT_EQ(&SpriteSheet::GetOrCreate("TestSheet"), &sheet);
    ASSERT_EQ(SpriteSheet::Find("TestSheet"), &sheet);
    EXPECT_EQ(sheet.FindSprite("Coin"), &coin);
    EXPECT_EQ(sheet.FindSprite("Gem"), nullptr);
    sheet.Add(Sprite("Coin", SpriteShape::Rectangle));
    EXPECT_EQ(sheet.FindSprite("Coin"), &coin) << "replaced in place";
    EXPECT_EQ(coin.shape(), SpriteShape::Rectangle);
    // Sheets are found through static functions, so this one is removed to keep it from showing up
    // elsewhere.
    SpriteSheet::Remove("TestSheet");
    EXPECT_EQ(SpriteSheet::Find("TestSheet"), nullptr);
}
