// The fixed-step schedule, the display mode list and the device size.
#include <gtest/gtest.h>

#include <vector>

#include "host/App.h"

namespace {

constexpr double kPeriod = 1.0 / 60.0;

TEST(UpdateSchedule, PacesOneUpdatePerPeriod) {
    host::UpdateSchedule schedule;
    schedule.Start(10.0);
    EXPECT_EQ(schedule.Due(10.0, 60), 1);  // the first update is due at once
    EXPECT_EQ(schedule.Due(10.0 + kPeriod * 0.5, 60), 0);
    int total = 0;
    // A loop that wakes exactly when told runs 60 updates in a second, one per pass.
    for (int pass = 0; pass < 59; ++pass) {
        double now = schedule.NextUpdate();
        int due = schedule.Due(now, 60);
        EXPECT_EQ(due, 1) << "pass " << pass;
        total += due;
    }
    EXPECT_EQ(total, 59);
    EXPECT_NEAR(schedule.NextUpdate(), 11.0, 1e-9);
}

TEST(UpdateSchedule, CatchesUpAtMostFourPerPassThenRestartsFromNow) {
    host::UpdateSchedule schedule;
    schedule.Start(0.0);
    // Ten periods late: four updates, and the rest of the backlog is dropped.
    EXPECT_EQ(schedule.Due(10.5 * kPeriod, 60), 4);
    EXPECT_NEAR(schedule.NextUpdate(), 11.5 * kPeriod, 1e-9);
    EXPECT_EQ(schedule.Due(11.0 * kPeriod, 60), 0);
    EXPECT_EQ(schedule.Due(11.5 * kPeriod, 60), 1);
}

// Four updates in one pass restart the schedule from the current time even
// when they have caught up; fewer keep it.
TEST(UpdateSchedule, FourUpdatesInOnePassAlwaysRestartFromNow) {
    struct Case {
        double now;  // in periods after the start
        int due;
        double next;  // in periods after the start
    } cases[] = {{3.5, 4, 4.5}, {3.0, 4, 4.0}, {3.99, 4, 4.99}, {2.5, 3, 3.0}, {0.0, 1, 1.0}};
    for (const Case& c : cases) {
        host::UpdateSchedule schedule;
        schedule.Start(0.0);
        EXPECT_EQ(schedule.Due(c.now * kPeriod, 60), c.due) << c.now;
        EXPECT_NEAR(schedule.NextUpdate(), c.next * kPeriod, 1e-9) << c.now;
    }
}

TEST(UpdateSchedule, FollowsTheRateOfEachCall) {
    host::UpdateSchedule schedule;
    schedule.Start(0.0);
    EXPECT_EQ(schedule.Due(0.0, 10), 1);
    EXPECT_NEAR(schedule.NextUpdate(), 0.1, 1e-9);
    EXPECT_EQ(schedule.Due(1.0, 0), 0);  // no rate, no updates
}

TEST(FilterModes, KeepsFirstOfEachSizeDropsShallowModesKeepsOrder) {
    std::vector<host::ModeInfo> raw = {
        {320, 200, 8},  {640, 480, 15}, {800, 600, 16}, {640, 480, 24},
        {320, 200, 24}, {1024, 768, 24}, {800, 600, 32}, {1280, 720, 12},
    };
    std::vector<host::ModeInfo> modes = host::FilterModes(raw);
    struct Want {
        int width, height, bits;
    } want[] = {{640, 480, 15}, {800, 600, 16}, {320, 200, 24}, {1024, 768, 24}};
    ASSERT_EQ(modes.size(), std::size(want));
    for (size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(modes[i].width, want[i].width) << i;
        EXPECT_EQ(modes[i].height, want[i].height) << i;
        EXPECT_EQ(modes[i].bitsPerPixel, want[i].bits) << i;
    }
}

TEST(Device, ModesAndWindowSwitchesGoThroughTheInstalledDevice) {
    host::HeadlessDevice device;
    device.modes = {{640, 480, 24}, {640, 480, 32}, {1024, 768, 24}};
    device.desktop = {1920, 1080, 24};
    host::SetDevice(&device);

    Array<DisplayModePtr> modes = DisplayModes();
    ASSERT_EQ(modes.Length(), 2);
    EXPECT_EQ(modes[1]->Width, 1024);
    EXPECT_EQ(modes[1]->Height, 768);
    EXPECT_EQ(DesktopMode()->Width, 1920);

    SetDeviceWindow(1024, 768, 1);
    EXPECT_EQ(DeviceWidth(), 1024);  // at once, not after the next event
    EXPECT_EQ(DeviceHeight(), 768);
    EXPECT_TRUE(device.fullscreen);
    SetDeviceWindow(640, 480, 0);
    EXPECT_FALSE(device.fullscreen);

    host::SetDevice(nullptr);
}

}  // namespace
