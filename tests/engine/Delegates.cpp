/*
 * Checks what makes two delegates equal and when changes to an event's handler list take effect,
 * with handlers writing to a trace vector that shows who ran, in which order and with which
 * argument.
 */
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
struct Listener {
    std::vector<int>* trace;
    int id;
    // Id 1 receiving 5 records 105, which keeps it apart from the bare 5 that the lambda handler
    // records.
    void On(int v) { trace->push_back(id * 100 + v); }
    void Other(int) {}
};
} // namespace

TEST(Delegates, BoundToSameObjectAndMemberCompareEqual) {
    std::vector<int> trace;
    Listener a{&trace, 1}, b{&trace, 2};
    using D = Delegate<void(int)>;
    EXPECT_EQ(D::Bind<&Listener::On>(&a), D::Bind<&Listener::On>(&a));
    EXPECT_FALSE(D::Bind<&Listener::On>(&a) == D::Bind<&Listener::On>(&b));
    EXPECT_FALSE(D::Bind<&Listener::On>(&a) == D::Bind<&Listener::Other>(&a));
}

TEST(Delegates, LambdaEqualsOnlyItselfAndItsCopies) {
    auto f = [](int) {};
    Delegate<void(int)> d1 = f;
    // Converting the same f a second time gives a delegate unequal to d1; copying the delegate
    // itself keeps equality.
    Delegate<void(int)> d2 = f;
    Delegate<void(int)> copy = d1;
    EXPECT_EQ(d1, copy);
    EXPECT_FALSE(d1 == d2);
    EXPECT_TRUE(Delegate<void(int)>() == nullptr);
}

TEST(Events, RemoveByEqualityAndEmptyDelegatesAreSkipped) {
    std::vector<int> trace;
    Listener a{&trace, 1};
    Event<int> e;
    e.Add(Delegate<void(int)>::Bind<&Listener::On>(&a));
    e.Add({});
    e.Add([&](int v) { trace.push_back(v); });
    e.Raise(5);
    EXPECT_TRUE(e.Remove(Delegate<void(int)>::Bind<&Listener::On>(&a)));
    EXPECT_FALSE(e.Remove(Delegate<void(int)>::Bind<&Listener::On>(&a)));
    e.Raise(6);
    EXPECT_EQ(trace, (std::vector<int>{105, 5, 6}));
}

TEST(Events, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    std::vector<int> trace;
    Event<int> e;
    Delegate<void(int)> second = [&](int v) { trace.push_back(20 + v); };
    Delegate<void(int)> first = [&](int v) {
        trace.push_back(10 + v);
        e.Remove(second);
        e.Add([&](int w) { trace.push_back(30 + w); });
    };
    e.Add(first);
    e.Add(second);
    e.Raise(1);
    // The removed handler still runs in this raise (20 + 1), while the one just added does not, so
    // there is no 31.
    EXPECT_EQ(trace, (std::vector<int>{11, 21}));
    trace.clear();
    // Left in place, first would record 12 and add yet another handler during the next raise.
    e.Remove(first);
    e.Raise(2);
    EXPECT_EQ(trace, (std::vector<int>{32}));
}
