#pragma once
// A plane's retractable landing gear, which takes time to move. The states are
// the game's: 0 locked down, 1 retracting, 2 deploying, 3 locked up.

namespace world {

class LandingGear {
  public:
    enum State { Down = 0, Retracting = 1, Deploying = 2, Up = 3 };

    static constexpr double travelSeconds = 2.5;

    State state() const;
    bool isDown() const { return state() == Down; }

    void lower() { lowering = true; }
    void raise() { lowering = false; }
    void setDown(bool down);
    void advance(double seconds);

  private:
    double extended = 1.0; // 0 up, 1 down
    bool lowering = true;
};

} // namespace world
