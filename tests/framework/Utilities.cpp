/*
 * Tests the helpers for enum flags, enum subcategories, typed constants and GUIDs. The enum and
 * constant helpers are driven by specialisations of EnumTraits and TypeConstants, so small types
 * are defined here and described in such tables first. The expected results depend on those
 * tables: member order, the Flags setting and the subcategory marks are all test input. MessageOf
 * turns an exception into its text so that whole messages can be compared.
 */
#include "game/framework/utilities/CategoryExtensions.h"
#include "game/framework/utilities/EnumExtensions.h"
#include "game/framework/utilities/GUIDHelper.h"
#include "game/framework/utilities/TypeUtilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {
// Each named value other than None is a single bit, so members combine without overlap: Read | Run
// is 1 | 4 = 5.
enum class Access { None = 0, Read = 1, Write = 2, Run = 4 };
enum class Shade { Light, Dark };
// NoAds is 3 here and in BlockSubType, but None is 4 here and 0 there, so the two enumerations
// cannot be matched by number alone.
enum class BlockType { Currency = 0, Item = 1, Skin = 2, NoAds = 3, None = 4 };
enum class BlockSubType { None = 0, Gem = 1, Coin = 2, NoAds = 3 };
// Deliberately has no None member, which the fallback of GetSubcategories needs.
enum class Orphan { Lone = 0 };

// A scoped enum has no built-in |, so the flag tests need this one.
Access operator|(Access a, Access b) {
    return static_cast<Access>(static_cast<int>(a) | static_cast<int>(b));
}
} // namespace

// Stands outside the unnamed namespace because a specialisation must be declared in a scope that
// encloses its template, and before the first use that would instantiate it.
template <> struct EnumTraits<Access> {
    static constexpr std::string_view Name = "Tests.Access";
    static constexpr bool Flags = true;
    // Declared out of numeric order on purpose: flags come back sorted by value.
    static std::vector<EnumMember<Access>> Members() {
        return {
            {Access::Run, "Run"}, {Access::None, "None"}, {Access::Read, "Read"}, {Access::Write, "Write"}};
    }
};

template <> struct EnumTraits<Shade> {
    static constexpr std::string_view Name = "Tests.Shade";
    static constexpr bool Flags = false;
    static std::vector<EnumMember<Shade>> Members() {
        return {{Shade::Light, "Light"}, {Shade::Dark, "Dark"}};
    }
};

template <> struct EnumTraits<BlockType> {
    static constexpr std::string_view Name = "BlockType";
    static constexpr bool Flags = false;
    static std::vector<EnumMember<BlockType>> Members() {
        return {{BlockType::Currency, "Currency"},
                {BlockType::Item, "Item"},
                {BlockType::Skin, "Skin"},
                {BlockType::NoAds, "NoAds"},
                {BlockType::None, "None"}};
    }
};

template <> struct EnumTraits<BlockSubType> {
    static constexpr std::string_view Name = "BlockSubType";
    static constexpr bool Flags = false;
    // None carries no subcategory mark; the other three do, and only those three yield entries in
    // GetSubcategories.
    static std::vector<EnumMember<BlockSubType>> Members() {
        return {{BlockSubType::None, "None"},
                {BlockSubType::Gem, "Gem", SubcategoryOf(BlockType::Currency)},
                {BlockSubType::Coin, "Coin", SubcategoryOf(BlockType::Currency)},
                {BlockSubType::NoAds, "NoAds", SubcategoryOf(BlockType::NoAds)}};
    }
};

template <> struct EnumTraits<Orphan> {
    static constexpr std::string_view Name = "Orphan";
    static constexpr bool Flags = false;
    static std::vector<EnumMember<Orphan>> Members() {
        return {{Orphan::Lone, "Lone", SubcategoryOf(Shade::Dark)}};
    }
};

namespace {
// Catches T alone, so an exception of an unrelated type escapes and fails the test. When nothing
// is thrown, the placeholder text makes the comparison fail visibly.
template <typename T> std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const T& e) {
        return e.what();
    }
    return "<nothing thrown>";
}
} // namespace

TEST(EnumExtensionsTest, IsFlagSetTestsSharedBits) {
    EXPECT_TRUE(EnumExtensions::IsFlagSet(Access::Read | Access::Run, Access::Run));
    EXPECT_FALSE(EnumExtensions::IsFlagSet(Access::Read | Access::Run, Access::Write));
    // A flag without bits shares none: 1 & 0 is 0, so None never counts as set.
    EXPECT_FALSE(EnumExtensions::IsFlagSet(Access::Read, Access::None));
}

TEST(EnumExtensionsTest, ChecksNameTheTypeInTheirMessages) {
    EXPECT_NO_THROW(EnumExtensions::CheckIsEnum<Shade>(false));
    EXPECT_EQ(MessageOf<std::invalid_argument>([] { EnumExtensions::CheckIsEnum<int>(false); }),
              "Type int is not an enum");
    // The two values are equal, yet the call throws: the Flags setting of the enumeration decides
    // first.
    EXPECT_EQ(MessageOf<std::invalid_argument>([] { EnumExtensions::IsFlagSet(Shade::Dark, Shade::Dark); }),
              "Type 'Tests.Shade' doesn't have the 'Flags' attribute");
}

