#pragma once
// A plane's landing gear. The states and commands are the game's numbers:
// GET_LANDING_GEAR_STATE answers 0 deployed, 1 retracting, 3 deploying,
// 4 retracted, 5 broken (2 is never used); CONTROL_LANDING_GEAR takes
// 0 deploy, 1 retract, 2 deploy at once, 3 retract at once, 4 break.

#include "host/world/models.h"

namespace world {

class LandingGear {
  public:
    enum State { Deployed = 0, Retracting = 1, Deploying = 3, Retracted = 4, Broken = 5 };
    enum Command { Deploy = 0, Retract = 1, DeployInstantly = 2, RetractInstantly = 3, Break = 4 };

    explicit LandingGear(GearKind kind = GearKind::None) : kind(kind) {}

    GearKind gearKind() const { return kind; }
    State state() const;
    // Whether the plane can roll on it.
    bool isDown() const { return state() == Deployed; }

    // Commands work on retractable gear only, as in the game.
    void command(int command);
    // The pilot's own lowering and raising, and a plane placed in the scene.
    void lower() { command(Deploy); }
    void raise() { command(Retract); }
    void setDown(bool down) { command(down ? DeployInstantly : RetractInstantly); }
    // Retractable gear goes fully down or up in `travelSeconds`.
    void advance(double seconds, double travelSeconds);

  private:
    GearKind kind;
    double extended = 1.0; // 0 up, 1 down
    bool lowering = true;
    bool broken = false;
};

} // namespace world
