// A game killed at random instants while it buys in game currency: the stored document always
// holds either nothing of a purchase or all of it (payment, contents and record), so the
// stored balances always agree with the stored history.
#include "StoreFixture.h"
#include "game/framework/utilities/JsonHelper.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr float StartCoins = 100000;
constexpr float Price = 25;
constexpr float GemsGiven = 3;
constexpr float CoinsGiven = 1;

class PurchaseKills : public testing_support::StoreFixture {
  protected:
    void SetUp() override {
        WriteAsset("ProductCollection",
                   {{"ProductCollections",
                     {{{"productStoreType", "Currency"},
                       {"ListOfProductBlocks",
                        {{{"id", "swap"},
                          {"priceType", "InGame"},
                          {"priceBlock", {{"Amount", Price}, {"Currency", "Coin"}}},
                          {"listOfProductBlocks",
                           {{{"type", "Currency"}, {"subType", "Gem"}, {"amount", GemsGiven}},
                            {{"type", "Currency"}, {"subType", "Coin"}, {"amount", CoinsGiven}}}}}}}}}}});
        ASSERT_TRUE(StartUp());
        Exchange().DoExchange("Coin", StartCoins);
        // The history entry a first check makes is stored before the children start.
        Products().CanPurchase("swap");
    }

    // The document in the stored preferences file, read from disk as the next run would.
    std::optional<nlohmann::json> StoredDocument() const {
        std::ifstream in(dir / "prefs" / "prefs.json");
        if (!in) {
            return std::nullopt;
        }
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json prefs = nlohmann::json::parse(text.str(), nullptr, false);
        if (!prefs.is_object() || !prefs.contains("PlayerPrefsData.key")) {
            return std::nullopt;
        }
        return nlohmann::json::parse(prefs["PlayerPrefsData.key"].get<std::string>(), nullptr, false);
    }
};

float Balance(const nlohmann::json& document, const std::string& key) {
    const auto& balances = document.at("ExchangeData");
    return balances.contains(key) ? JsonHelper::FromJson<float>(balances[key].at("value").get<std::string>())
                                  : 0.0f;
}

std::int64_t Purchases(const nlohmann::json& document) {
    for (const auto& entry : document.at("StoreTransactionHistory")) {
        if (entry.contains("swap")) {
            return static_cast<std::int64_t>(entry["swap"].size());
        }
    }
    return 0;
}

TEST_F(PurchaseKills, KilledAtAnyInstantAPurchaseIsStoredWholeOrNotAtAll) {
    constexpr int Kills = 500;
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> pauseMicros(0, 3000);

    for (int round = 0; round < Kills; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child buys until it is killed, telling the parent of each purchase done.
            ::close(fds[0]);
            for (std::int64_t done = 1;; ++done) {
                Products().Purchase("swap", nullptr, nullptr);
                if (::write(fds[1], &done, sizeof done) != static_cast<ssize_t>(sizeof done)) {
                    ::_exit(4);
                }
            }
        }
        ::close(fds[1]);
        std::int64_t done = 0;
        auto readReport = [&] {
            std::int64_t n = 0;
            if (::read(fds[0], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
                return false;
            }
            done = n;
            return true;
        };
        // Most rounds wait for a first purchase, so that the kills land among purchases
        // however fast the machine is; the others may land before or in the first.
        if (round % 5 != 0) {
            ASSERT_TRUE(readReport());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        while (readReport()) {
        }
        ::close(fds[0]);

        SCOPED_TRACE("round " + std::to_string(round) + ", purchases done " + std::to_string(done));
        std::optional<nlohmann::json> document = StoredDocument();
        ASSERT_TRUE(document && document->is_object()) << "no whole document stored";
        const std::int64_t stored = Purchases(*document);
        const auto n = static_cast<float>(stored);
        ASSERT_EQ(Balance(*document, "Coin"), StartCoins - n * (Price - CoinsGiven))
            << stored << " purchases";
        ASSERT_EQ(Balance(*document, "Gem"), n * GemsGiven) << stored << " purchases";
        if (done > 0) {
            // Each child starts from the same document, so what it stored counts from there:
            // every purchase it finished, and perhaps the one it was in.
            ASSERT_GE(stored, done);
            ASSERT_LE(stored, done + 1);
        }
    }
}

} // namespace
