/*
 * Builds the catalogue of vehicle models, keyed by the one-at-a-time hash of each name taken in
 * lower case, so lookups ignore case. The constructor adds the built-in models, then each
 * FLEET_PLANE row of fleet.def, then aliases the game's names of the helicopter and cars. byHash
 * tries the world's models first and falls back to an alias, and nameList offers both kinds of
 * name.
 */
#include "host/world/models.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace world {

// Hash is a 32-bit unsigned type, so the shifts and additions wrap modulo 2^32. The three final
// steps spread the last characters' bits across the word.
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

// The world's own models: sizes, origins, masses and gear after the game's
// models named beside each (docs/natives.md gives the sources); passengers and
// top speeds are the world's own. Recordings and published figures fly them.
// Beside them, every plane of the game under its own name (fleet.def); the
// helicopter and the cars stand for the game's models named after them.
ModelCatalogue::ModelCatalogue() {
    using enum VehicleClass;
    using enum GearKind;
    add({"trainer", Plane, {10.62, 8.07, 3.47}, 1, 50, 2000, Fixed, 1.71});          // duster
    add({"airliner", Plane, {21.04, 27.24, 6.15}, 10, 75, 6400, Retractable, 2.18}); // miljet
    add({"jumbo", Plane, {66.28, 72.88, 19.35}, 20, 85, 38000, Retractable, 9.83});  // jet
    add({"giant", Plane, {97.68, 90.79, 21.69}, 4, 70, 38000, Retractable, 6.58});   // cargoplane
    add({"fighter", Plane, {10.26, 15.58, 4.23}, 0, 90, 8000, Retractable, 1.52});   // lazer
    add({"helicopter", Helicopter, {13.63, 18.35, 4.43}, 3, 40, 6500, None, 1.29});  // maverick
    add({"sedan", Car, {1.83, 4.46, 1.56}, 3, 25, 1400, None, 0.57});                // asea
    add({"motorbike", Car, {0.77, 2.08, 1.57}, 0, 30, 230, None, 0.37});             // bati
// The macro reorders a fleet row into Model's field order. Because add overwrites, a fleet plane
// whose name hashes like a built-in's replaces it.
#define FLEET_PLANE(name, width, length, height, origin, mass, gear, passengers, topSpeed)         \
    add({#name, Plane, {width, length, height}, passengers, topSpeed, mass, gear, origin});
#include "host/world/fleet.def"
#undef FLEET_PLANE
    // The aliases are made after every add, and gameNameList keeps this order.
    for (const auto& [gameName, name] :
         {std::pair{"maverick", "helicopter"}, {"asea", "sedan"}, {"bati", "motorbike"}}) {
        alias(gameName, name);
    }
}

std::vector<std::string> fleetPlaneNames() {
    return {
#define FLEET_PLANE(name, ...) #name,
#include "host/world/fleet.def"
#undef FLEET_PLANE
    };
}

void ModelCatalogue::alias(std::string_view gameName, std::string_view name) {
    gameNames[modelHash(gameName)] = modelHash(name);
    gameNameList.emplace_back(gameName);
}

// The box is centred on the origin across and along, while z runs from -originHeight to the top.
// For example, the trainer, 3.47 m high with its origin at 1.71 m, spans -1.71 to 1.76.
Vec3 dimensionsMinimum(const Model& model) {
    return {-model.size.x / 2.0, -model.size.y / 2.0, -model.originHeight};
}

Vec3 dimensionsMaximum(const Model& model) {
    return {model.size.x / 2.0, model.size.y / 2.0, model.size.z - model.originHeight};
}

void ModelCatalogue::add(Model model) {
    const Hash hash = modelHash(model.name);
    models.insert_or_assign(hash, std::move(model));
}

const Model* ModelCatalogue::byName(std::string_view name) const { return byHash(modelHash(name)); }

// An alias stores the world model's hash, which is looked up a second time; a hash that is in
// neither map yields nullptr.
const Model* ModelCatalogue::byHash(Hash hash) const {
    auto found = models.find(hash);
    if (found == models.end()) {
        if (auto game = gameNames.find(hash); game != gameNames.end()) {
            found = models.find(game->second);
        }
    }
    return found != models.end() ? &found->second : nullptr;
}

// Each kind of name is filtered by class and sorted on its own. A game name is listed only if it
// still resolves. With no game names, the ", or the game's names" tail is dropped.
std::string ModelCatalogue::nameList(std::optional<VehicleClass> only) const {
    std::vector<std::string> names;
    for (const auto& [hash, model] : models) {
        if (!only || model.vehicleClass == *only) {
            names.push_back(model.name);
        }
    }
    std::vector<std::string> game;
    for (const std::string& gameName : gameNameList) {
        const Model* model = byName(gameName);
        if (model != nullptr && (!only || model->vehicleClass == *only)) {
            game.push_back(gameName);
        }
    }
    const auto listed = [](std::vector<std::string> all) {
        std::sort(all.begin(), all.end());
        std::string list;
        for (const std::string& name : all) {
            list += (list.empty() ? "" : ", ") + name;
        }
        return list;
    };
    return listed(names) + (game.empty() ? "" : ", or the game's names of them: " + listed(game));
}

} // namespace world
