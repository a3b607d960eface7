// What flying costs: one flight update plus one rendered flight frame through
// the recording backend, in an empty flight, in the busiest scene a player
// meets and as the ships and the bullets grow in number; and the busiest
// scene through the window's own quads (less the graphics card), with and
// without keeping the frame for a redraw. A busy flight should cost little
// more than an empty one, ten times the ships or bullets about ten times as
// much, and keeping the frame next to nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_Decals.h"
#include "Zenthar_GUI.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_NPC.h"
#include "Zenthar_SpaceDust.h"
#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "Zenthar_Weapons.h"
#include "framework/framework.h"
#include "host/FileStream.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/QuadBackend.h"
#include "host/Runtime.h"
#include "quiet_console.h"
#include "tests/support.h"

namespace {

bool PacksPresent() {
    for (const char* pack : {"GameData.vrx", "Stellar.vrx", "Terran.vrx"})
        if (FileType(host::DataDir() + "/" + pack) != 1) return false;
    return true;
}

// A flight in the start system, parked at its first station with the flight
// lock on (steering and the lock text every frame) and the banner up; no
// ships, bullets, decals or dust until a benchmark adds them.
class Flight {
public:
    explicit Flight(benchmark::State& state) {
        host::SetDataDir(ZENTHAR_DATA_DIR);
        host::SetDevice(nullptr);
        host::SetGraphicsBackend(nullptr);
        host::ResetInput();
        host::SetFakeMillisecs(424242);  // the generators reseed from the clock
        bbInit();
        const bool packs = PacksPresent();
        {
            QuietConsole quiet;
            bb_framework_Framework->p_Startup(640.0f, 480.0f);
            if (packs) {
                c_Graphics::m_LoadGraphics();
            } else {
                support::MakeStandInImages();
                support::MakeStandInCombatImages();
                support::MakeStandInFont();
            }
            bb_Zenthar_SetPlayerDefaults();
            c_Loader::m_ParseSystemData(support::FileCodes(ZENTHAR_SOURCE_DIR "/assets/Mapping/Aradis.txt"));
            c_Loader::m_PlacePlayer(0, "Freeport 1");
            c_ZentharGUIClass::m_Initialise();
        }
        state.SetLabel(packs ? "pack images" : "stand-in images");
        bb_Zenthar_Variables_GameMode = ModeFlight;
        bb_Zenthar_Variables_MouseFlight = true;
        host::SetMousePosition(400.0f, 200.0f);
    }
    ~Flight() {
        host::SetGraphicsBackend(nullptr);
        host::SetFakeMillisecs(-1);
    }

    // The spawner's rolls still run, but no ship is let in.
    static void KeepShipsAway() { bb_Zenthar_NPC_NPCCountMaximum = 0; }

    // Frames go through the window's quads instead of the recorder, kept for
    // a redraw as the game loop keeps them when `keep` is set.
    void UseQuads(bool keep) {
        quads_ = std::make_unique<Quads>();
        keep_ = keep;
        host::SetGraphicsBackend(quads_.get());
    }

    void Step() {
        calls_.clear();  // keeps the recorder from growing across steps
        bb_Zenthar_Variables_TextDisplayTimer = 500;
        app_.p_OnUpdate();
        if (quads_) {
            quads_->issued = 0;
            if (keep_) quads_->StartKeeping();
            host::RenderFrame(app_);
            quads_->StopKeeping();
        } else {
            host::RenderFrame(app_);
            benchmark::DoNotOptimize(calls_.data());
        }
    }

    // What the last step drew and what the scene holds.
    void Count(benchmark::State& state) const {
        state.counters["draws"] = static_cast<double>(quads_ ? quads_->issued : calls_.size());
        state.counters["ships"] = bb_Zenthar_NPC_NPCCount;
        state.counters["bullets"] = bb_Zenthar_Weapons_Weapons->BulletList.Count();
        state.counters["decals"] = bb_Zenthar_Decals_DecalSystem->DecalData.Count();
    }

private:
    // The window's backend with nothing behind it: each draw becomes its quad
    // or line and is counted instead of going to the graphics card.
    class Quads : public host::QuadBackend {
    public:
        size_t issued = 0;

    protected:
        void Issue(const Draw& draw) override {
            benchmark::DoNotOptimize(&draw);
            ++issued;
        }
    };

