// The language types every module stands on: String, List, Array, numbers.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/Array.h"
#include "host/FatalSignals.h"
#include "host/List.h"
#include "host/Runtime.h"
#include "host/String.h"
#include "support.h"

namespace {

// Negative indices count from the end and out-of-range ones are clamped. On "abcd", -1 becomes 3,
// so (-1, 4) gives "d". -9 clamps to 0, and 99 clamps to 4. When from is past to, the result is
// empty. A lone start index, as in Slice(-2), runs to the end.
TEST(String, SliceCountsNegativeIndicesFromTheEndAndClamps) {
    const String s("abcd");
    struct Case {
        int from, to;
        const char* want;
    } cases[] = {
        {1, 3, "bc"}, {-1, 4, "d"}, {-9, 2, "ab"}, {2, 99, "cd"}, {3, 1, ""}, {0, -1, "abc"}, {5, 6, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(s.Slice(c.from, c.to), String(c.want)) << c.from << "," << c.to;
    EXPECT_EQ(s.Slice(-2), String("cd"));
}

TEST(String, FindReturnsMinusOneWhenAbsent) {
    const String s("a/b/c");
    EXPECT_EQ(s.Find("/"), 1);
    // The second argument is the index to start searching from. Starting at 2 skips the slash at 1
    // and finds the one at 3.
    EXPECT_EQ(s.Find("/", 2), 3);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.FindLast("/"), 3);
}

// Leading spaces are skipped and one sign is taken only if a digit follows it at once, so "- 3"
// gives 0. Reading stops at the first non-digit, and text with no digits gives 0.
TEST(String, ToIntReadsALeadingDecimalNumber) {
    struct Case {
        const char* text;
        int want;
    } cases[] = {
        {"42", 42}, {"  -17x", -17}, {"+8", 8}, {"12.7", 12}, {"abc", 0}, {"", 0}, {"12abc", 12}, {"- 3", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(String(c.text).ToInt(), c.want) << c.text;
}

TEST(String, ToIntReadsOnlyTheFirst63Units) {
    String digits;
    for (int i = 0; i < 62; ++i) digits += "0";
    // Sixty-two zeros and a 7 make 63 units, all of which are read, giving 7. With "07" the string
    // has 64 units, so the 7 falls past the limit and only zeros are read.
    EXPECT_EQ((digits + "7").ToInt(), 7);
    EXPECT_EQ((digits + "07").ToInt(), 0);
}

TEST(String, ToIntNarrowsUnitsTo8Bits) {
    // 0x0135 narrows to 0x35, the digit 5.
    EXPECT_EQ(String(std::u16string{u'1', char16_t(0x0135)}).ToInt(), 15);
}

// An "e" with no digits after it ends the number at 3. The word "inf" is not read as infinity and
// gives 0.
TEST(String, ToFloatReadsFractionAndExponent) {
    struct Case {
        const char* text;
        float want;
    } cases[] = {
        {"1.5", 1.5f}, {" -2.25e2", -225.0f}, {"3e", 3.0f}, {".5", 0.5f}, {"x1", 0.0f}, {"0.1", 0.1f}, {"inf", 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(String(c.text).ToFloat(), c.want) << c.text;
}

// Whole values print with ".0", and others print the 17 significant digits of the float widened to
// double. Large magnitudes use exponent form. In concatenation an int prints bare ("3") while a
// float keeps ".0" ("2.0").
TEST(String, FloatsPrintWith17SignificantDigits) {
    EXPECT_EQ(String(1.0f), String("1.0"));
    EXPECT_EQ(String(1.6f), String("1.6000000238418579"));
    EXPECT_EQ(String(-0.5f), String("-0.5"));
    EXPECT_EQ(String(1e20f), String("1.0000000200408773e+20"));
    EXPECT_EQ(String("x:") + 3 + " " + 2.0f, String("x:3 2.0"));
}

// No digits to show: the words a reader knows, with no ".0" and no sign on NaN.
TEST(String, FloatsWithoutAValuePrintAsWords) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(String(inf), String("Infinity"));
    EXPECT_EQ(String(-inf), String("-Infinity"));
    EXPECT_EQ(String(nan), String("NaN"));
    EXPECT_EQ(String(-nan), String("NaN"));
    EXPECT_EQ(String("Pixel Width:") + inf, String("Pixel Width:Infinity"));
}

TEST(String, UpperCaseTouchesOnlyLetters) {
    EXPECT_EQ(String("Freeport 1 <sun>").ToUpper(), String("FREEPORT 1 <SUN>"));
}

TEST(String, Utf8RoundTrip) {
    const char* text = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\x80";
    String s(text);
    // Length counts UTF-16 code units, not bytes. ToUtf8 must give back the very bytes the string
    // was built from.
    EXPECT_EQ(s.Length(), 9);  // the rocket takes two code units
    EXPECT_EQ(s.ToUtf8(), std::string(text));
}

struct Item {
    int id;
};

// Walking a List yields the stored shared pointers, so the ids come out in walk order.
std::vector<int> Ids(const List<Item>& list) {
    std::vector<int> out;
    for (const auto& item : list) out.push_back(item->id);
    return out;
}

TEST(List, KeepsInsertionOrderAndRemovesEveryEqualEntry) {
    List<Item> list;
    auto a = std::make_shared<Item>(Item{1});
    auto b = std::make_shared<Item>(Item{2});
    list.AddLast(a);
    list.AddLast(b);
    list.AddLast(a);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 1}));
    // Removing by value takes out every entry equal to a, both the first and the third here.
    list.Remove(a);
    EXPECT_EQ(Ids(list), (std::vector<int>{2}));
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

// Removing the entry being visited does not end the walk; it goes on to 2. Removing item 3 while
// standing on 2 means 3 is never visited, so the walk jumps to 4.
TEST(List, WalkSurvivesRemovalOfTheVisitedEntryAndOfEntriesAhead) {
    List<Item> list;
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(std::make_shared<Item>(Item{i}));
        list.AddLast(items.back());
    }
    std::vector<int> visited;
    for (const auto& item : list) {
        visited.push_back(item->id);
        if (item->id == 1) list.Remove(item);       // the entry being visited
        if (item->id == 2) list.Remove(items[3]);   // an entry still ahead
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 2, 4}));
}

