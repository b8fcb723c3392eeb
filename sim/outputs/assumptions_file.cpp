/*
 * Writes the world's settings to a file as JSON indented by two spaces, either every setting plus
 * the landing or a chosen subset.
 */
#include "sim/outputs/assumptions_file.h"

#include "sim/assumptions/world_settings.h"
#include "sim/outputs/output_file.h"

#include <nlohmann/json.hpp>

namespace sim {

void writeAssumptionsFile(const std::filesystem::path& file, const world::Definition& settings,
                          const std::string& landing) {
    nlohmann::ordered_json written = describeSettings(settings);
    // ordered_json keeps insertion order, so "landing" comes after every setting.
    written["landing"] = landing;
    OutputFile(file).write(written.dump(2) + "\n");
}

void writeAssumptionsFile(const std::filesystem::path& file, const world::Definition& settings,
                          const std::vector<std::string>& only) {
    const nlohmann::ordered_json every = describeSettings(settings);
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    for (const std::string& name : only) {
        // at() throws when a name is not among the described settings, and a name given twice only
        // rewrites its one key.
        written[name] = every.at(name);
    }
    OutputFile(file).write(written.dump(2) + "\n");
}

} // namespace sim
