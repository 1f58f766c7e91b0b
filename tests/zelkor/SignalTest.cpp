/*
 * Tests plain signals, signals with priorities and a target, and events that bubble through nested
 * entities. Most listeners are Ears that write a letter to one shared string, which therefore
 * shows who was called and in what order. takeHeard() empties that string between dispatches;
 * tests that compare `heard` itself check everything since their start.
 */
#include "support/FrameworkTest.h"
#include "zelkor/ZelActor.h"
#include "zelkor/signals/ZelDeluxeSignal.h"

namespace {

// A listener known by its object and method. hearOne() differs in its count of arguments, for the
// test of refused listeners.
struct Ear {
    std::string& heard;
    char name;
    void hear() { heard += name; }
    void hearOne(int) { hear(); }
};

// An event that has been dispatched once travels as a clone the next time, so clone() copies the
// whole Shout, with its name and its bubbling.
struct Shout : IEvent {
    Shout() {
        name = "shout";
        bubbles = true;
    }
    std::shared_ptr<IEvent> clone() const override { return std::make_shared<Shout>(*this); }
};

struct Signals : testing::Test {
    std::string takeHeard() { return std::exchange(heard, ""); }

    std::string heard;
    Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'}, d{heard, 'd'};
};

TEST_F(Signals, CallTheNewestFirstAndKnowAListenerByReceiverAndMethod) {
    ZelSignal signal;
    // The binding is kept in order to show that adding the same receiver and method again gives it
    // back and makes no second listener.
    const auto first = signal.add(&a, &Ear::hear);
    signal.add(&b, &Ear::hear);
    signal.addInstant(&c, &Ear::hear);
    EXPECT_EQ(signal.add(&a, &Ear::hear), first);

    signal.dispatch();
    signal.dispatch();
    // The first dispatch calls c, b, a and the second b, a, because c was added for one call.
    EXPECT_EQ(takeHeard(), "cbaba");

    // A disabled listener is silent but still counted, which is why one remains at the end.
    first->enabled = false;
    EXPECT_NE(signal.remove(&b, &Ear::hear), nullptr);
    EXPECT_EQ(signal.remove(&b, &Ear::hear), nullptr);
    signal.dispatch();
    EXPECT_EQ(takeHeard(), "");
    EXPECT_EQ(signal.numListeners(), 1);
}

TEST_F(Signals, ADispatchWalksTheListenersThatItBeganWith) {
    ZelSignal signal;
    signal.add(&a, &Ear::hear);
    // Being newest, this runs before a. It removes a and adds b, yet the dispatch under way still
    // calls a and leaves b for the next one.
    signal.addInstant([&] {
        signal.remove(&a, &Ear::hear);
        signal.add(&b, &Ear::hear);
    });
    signal.dispatch();
    EXPECT_EQ(takeHeard(), "a");
    signal.dispatch();
    EXPECT_EQ(takeHeard(), "b");
}

TEST_F(Signals, OneThatIsDestroyedOrFreedByAListenerCallsNoMore) {
    for (const bool isFreed : {false, true}) {
        auto signal = std::make_unique<ZelSignal>();
        const auto binding = signal->addInstant(&a, &Ear::hear);
        // Added last and so called first: it ends the signal, by destroy() in the first round and
        // by freeing it in the second, before a has its turn. The dispatch must not touch the
        // freed signal afterwards.
        signal->add([&] { isFreed ? signal.reset() : signal->destroy(); });
        signal->dispatch();
        EXPECT_EQ(heard, "");
        // The test still holds the binding, which outlives its signal. Removing it again does no
        // harm, but a new listener is refused.
        binding->remove();
        EXPECT_THAT([&] { binding->setListener([] {}); },
                    FailsWith("Internal signal reference has not been set yet."));
    }
}

TEST_F(Signals, CarryEmptyDerivedAndSurplusValues) {
    ZelSignal signal{typeOf<ZelEntity>(), typeOf<double>()};
    // Takes one value more than the signal declares. The second dispatch leaves it out and it
    // arrives as an empty string, while the null entity is passed on as null.
    signal.add([&](ZelEntity* entity, double number, const std::string& surplus) {
        heard += ZelValue(entity).toString() + " " + ZelValue(number).toString() + " " + surplus + ";";
    });
    ZelActor actor;
    signal.dispatch(&actor, 2, "more");
    signal.dispatch(nullptr, 0.5);
    EXPECT_EQ(heard, "[object ZelActor] 2 more;null 0.5 ;");
}

TEST_F(Signals, RefuseMisuseWithTheirMessages) {
    ZelSignal signal{typeOf<int>(), typeOf<ZelActor>()};
    // Kept in a variable so that the addInstant() below offers the same listener again and not a
    // new one.
    const ZelListener both = [&](int, ZelActor&) { heard += "called"; };
    const auto binding = signal.add(both);
    ZelEntity entity;

    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { signal.dispatch(1); }, "Incorrect number of arguments. Expected at least 2 but received 1."},
        {[&] { signal.dispatch(1, entity); },
         "Value object <[object ZelEntity]> is not an instance of <[class ZelActor]>."},
        {[&] { signal.addInstant(both); },
         "You cannot addOnce() then add() the same listener without removing the relationship first."},
        {[&] { signal.add(nullptr); }, "Given listener is null."},
        {[&] { binding->setListener(nullptr); },
         "Given listener is null. Did you want to set enabled to false instead?"},
        {[&] { signal.add(&a, &Ear::hearOne); },
         "Listener has 1 argument but it needs to be 2 to math the signals value classes."},
        {[&] { signal.add(&a, &Ear::hear); },
         "Listener has 0 arguments but it needs to be 2 to math the signals value classes."},
        {[] {
             ZelSignal({"x", typeOf<int>(), 7});
         },
         "Invalid valueClasses argument: item at index 2 should be a Class but was: <7>.int"},
        {[&] { ZelSignalBindingList(binding, nullptr); }, "Tail must not be null."},
        {[] { ZelSignalBindingList(nullptr, nullptr); },
         "Parameters head and tail are null. Use the NIL element instead."},
    };
    for (const auto& [misuse, message] : cases) EXPECT_THAT(misuse, FailsWith(message));
    EXPECT_EQ(heard, "");
    // The refused calls have left the signal as it was, with its one listener.
    EXPECT_EQ(signal.numListeners(), 1);

    // Without strict checks the listener with no arguments, refused above, is accepted.
    signal.strict = false;
    EXPECT_NO_THROW(signal.add(&a, &Ear::hear));
}

