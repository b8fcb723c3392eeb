#pragma once
// The simulated world behind the stand-in hook: entities, the ground and water,
// the player's input and the screen. It advances one frame at a time, at the
// frames a simulated second it is made with, and everything in it is
// deterministic.

#include "host/world/definition.h"
#include "host/world/entity.h"
#include "host/world/models.h"
#include "host/world/player_input.h"
#include "host/world/screen.h"
#include "host/world/terrain.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace world {

inline constexpr Handle firstHandle = 1001;

class World {
  public:
    explicit World(const Definition& definition = {}, ModelCatalogue catalogue = {});

    // What it was made with: its guesses and its frames a second, for its whole life.
    const Definition& definition() const { return madeWith; }
    const Assumptions& assumed() const { return madeWith.assumptions; }
    double frameSeconds() const { return madeWith.frameSeconds(); }

    ModelCatalogue& models() { return modelCatalogue; }
    const ModelCatalogue& models() const { return modelCatalogue; }
    Terrain& terrain() { return ground; }
    const Terrain& terrain() const { return ground; }
    PlayerInput& input() { return playerInput; }
    const PlayerInput& input() const { return playerInput; }
    Screen& screen() { return display; }
    const Screen& screen() const { return display; }

    std::uint64_t frame() const { return frameCount; }
    double seconds() const { return static_cast<double>(frameCount) * frameSeconds(); }

    // Creation. An aircraft placed above the ground is flying; anything else
    // stands on its wheels, its origin their height above the ground.
    Handle spawnVehicle(const Model& model, const Vec3& at, double heading, double speed,
                        std::string name);
    Handle spawnPed(Hash model, const Vec3& at, double heading, std::string name);
    Handle spawnObject(Hash model, const Vec3& at, double heading, std::string name);
    // A new ped like `original`, standing where it stands and facing as it faces;
    // named "clone-N".
    Handle clonePed(const Entity& original);
    Handle playerPed() const { return player; }

    // The entity behind a handle, or null when there is none (or no longer).
    Entity* find(Handle handle);
    const Entity* find(Handle handle) const;
    // Any entity ever created, deleted or not.
    const Entity& record(Handle handle) const;
    // Every entity ever created, deleted ones included, in creation order.
    std::span<const Entity> entities() const { return store; }
    int clonesCreated() const { return cloneCount; }

    // Removes an entity; the occupants of a vehicle are put out beside it.
    void remove(Handle handle);
    void teleport(Entity& entity, const Vec3& to);

    // Seats.
    Handle occupant(const Entity& vehicle, int seat) const;
    // Seats `ped`; whoever had that seat is put out beside the vehicle.
    void putIntoVehicle(Entity& ped, Entity& vehicle, int seat);
    void takeOutOfVehicle(Entity& ped);
    const Entity* driverOf(const Entity& vehicle) const;

    // Advances the world by one frame.
    void step();

  private:
    Handle add(Entity entity);
    Handle spawnThing(Kind kind, Hash model, const Vec3& at, double heading, std::string name);
    void putOutBeside(Entity& ped, const Entity& vehicle);
    bool isFlying(const Entity& vehicle) const;
    void standOnGround(Entity& vehicle) const;
    void moveVehicle(Entity& vehicle);
    void finishPause(Entity& ped);
    void moveOnFoot(Entity& ped);
    void carryOccupants(const Entity& vehicle);

    Definition madeWith;
    ModelCatalogue modelCatalogue;
    Terrain ground;
    PlayerInput playerInput;
    Screen display;
    std::vector<Entity> store;
    Handle player = 0;
    int cloneCount = 0;
    std::uint64_t frameCount = 0;
};

} // namespace world