    c_MainClass app_;
    std::vector<host::DrawCall>& calls_ = host::Recorder().calls;
    std::unique_ptr<Quads> quads_;
    bool keep_ = false;
};

// A ship that stays where it is put and carries neither cargo nor bounty, so
// nothing gives the others a reason to attack it.
NPCDataPtr PlaceShip(int x, int y, int brain, bool mission) {
    c_NPCClass::m_AddNPC(0, 0, x, y, 0, "Pilot", "AB-123", 0, mission);
    NPCDataPtr ship = bb_Zenthar_NPC_NPCList->Last();
    ship->Brain = brain;
    ship->Bounty = 0;
    for (int& quantity : ship->CargoQuantity) quantity = 0;
    ship->Speed = 0.0f;
    return ship;
}

// Two ships on attack runs at each other, for good.
void Fight(c_NPCDataClass& a, c_NPCDataClass& b) {
    a.Hostile = b.Hostile = true;
    a.Attacking = b.ID;
    b.Attacking = a.ID;
}

void BM_EmptyFlightFrame(benchmark::State& state) {
    Flight flight(state);
    Flight::KeepShipsAway();
    for (auto _ : state) flight.Step();
    flight.Count(state);
}
BENCHMARK(BM_EmptyFlightFrame);

// The most a player meets: the largest system the G key can make, 20 ships
// (the limit) of which ten fight in pairs and five smoke, 200 bullets and
// the 201 dust particles. The ships keep out of the bullets' reach and too
// far apart to fire, so the scene stays as it is from step to step.
enum class SceneDrawing {
    Recorded,      // through the recording backend, like the other flights
    Quads,         // through the window's quads
    QuadsAndKept,  // through the quads, the frame kept for a redraw
};

void RunBusiestScene(benchmark::State& state, SceneDrawing drawing) {
    Flight flight(state);
    if (drawing != SceneDrawing::Recorded) flight.UseQuads(drawing == SceneDrawing::QuadsAndKept);
    {
        QuietConsole quiet;
        c_Loader::m_GenerateRandomSystem("Quorvane", 1234567, 6, 6, 19, 19, 2, 9);
    }
    // Park where the most of the system is in view.
    int best = -1;
    for (const StarSystemDataPtr& here : *bb_Zenthar_System_StarSystemList) {
        if (!here) continue;
        int inView = 0;
        for (const StarSystemDataPtr& other : *bb_Zenthar_System_StarSystemList)
            inView += other && bb_Zenthar_Graphics_InWindow(here->X, here->Y, other->X, other->Y) ? 1 : 0;
        if (inView > best) {
            best = inView;
            bb_Zenthar_Variables_PlayerX = here->X;
            bb_Zenthar_Variables_PlayerY = here->Y;
        }
    }
    const int px = bb_Zenthar_Variables_PlayerX, py = bb_Zenthar_Variables_PlayerY;
    bb_Zenthar_SpaceDust_SpaceDust->p_InitialiseDust();
    bb_Zenthar_SpaceDust_SpaceDust->p_SetupDust(200);

    std::vector<NPCDataPtr> ships;
    for (int i = 0; i < 20; ++i) {
        const float bearing = static_cast<float>(i) * 18.0f;
        const float radius = 2000.0f + static_cast<float>(i % 4) * 500.0f;
        ships.push_back(PlaceShip(px + static_cast<int>(Sin(bearing) * radius),
                                  py + static_cast<int>(Cos(bearing) * radius), i % 3, false));
    }
    for (int i = 0; i < 5; ++i) Fight(*ships[i], *ships[i + 10]);
    for (int i = 15; i < 20; ++i) ships[i]->Damage = 3.0f;

    // Bullets live 60 frames and reach 1500 units: ten every three steps
    // keep 200 in flight.
    int shots = 0;
    auto step = [&] {
        for (int n = shots % 10 == 6 ? 4 : 3; n > 0; --n, ++shots)
            bb_Zenthar_Weapons_Weapons->p_FireBullet(0, px, py, static_cast<float>(shots % 360 * 137 % 360), 0, 1,
                                                     25.0f);
        flight.Step();
    };
    for (int warmUp = 0; warmUp < 120; ++warmUp) step();
    for (auto _ : state) step();
    flight.Count(state);
}

void BM_BusiestScene(benchmark::State& state) { RunBusiestScene(state, SceneDrawing::Recorded); }
BENCHMARK(BM_BusiestScene);

// The same scene through the window's own quads (less the graphics card),
// with the frame kept for a redraw while suspended (keep:1, as the game loop
// does) or not (keep:0): what keeping costs.
void BM_BusiestSceneQuads(benchmark::State& state) {
    RunBusiestScene(state, state.range(0) != 0 ? SceneDrawing::QuadsAndKept : SceneDrawing::Quads);
}
BENCHMARK(BM_BusiestSceneQuads)->ArgName("keep")->Arg(0)->Arg(1);

// N ships alive on a grid across the view: half of them fight in pairs
// across the field, too far apart to fire.
void BM_Ships(benchmark::State& state) {
    Flight flight(state);
    const int n = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int spacing = 40000 / side;
    const int left = bb_Zenthar_Variables_PlayerX - 20000 + spacing / 2;
    const int top = bb_Zenthar_Variables_PlayerY - 20000 + spacing / 2;
    std::vector<NPCDataPtr> ships;
    // Mission ships: past the limit and never dropped for distance.
    for (int i = 0; i < n; ++i)
        ships.push_back(PlaceShip(left + (i % side) * spacing, top + (i / side) * spacing, i % 3, true));
    for (int i = 0; i < n / 4; ++i) Fight(*ships[static_cast<size_t>(i)], *ships[static_cast<size_t>(i + n / 2)]);

    flight.Step();  // every ship picks its destination in its first update
    for (auto _ : state) flight.Step();
    flight.Count(state);
}
BENCHMARK(BM_Ships)->Arg(100)->Arg(1000);

// A batch of N bullets spread over the view that all run out in the step
// measured.
void BM_ExpiringBullets(benchmark::State& state) {
    Flight flight(state);
    Flight::KeepShipsAway();
    const int n = static_cast<int>(state.range(0));
    c_WeaponClass& weapons = *bb_Zenthar_Weapons_Weapons;
    const int px = bb_Zenthar_Variables_PlayerX, py = bb_Zenthar_Variables_PlayerY;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i) {
            weapons.p_FireBullet(0, px - 20000 + (i % 200) * 200, py - 20000 + (i / 200) * 400,
                                 static_cast<float>(i * 7 % 360), 0, 1, 25.0f);
            weapons.BulletList.Last()->Timer = 1;
        }
        state.ResumeTiming();
        flight.Step();
    }
    flight.Count(state);
}
BENCHMARK(BM_ExpiringBullets)->Arg(1000)->Arg(10000);

}  // namespace
