#include "sim/sweep/scorecard.h"

namespace sim {
namespace {

FirstContact readContact(const nlohmann::ordered_json& contact) {
    FirstContact first;
    first.seconds = contact["seconds"].get<double>();
    first.runway = contact["runway"].get<int>();
    first.pastLandingEnd = contact["past_landing_end"].get<double>();
    first.sideways = contact["sideways"].get<double>();
    first.onSurface = contact["on_surface"].get<bool>();
    first.sink = contact["sink"].get<double>();
    first.groundSpeed = contact["ground_speed"].get<double>();
    first.bank = contact["bank"].get<double>();
    first.pitch = contact["pitch"].get<double>();
    first.gearDown = contact["gear_down"].get<bool>();
    return first;
}

template <typename T> nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

} // namespace

Scorecard scoreLanding(const nlohmann::ordered_json& plane, const world::Vec3& startPoint,
                       double parkedWithin) {
    Scorecard card;
    if (!plane.contains("flight")) {
        return card; // never flew
    }
    const auto& flight = plane["flight"];
    if (flight["lowest_clearance"].is_number()) {
        card.lowestClearance = flight["lowest_clearance"].get<double>();
    }
    const auto& contact = flight["first_contact"];
    if (contact.is_null()) {
        return card;
    }
    card.contact = readContact(contact);
    const auto& rest = flight["first_rest"];
    if (!rest.is_null()) {
        const auto& at = rest["position"];
        card.restSeconds = rest["seconds"].get<double>();
        card.restDistance = world::horizontalDistance(
            {at[0].get<double>(), at[1].get<double>(), at[2].get<double>()}, startPoint);
        card.leftRest = flight["left_rest"].get<bool>();
    }
    card.verdict = contact["outcome"].get<std::string>();
    if (card.verdict == "landed" && !(card.restDistance && *card.restDistance <= parkedWithin)) {
        card.verdict = "not-at-rest";
    }
    return card;
}

nlohmann::ordered_json scorecardJson(const Scorecard& card) {
    nlohmann::ordered_json json;
    json["verdict"] = card.verdict;
    json["lowest_clearance"] = orNull(card.lowestClearance);
    nlohmann::ordered_json& contact = json["first_contact"];
    if (card.contact) {
        const FirstContact& first = *card.contact;
        contact = {{"seconds", first.seconds},
                   {"runway", first.runway},
                   {"past_landing_end", first.pastLandingEnd},
                   {"sideways", first.sideways},
                   {"on_surface", first.onSurface},
                   {"sink", first.sink},
                   {"ground_speed", first.groundSpeed},
                   {"bank", first.bank},
                   {"pitch", first.pitch},
                   {"gear_down", first.gearDown}};
    }
    json["first_rest"] = {{"seconds", orNull(card.restSeconds)},
                          {"distance", orNull(card.restDistance)}};
    json["left_rest"] = card.leftRest;
    return json;
}

} // namespace sim