// Item 0 appends 1 and item 1 appends 2, while item 2 appends nothing because id < 2 fails. That
// gives exactly three visits.
TEST(List, EntriesAddedDuringAWalkAreVisited) {
    List<Item> list;
    list.AddLast(std::make_shared<Item>(Item{0}));
    std::vector<int> visited;
    for (const auto& item : list) {
        visited.push_back(item->id);
        if (item->id < 2) list.AddLast(std::make_shared<Item>(Item{item->id + 1}));
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
}

// The list starts as 7, 0, 1, 2, 3, 4, 7, with `twice` at both ends. After RemoveAt the iterator
// still reads the removed entry: the checks below dereference `at` after removing it.
TEST(List, RemovingTheVisitedEntryTakesOutThatEntryAloneAndTheWalkGoesOn) {
    List<Item> list;
    auto twice = std::make_shared<Item>(Item{7});
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(std::make_shared<Item>(Item{i}));
        list.AddLast(items.back());
    }
    list.AddFirst(twice);
    list.AddLast(twice);
    std::vector<int> visited;
    for (auto at = list.begin(); at != list.end(); ++at) {
        visited.push_back((*at)->id);
        if (visited.size() == 1) list.RemoveAt(at);  // the first entry of `twice` only
        if ((*at)->id == 2) {
            list.RemoveAt(at);
            list.RemoveAt(at);  // already out: nothing more happens
        }
        // Removing item 4 while standing on 3 skips it, so the walk goes straight to the final 7.
        if ((*at)->id == 3) list.Remove(items[4]);
    }
    EXPECT_EQ(visited, (std::vector<int>{7, 0, 1, 2, 3, 7}));
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 3, 7}));
    EXPECT_EQ(list.Last(), twice);
}

