// Input events as the window delivers them, read by the updates of the loop:
// a press is latched until one update has seen it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/Input.h"

namespace {

struct Event {
    bool down;
};
// A press is one event with down set. A tap is a press followed by a release.
constexpr Event kPress{true};
constexpr Event kRelease{false};

// One pass of the loop: the events of one poll, then `updates` updates.
struct Pass {
    std::vector<Event> events;
    // This may be zero. The poll's events then stay latched until a later pass runs an update, as
    // in the case "tap in a pass with no update".
    int updates;
};

struct Case {
    const char* name;
    std::vector<Pass> passes;
    // There is one entry per update across all passes, so its length is the sum of the passes'
    // updates. For example, passes of 0, 0, 1 and 1 updates give two entries.
    std::vector<bool> seen;  // what each update reads, in order
};

// A key or a mouse button, fed through the event calls and read the way the
// game reads it.
struct Source {
    const char* name;
    std::function<void(bool)> send;
    std::function<bool()> read;
};

class LatchedInput : public ::testing::Test {
protected:
    // The input state is global to the host, so it is cleared before and after each test. Without
    // this, a press latched here could leak into the next test.
    void SetUp() override { host::ResetInput(); }
    void TearDown() override { host::ResetInput(); }

    // Runs the passes as the loop does and returns what each update read.
    static std::vector<bool> Run(const Source& source, const std::vector<Pass>& passes) {
        std::vector<bool> seen;
        for (const Pass& pass : passes) {
            for (const Event& e : pass.events) source.send(e.down);
            for (int i = 0; i < pass.updates; ++i) {
                seen.push_back(source.read());
                // Marking the input seen after each read clears any latched press, so only the
                // first update after a tap reads it as down. A pass with zero updates never gets
                // here, and the latch carries over.
                host::InputSeen();
            }
        }
        return seen;
    }
};

// The table is built once, on first call, and shared by every source in the loop below.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"tap inside one poll is seen by exactly one update",
         {{{kPress, kRelease}, 1}, {{}, 1}, {{}, 1}},
         {true, false, false}},
        {"tap inside one poll, several catch-up updates in the pass",
         {{{kPress, kRelease}, 4}},
         {true, false, false, false}},
        {"press held over three updates is seen by three",
         {{{kPress}, 1}, {{}, 1}, {{}, 1}, {{kRelease}, 1}, {{}, 1}},
         {true, true, true, false, false}},
        {"press, release, press again inside one poll stays held",
         {{{kPress, kRelease, kPress}, 1}, {{}, 1}, {{kRelease}, 1}},
         {true, true, false}},
        {"tap in a pass with no update waits for the next update",
         {{{kPress, kRelease}, 0}, {{}, 0}, {{}, 1}, {{}, 1}},
         {true, false}},
        {"two taps in one poll are one press",
         {{{kPress, kRelease, kPress, kRelease}, 1}, {{}, 1}},
         {true, false}},
        {"release after a seen press shows at once",
         {{{kPress}, 2}, {{kRelease}, 1}},
         {true, true, false}},
        {"release alone reads as up", {{{kRelease}, 1}}, {false}},
    };
    return cases;
}

TEST_F(LatchedInput, KeysAndMouseButtonsSeeEveryTapExactlyOnce) {
    // Each source pairs an event call with one read the game uses. Mouse button 0 is read both as
    // MouseDown(0) and as TouchDown(0), and button 1 as the key KEY_RMB. Each read must follow the
    // same latching rules.
    const Source sources[] = {
        {"Escape", [](bool down) { host::KeyEvent(KEY_ESCAPE, down); }, [] { return KeyDown(KEY_ESCAPE); }},
        {"left button", [](bool down) { host::MouseButtonEvent(0, down); }, [] { return MouseDown(0); }},
        {"left button as touch", [](bool down) { host::MouseButtonEvent(0, down); }, [] { return TouchDown(0); }},
        {"right button as key 2", [](bool down) { host::MouseButtonEvent(1, down); }, [] { return KeyDown(KEY_RMB); }},
        {"middle button", [](bool down) { host::MouseButtonEvent(2, down); }, [] { return MouseDown(2); }},
    };
    for (const Source& source : sources) {
        for (const Case& c : Cases()) {
            // The fixture resets only once per test, so each case is reset here. Otherwise a latch
            // from the previous case would change what the first update reads.
            host::ResetInput();
            EXPECT_EQ(Run(source, c.passes), c.seen) << source.name << ": " << c.name;
        }
    }
}

TEST_F(LatchedInput, EachKeyAndButtonLatchesOnItsOwn) {
    host::KeyEvent(KEY_UP, true);
    host::KeyEvent(KEY_UP, false);
    host::MouseButtonEvent(1, true);
    // KEY_UP was pressed and released with no update in between, yet it still reads down because
    // the press is latched.
    EXPECT_TRUE(KeyDown(KEY_UP));
    EXPECT_FALSE(KeyDown(KEY_DOWN));
    EXPECT_FALSE(MouseDown(0));
    EXPECT_TRUE(MouseDown(1));
    // Only button 1 went down, and the touch read follows button 0, so it stays up.
    EXPECT_FALSE(TouchDown(0));
    host::InputSeen();
    EXPECT_FALSE(KeyDown(KEY_UP));
    EXPECT_TRUE(MouseDown(1));  // still held
}

TEST_F(LatchedInput, OutOfRangeCodesAreIgnored) {
    // kKeyCount is one past the last valid code. KeyEvent and SetKey must both drop codes outside
    // 0 to kKeyCount - 1 rather than write anywhere.
    for (int code : {-1, kKeyCount, 100000}) {
        host::KeyEvent(code, true);
        host::SetKey(code, true);
        EXPECT_FALSE(KeyDown(code)) << code;
    }
    // Buttons 0 to 2 are valid, so -1 and 3 fall on either side of that range.
    for (int button : {-1, 3}) {
        host::MouseButtonEvent(button, true);
        EXPECT_FALSE(MouseDown(button)) << button;
    }
    // This checks that none of the out-of-range writes landed in a valid key.
    for (int key = 0; key < kKeyCount; ++key) EXPECT_FALSE(KeyDown(key)) << key;
}

TEST_F(LatchedInput, SettingTheLevelDirectlyOverridesALatchedPress) {
    host::KeyEvent(KEY_SPACE, true);
    host::KeyEvent(KEY_SPACE, false);
    // Setting the level clears the latched press as well, so the key reads up with no InputSeen
    // call.
    host::SetKey(KEY_SPACE, false);
    EXPECT_FALSE(KeyDown(KEY_SPACE));
    host::MouseButtonEvent(0, true);
    host::MouseButtonEvent(0, false);
    // A reset drops a latched press just as it drops a held button.
    host::ResetInput();
    EXPECT_FALSE(MouseDown(0));
}

}  // namespace
