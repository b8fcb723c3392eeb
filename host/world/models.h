#pragma once
// Vehicle models by name. A model's hash is the game's one-at-a-time hash of
// its lower-case name, so scripts and scenarios can name the same model.

#include "host/world/geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace world {

using Hash = std::uint32_t;

Hash modelHash(std::string_view name);

enum class VehicleClass { Plane, Helicopter, Car };

struct Model {
    std::string name;
    VehicleClass vehicleClass = VehicleClass::Car;
    Vec3 size;          // width (x), length (y), height (z), metres
    int passengers = 0; // seats besides the driver's
    double cruise = 0;  // metres a second
};

// The built-in models and any a scenario adds, looked up by name or by hash.
class ModelCatalogue {
  public:
    ModelCatalogue();

    void add(Model model);
    const Model* byName(std::string_view name) const;
    const Model* byHash(Hash hash) const;

  private:
    std::map<Hash, Model> models;
};

} // namespace world