// At 0 the entry is removed and the inner walk sees 1, 2 and 3, recorded as 10, 20 and 30. At 1
// the list is cleared and the inner walk sees nothing. The outer walk then ends, and the list
// still accepts new entries afterwards.
TEST(List, EntriesRemovedDuringAWalkOutliveItsNestedWalks) {
    List<Item> list;
    for (int i = 0; i < 4; ++i) list.AddLast(std::make_shared<Item>(Item{i}));
    std::vector<int> visited;
    for (auto at = list.begin(); at != list.end(); ++at) {
        visited.push_back((*at)->id);
        list.RemoveAt(at);
        if ((*at)->id == 1) list.Clear();
        // A whole walk inside: the entry the outer walk stands on must stay.
        for (const auto& inner : list) visited.push_back(inner->id * 10);
        EXPECT_GE((*at)->id, 0);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 10, 20, 30, 1}));
    EXPECT_TRUE(list.IsEmpty());
    list.AddLast(std::make_shared<Item>(Item{5}));
    EXPECT_EQ(Ids(list), (std::vector<int>{5}));
}

// The inner walk steps off the entry it took out while the outer walk still
// stands on it; a node added next would take the place of one freed too soon.
TEST(List, AnEntryANestedWalkTakesOutStaysForTheOuterWalkStandingOnIt) {
    List<Item> list;
    for (int i = 0; i < 4; ++i) list.AddLast(std::make_shared<Item>(Item{i}));
    std::vector<int> visited;
    for (auto at = list.begin(); at != list.end(); ++at) {
        if ((*at)->id == 1) {
            // The inner walk removes the entry the outer walk stands on, then 9 is appended. The
            // outer walk must still read 1 and go on to 2, 3 and 9.
            for (auto inner = list.begin(); inner != list.end(); ++inner)
                if (*inner == *at) list.RemoveAt(inner);
            list.AddLast(std::make_shared<Item>(Item{9}));
        }
        visited.push_back((*at)->id);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 9}));
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 2, 3, 9}));
}

// The list is keyed by Item::id. Find returns the first entry with that key in list order, skips a
// null entry, and returns null when no entry has the key.
TEST(List, KeyedLookUpFindsTheFirstEntryInListOrderAndFollowsEveryChange) {
    List<Item, &Item::id> list;
    auto a = std::make_shared<Item>(Item{1});
    auto b = std::make_shared<Item>(Item{2});
    auto c = std::make_shared<Item>(Item{1});  // the same key as a
    list.AddLast(a);
    list.AddLast(nullptr);
    list.AddLast(b);
    list.AddLast(c);
    EXPECT_EQ(list.Find(1), a);
    EXPECT_EQ(list.Find(2), b);
    EXPECT_EQ(list.Find(3), nullptr);

    // Adding c at the front makes it the first entry with key 1, ahead of a.
    list.AddFirst(c);
    EXPECT_EQ(list.Find(1), c);
    list.Remove(c);  // both of its entries
    EXPECT_EQ(list.Find(1), a);
    list.AddLast(c);
    for (auto at = list.begin(); at != list.end(); ++at)
        if (*at == a) list.RemoveAt(at);
    EXPECT_EQ(list.Find(1), c);  // the next one with the key takes over
    list.Remove(c);
    EXPECT_EQ(list.Find(1), nullptr);
    EXPECT_EQ(list.Find(2), b);
    // Clear empties the lookup as well, and entries added later are found again.
    list.Clear();
    EXPECT_EQ(list.Find(2), nullptr);
    list.AddLast(b);
    EXPECT_EQ(list.Find(2), b);
}

TEST(ArrayDeathTest, IndexOutOfRangeIsFatal) {
    Array<int> a(3);
    // A new Array starts with zeroed elements.
    EXPECT_EQ(a[2], 0);
    // An index of 3 or -1 on a three-element array ends the process with status 255 and the
    // runtime error line.
    EXPECT_EXIT(a[3] = 1, testing::ExitedWithCode(255), "Brasco Runtime Error : Array index out of range");
    EXPECT_EXIT(a[-1] = 1, testing::ExitedWithCode(255), "Array index out of range");
}