TEST(EnumExtensionsTest, GetFlagsYieldsSetMembersByValueAndChecksOnlyWhenStepped) {
    std::vector<Access> flags;
    // The value is 5, which holds bits 1 and 4. Read comes before Run although the table lists Run
    // first, and the zero member None is left out.
    for (Access a : EnumExtensions::GetFlags(Access::Run | Access::Read)) {
        flags.push_back(a);
    }
    EXPECT_EQ(flags, (std::vector<Access>{Access::Read, Access::Run}));

    // Creating the sequence throws nothing even for an enumeration without flags; the check waits
    // for begin().
    auto lazy = EnumExtensions::GetFlags(Shade::Dark);
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { lazy.begin(); }),
              "Type 'Tests.Shade' doesn't have the 'Flags' attribute");
    EXPECT_THROW(lazy.Reset(), NotSupportedException);
}

TEST(CategoryExtensionsTest, GetSubcategoriesGivesTheMemberOrNoneForEveryMarkedMember) {
    using S = BlockSubType;
    struct Row {
        BlockType category;
        std::vector<S> expected;
    };
    // Every row has one entry per marked member, in table order Gem, Coin, NoAds. A member of
    // another category becomes None instead of being dropped, so Currency gives Gem, Coin, None.
    const std::vector<Row> rows = {
        {BlockType::Currency, {S::Gem, S::Coin, S::None}},
        {BlockType::NoAds, {S::None, S::None, S::NoAds}},
        {BlockType::Skin, {S::None, S::None, S::None}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CategoryExtensions::GetSubcategories<S>(row.category), row.expected)
            << EnumValue(row.category).Name();
    }
    // Lone is marked with Dark while Light is asked for, so the result falls back to a member
    // named None. Orphan has none, and the lookup throws.
    EXPECT_EQ(
        MessageOf<std::invalid_argument>([] { CategoryExtensions::GetSubcategories<Orphan>(Shade::Light); }),
        "Requested value 'None' was not found.");
}

TEST(CategoryExtensionsTest, IsSubcategoryOfComparesEnumerationAndValue) {
    EXPECT_TRUE(CategoryExtensions::IsSubcategoryOf(BlockSubType::Gem, BlockType::Currency));
    EXPECT_FALSE(CategoryExtensions::IsSubcategoryOf(BlockSubType::NoAds, BlockType::Currency));
    // Same number, other enumeration.
    EXPECT_FALSE(CategoryExtensions::IsSubcategoryOf(BlockSubType::Gem, Shade::Light));
    // An unmarked member is an error here, not a plain false, whereas GetSubcategories passes over
    // it.
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [] { CategoryExtensions::IsSubcategoryOf(BlockSubType::None, BlockType::Currency); }),
              "Subcategory None has no category.");
}

namespace {
struct BaseKeys {
    static constexpr int Limit = 9;
};
struct Keys : BaseKeys {
    static constexpr const char* First = "First";
    static constexpr int Count = 3;
    static constexpr const char* Second = "Second";
};
} // namespace

template <> struct TypeConstants<BaseKeys> {
    static auto Values() { return std::make_tuple(BaseKeys::Limit); }
};
// Base links to the table of the parent type, whose values follow the type's own.
template <> struct TypeConstants<Keys> {
    static auto Values() { return std::make_tuple(Keys::First, Keys::Count, Keys::Second); }
    using Base = BaseKeys;
};

TEST(TypeUtilitiesTest, ListsConstantsOfExactlyTheAskedTypeWithInheritedOnesLast) {
    std::vector<const char*> texts = TypeUtilities::GetAllPublicConstantValues<const char*, Keys>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(texts[0], "First");
    EXPECT_STREQ(texts[1], "Second");
    // Keys gives 3 first, then BaseKeys adds 9.
    EXPECT_EQ((TypeUtilities::GetAllPublicConstantValues<int, Keys>()), (std::vector<int>{3, 9}));
    // Types must match exactly: the int constants are not converted to long.
    EXPECT_TRUE((TypeUtilities::GetAllPublicConstantValues<long, Keys>()).empty());
}

TEST(GUIDHelperTest, IdentifiersHaveTheStandardFormAndDiffer) {
    // A version 4 UUID in lower case: the third group starts with 4 and the fourth with 8, 9, a or
    // b. With its four hyphens it is 36 characters long.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::string a = GUIDHelper::GetGuid();
    std::string b = GUIDHelper::GetGuid();
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_NE(a, b);

    std::string unique = GUIDHelper::GetUniqueGUID();
    // The identifier fills indexes 0 to 35, a hyphen sits at 36 and the time starts at 37, so more
    // than 37 characters are needed for at least one digit. Asserting this first also keeps the
    // indexing below in range.
    ASSERT_GT(unique.size(), 37u);
    EXPECT_TRUE(std::regex_match(unique.substr(0, 36), form)) << unique;
    EXPECT_EQ(unique[36], '-');
    // Milliseconds since 1970 in local time: well past 2020 whatever the time zone.
    EXPECT_GT(std::strtod(unique.c_str() + 37, nullptr), 1.5e12) << unique;
}
