/*
 * Checks who is called when an event's handlers repeat, are removed or lose their owner. The
 * listeners append to one shared string, so a single comparison shows both the calls and their
 * order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/Event.h"

namespace engine {
namespace {

struct Listener : Tracked {
    explicit Listener(std::string& shared) : heard(shared) {}
    void Hear(char letter) { heard += letter; }
    void Nod() { heard += '.'; }

    std::string& heard;
};

TEST(EventTest, AllowsDuplicatesAndRemovesOneAtATime) {
    std::string heard;
    Listener listener(heard);
    Event<char> event;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Nod);
    event.Add(&listener, &Listener::Hear);
    event('a');
    // Of two equal handlers the one added last goes: the second call gives "b." and not ".b".
    event.Remove(&listener, &Listener::Hear);
    event('b');
    EXPECT_EQ(heard, "a.ab.");
}

TEST(EventTest, CallsASnapshotButSkipsOwnersThatAreGone) {
    std::string heard;
    Listener removed(heard);
    std::optional<Listener> destroyed(heard);
    Event<char> event;
    event.Add([&](char) {
        // The removed listener still hears 'a', since the list of calls was fixed before this ran.
        // The destroyed one is skipped even so.
        event.RemoveAll(&removed);
        destroyed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(&*destroyed, &Listener::Nod);
    event('a');
    event('b');
    EXPECT_EQ(heard, "a");
}

}  // namespace
}  // namespace engine