// Copying an Array shares its storage, so a write through b is seen through a.
TEST(Array, CopiesShareTheElements) {
    Array<bool> a(2);
    Array<bool> b = a;
    b[1] = true;
    EXPECT_TRUE(a[1]);
}

// Rnd takes the top 24 bits of the new state and divides by 2^24, giving a value in [0, 1).
TEST(Rnd, FollowsTheLinearCongruentialSequence) {
    host::SeedRnd(1234);
    // state = 1234 * 1664525 + 1013904223 (mod 2^32), read after advancing.
    const uint32_t first = 1234u * 1664525u + 1013904223u;
    EXPECT_EQ(Rnd(), static_cast<float>(first >> 8) / 16777216.0f);
    EXPECT_EQ(host::RndState(), first);
    host::SeedRnd(0);
    // With seed 0 the state becomes 1013904223. The ranged form maps r to r * (20 - 10) + 10.
    EXPECT_FLOAT_EQ(Rnd(10.0f, 20.0f), static_cast<float>(1013904223u >> 8) / 16777216.0f * 10.0f + 10.0f);
}

// Degrees are scaled by a float factor, widened to double, and passed to sin. Sin(90) comes out as
// exactly 1.
TEST(Numbers, SineTakesDegreesThroughTheSinglePrecisionFactor) {
    EXPECT_EQ(Sin(90.0f), 1.0f);
    EXPECT_EQ(Cos(0.0f), 1.0f);
    EXPECT_EQ(Sin(30.0f), static_cast<float>(std::sin(30.0 * static_cast<double>(0.017453292f))));
}

TEST(Numbers, WrappingArithmeticAndFloatToInt) {
    EXPECT_EQ(WrapAdd(INT32_MAX, 1), INT32_MIN);
    // 0 - 25 wraps to -25. Its low 31 bits are 2^31 - 25, which is 2147483623.
    EXPECT_EQ(WrapSub(0, 25) & 0x7FFFFFFF, 2147483623);
    // 65536 * 65536 is 2^32, which wraps to 0.
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    // Conversion truncates toward zero, so -2.9 gives -2. 3e10 lies outside the int range and
    // comes out as INT32_MIN.
    EXPECT_EQ(FloatToInt(-2.9), -2);
    EXPECT_EQ(FloatToInt(3e10), INT32_MIN);
}

TEST(ErrorDeathTest, EmptyMessageEndsQuietlyWithStatusZero) {
    // An empty message exits with status 0 and writes nothing.
    EXPECT_EXIT(Error(""), testing::ExitedWithCode(0), "^$");
}

// The host closes its devices on every way out.
TEST(ErrorDeathTest, EveryWayOutRunsTheExitHook) {
    // The hook is set inside the child that EXPECT_EXIT runs. It must still print after the
    // message for Error with or without text and for host::Exit.
    auto hooked = [](auto end) {
        host::SetExitHook([] { std::fputs("devices closed\n", stderr); });
        end();
    };
    EXPECT_EXIT(hooked([] { Error(""); }), testing::ExitedWithCode(0), "^devices closed\n$");
    EXPECT_EXIT(hooked([] { Error("Lost"); }), testing::ExitedWithCode(255), "Lost\n(.|\n)*devices closed\n$");
    EXPECT_EXIT(hooked([] { host::Exit(0); }), testing::ExitedWithCode(0), "^devices closed\n$");
}