TEST_F(Signals, DeluxeOnesGoByPriorityThenAgeAndForgetWithTheirTarget) {
    ZelEntity target;
    ZelDeluxeSignal signal(&target);
    signal.add(&a, &Ear::hear);
    signal.add(&b, &Ear::hear);
    signal.addWithPriority({&c, &Ear::hear}, 5);
    signal.addInstantWithPriority({&d, &Ear::hear}, 3);
    signal.dispatch();
    // Setting the same target again keeps the listeners, whereas the null below drops them.
    signal.setTarget(&target);
    signal.dispatch();
    signal.setTarget(nullptr);
    signal.dispatch();
    // The first dispatch goes by priority: c with 5, d with 3, then a and b in the order they were
    // added. The second lacks d, which was added for one call, and the third is silent.
    EXPECT_EQ(heard, "cdabcab");
}

TEST_F(Signals, EventsBubbleThroughTheAncestorsUntilOneStopsThem) {
    ZelEntity root;
    const auto middle = root.spawn<ZelEntity>();
    const auto leaf = middle->spawn<ZelEntity>();
    root.addEventListener("shout", {&a, &Ear::hear});
    // A repeated listener is heard once, so root adds a single 'a' below.
    root.addEventListener("shout", {&a, &Ear::hear});
    root.addEventListener("whisper", {&d, &Ear::hear});
    middle->addEventListener("shout", {&b, &Ear::hear});
    leaf->addEventListener("shout", {&c, &Ear::hear});

    Shout shout;
    leaf->dispatchEvent(shout);
    // The bubbling event goes to the ancestors, nearest first. The leaf's own listener c is not
    // called.
    EXPECT_EQ(takeHeard(), "ba");

    middle->dispatchEvent(shout);
    EXPECT_EQ(takeHeard(), "a");
    EXPECT_EQ(shout.target, leaf.get()) << "the second time a clone travels";

    middle->removeEventListener("shout", {&b, &Ear::hear});
    // Clears the flag while the event is at the middle, so it never gets to the root.
    middle->addEventListener("shout", [](IEvent& event) { event.bubbles = false; });
    leaf->dispatchEvent(shout);
    EXPECT_EQ(takeHeard(), "");
    EXPECT_THAT([&] { root.addEventListener("shout", nullptr); },
                FailsWith("ZelEntity: EventName and FunctionHandler must not be null."));
}

}  // namespace
