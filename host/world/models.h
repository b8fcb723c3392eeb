#pragma once
// Vehicle models by name. A model's hash is the game's one-at-a-time hash of
// its lower-case name, so scripts and scenarios can name the same model.

#include "host/world/geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace world {

using Hash = std::uint32_t;

Hash modelHash(std::string_view name);

enum class VehicleClass { Plane, Helicopter, Car };

// Retractable gear moves and reports its state; fixed gear is always down and
// ignores commands; without gear (skids, wheels of a car) there is nothing to move.
enum class GearKind { Retractable, Fixed, None };

struct Model {
    std::string name;
    VehicleClass vehicleClass = VehicleClass::Car;
    Vec3 size;          // width (x), length (y), height (z), metres
    int passengers = 0; // seats besides the driver's
    double cruise = 0;  // metres a second
    double mass = 0;    // kilograms
    GearKind gear = GearKind::None;
    double originHeight = 0; // metres the origin sits above the wheels (or skids)
};

// The game's planes, each a model under its own name, in alphabetical order.
std::vector<std::string> fleetPlaneNames();

// The model's box as GET_MODEL_DIMENSIONS gives it, around the origin.
Vec3 dimensionsMinimum(const Model& model);
Vec3 dimensionsMaximum(const Model& model);

// The built-in models and any a scenario adds, looked up by name or by hash.
// Every plane of the game is a model under its own name; the game's names of
// the helicopter and the cars find the world's model made after each, so a
// recording from the game (which holds the game's model hashes) and a
// scenario written with the game's names find a model.
class ModelCatalogue {
  public:
    ModelCatalogue();

    void add(Model model);
    const Model* byName(std::string_view name) const;
    const Model* byHash(Hash hash) const;
    // "airliner, alkonost, ..., or the game's names of them: asea, ...": every
    // name byName takes, in alphabetical order, of one class or of all, for
    // telling someone who named another what there is.
    std::string nameList(std::optional<VehicleClass> only = std::nullopt) const;

  private:
    void alias(std::string_view gameName, std::string_view name);

    std::map<Hash, Model> models;
    std::map<Hash, Hash> gameNames;        // the game's model: the world's
    std::vector<std::string> gameNameList; // in the order of the built-in models
};

} // namespace world