// The console is standard output: the error line and the call stack follow
// the lines printed before them, flushed, and standard error stays empty.
TEST(ErrorDeathTest, MessageAndCallStackFollowThePrintedLinesOnStandardOutput) {
    // RunInChild runs the code in a child process and collects its standard output, standard error
    // and exit status.
    const support::ChildConsole fatal = support::RunInChild([] {
        Print("Loading system...");
        Print("Pack Version:1");
        Error("Could not get sun data");
    });
    EXPECT_TRUE(fatal.ExitedWith(255)) << fatal.status;
    EXPECT_EQ(fatal.err, "");
    const std::string head =
        "Loading system...\nPack Version:1\nBrasco Runtime Error : Could not get sun data\nCall stack:\n";
    // ASSERT stops the test here so the stack text below is only read when the head matched.
    ASSERT_EQ(fatal.out.substr(0, head.size()), head);
    // One indented line per frame, down to the entry point.
    const std::string stack = fatal.out.substr(head.size());
    EXPECT_NE(stack.find("\n  main\n"), std::string::npos) << stack;
    for (size_t at = 0; at < stack.size(); at = stack.find('\n', at) + 1)
        EXPECT_EQ(stack.compare(at, 2, "  "), 0) << stack;

    // An empty message prints neither the error line nor the call stack. Lines printed before it
    // must still reach standard output.
    const support::ChildConsole quiet = support::RunInChild([] {
        Print("OnCreate complete");
        Error("");
    });
    EXPECT_TRUE(quiet.ExitedWith(0)) << quiet.status;
    EXPECT_EQ(quiet.out, "OnCreate complete\n");
    EXPECT_EQ(quiet.err, "");
}

// Never set: keeps the compiler from seeing a recursion without end.
volatile bool g_bottomReached = false;

// Each call keeps a frame of its own until the stack runs out.
[[gnu::noinline]] int Deeper(int depth) {
    // The volatile array gives each call a 256-byte frame that the compiler must keep.
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    if (g_bottomReached) return frame[0];
    // Adding frame[0] after the call returns keeps the recursion from being turned into a loop.
    return Deeper(depth + 1) + frame[0];
}

// A fatal signal after the handlers are installed as the game installs them:
// the game's line and status 255, a stack overflow included; in a sanitizer
// build the sanitizer's report of a fault and its stack, down to the
// faulting line, follow the line.
TEST(FatalSignal, TheGameSaysWhichSignalAndASanitizerStillReportsAFault) {
    struct Case {
        const char* what;
        void (*end)();
        const char* line;
        // The abort case has none, so it always takes the branch that checks status 255 and an
        // empty standard error.
        const char* sanitizerReport;  // none: the sanitizer has nothing to add
    } cases[] = {
        {"write to a page without access",
         [] {
             // The page is mapped with no access at all, so the write below raises SIGSEGV.
             void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             *static_cast<volatile int*>(page) = 1;
         },
         "Brasco Runtime Error : Fatal signal SIGSEGV (memory access violation)\n",
         "ERROR: AddressSanitizer: SEGV on unknown address"},
        {"stack overflow", [] { Deeper(0); },
         "Brasco Runtime Error : Fatal signal SIGSEGV (memory access violation)\n",
         "ERROR: AddressSanitizer: stack-overflow"},
        {"abort", [] { std::abort(); }, "Brasco Runtime Error : Fatal signal SIGABRT (abort)\n", nullptr},
    };
    for (const Case& c : cases) {
        const support::ChildConsole run = support::RunInChild([&c] {
            // The handlers are installed in the child only, so the test process keeps its own
            // handling.
            host::InstallFatalSignalHandlers();
            c.end();
        });
        EXPECT_EQ(run.out, c.line) << c.what;
        if (host::kSanitizerBuild && c.sanitizerReport) {
            EXPECT_NE(run.err.find(c.sanitizerReport), std::string::npos) << c.what << "\n" << run.err;
            // Frame #0 of the sanitizer's stack must name this file, which means the report points
            // at the faulting lambda above rather than at the handler.
            const size_t top = run.err.find("\n    #0 ");
            ASSERT_NE(top, std::string::npos) << c.what << "\n" << run.err;
            EXPECT_NE(run.err.substr(top, run.err.find('\n', top + 1) - top).find("test_host_types.cpp"),
                      std::string::npos)
                << c.what << "\n" << run.err;
        } else {
            // Without a sanitizer report, the game's handler alone decides the outcome: status
            // 255, with standard error left empty.
            EXPECT_TRUE(run.ExitedWith(255)) << c.what << ": " << run.status;
            EXPECT_EQ(run.err, "") << c.what;
        }
    }
}

}  // namespace
