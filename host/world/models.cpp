#include "host/world/models.h"

#include <cctype>

namespace world {

Hash modelHash(std::string_view name) {
    Hash hash = 0;
    for (char character : name) {
        hash += static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(character)));
        hash += hash << 10;
        hash ^= hash >> 6;
    }
    hash += hash << 3;
    hash ^= hash >> 11;
    hash += hash << 15;
    return hash;
}

ModelCatalogue::ModelCatalogue() {
    add({"trainer", VehicleClass::Plane, {11, 8, 3}, 1, 50});
    add({"airliner", VehicleClass::Plane, {45, 44, 12}, 10, 75});
    add({"jumbo", VehicleClass::Plane, {70, 70, 19}, 20, 85});
    add({"giant", VehicleClass::Plane, {120, 75, 24}, 4, 70});
    add({"fighter", VehicleClass::Plane, {10, 17, 5}, 0, 90});
    add({"helicopter", VehicleClass::Helicopter, {12, 14, 4}, 3, 40});
    add({"sedan", VehicleClass::Car, {2, 5, 1.5}, 3, 25});
    add({"motorbike", VehicleClass::Car, {0.8, 2.2, 1.2}, 0, 30});
}

void ModelCatalogue::add(Model model) {
    const Hash hash = modelHash(model.name);
    models.insert_or_assign(hash, std::move(model));
}

const Model* ModelCatalogue::byName(std::string_view name) const {
    return byHash(modelHash(name));
}

const Model* ModelCatalogue::byHash(Hash hash) const {
    auto found = models.find(hash);
    return found != models.end() ? &found->second : nullptr;
}

} // namespace world
