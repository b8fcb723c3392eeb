/*
 * Builds a scorecard for one flight log against one runway, judges its verdict, and writes the
 * card as JSON or a CSV line and reads the JSON back. scoreLanding copies the log's lowest
 * clearance and remeasures the first contact against the given runway through contactOn. It adds
 * the rest figures, then lets verdictOf choose a verdict from where the contact lay and whether it
 * wrecked the plane; judge keeps only that verdict. scorecardJson and readScorecard use the same
 * keys, and the verdict and damage words are looked up again through named, which throws
 * InputError on a word no table has.
 */
#include "sim/verdict/scorecard.h"

#include "sim/checks/input_error.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace sim {
namespace {

// The world notes the heading against the runway it saw the plane landing at;
// judged against another, the plane's own heading is measured against that.
double headingOffOn(const world::Contact& contact, const world::Runway& runway) {
    // An unknown runway id, or the runway being judged, leaves the noted offset as it is.
    const world::Runway* noted = world::findRunway(contact.runway);
    if (noted == nullptr || noted->id == runway.id) {
        return contact.headingOff;
    }
    // The plane's heading is rebuilt from the noted runway's way (end to start) plus the noted
    // offset, then measured against the judged runway's way: a way of 90 and an offset of 5 give a
    // heading of 95.
    const double heading = world::headingTo(noted->end, noted->start) + contact.headingOff;
    return world::headingDifference(world::headingTo(runway.end, runway.start), heading);
}

// The braced list is positional, so its order must follow FirstContact's member order.
FirstContact contactOn(const world::Contact& contact, const world::Runway& runway) {
    // The distances are measured on the runway being judged, not on the runway the world noted.
    const world::RunwayPosition on = world::positionOnRunway(runway, contact.at.x, contact.at.y);
    return {contact.seconds,     runway.id,         on.pastLandingEnd,
            on.sideways,         contact.onSurface, contact.onWater,
            contact.sink,        contact.slope,     headingOffOn(contact, runway),
            contact.groundSpeed, contact.bank,      contact.pitch,
            contact.gearDown,    contact.damage};
}

// Where the contact lay, judged before any damage is looked at.
enum class Where { Short, Overrun, OffRunway, OnRunway };

// Short is anywhere before the landing end, however far to the side; past it,
// off the runway is beyond the pass limit, and an overrun within it past the
// far end (a plane coming down kilometres beyond and beside the runway never
// ran off its end).
Where whereOnRunway(const FirstContact& contact, const world::Runway& runway) {
    if (contact.pastLandingEnd < 0.0) {
        return Where::Short;
    }
    // The sideways test comes before the length test, so with a pass limit of 15, a contact 20 m
    // aside and 5000 m past the landing end of a 2000 m runway is OffRunway, not Overrun.
    if (std::abs(contact.sideways) > passLimit(runway)) {
        return Where::OffRunway;
    }
    // A contact exactly at the far end counts as on the runway, as in onRunway's inclusive bound.
    return contact.pastLandingEnd > world::horizontalDistance(runway.start, runway.end)
               ? Where::Overrun
               : Where::OnRunway;
}

// Needs card.contact to be set; scoreLanding calls this only when it is.
Verdict verdictOf(const Scorecard& card, const world::Runway& runway, const JudgingLimits& limits) {
    const FirstContact& contact = *card.contact;
    const Where where = whereOnRunway(contact, runway);
    // A wrecking contact never falls through to Hard, Crabbed, Landed or NotAtRest.
    if (world::wrecks(contact.damage)) {
        switch (where) {
        case Where::Short:
            return Verdict::WreckedShort;
        case Where::Overrun:
            return Verdict::WreckedOverrun;
        case Where::OffRunway:
            return Verdict::WreckedOffRunway;
        case Where::OnRunway:
            // On the runway, a gear-up wreck is Belly and every other wreck is WreckedHard.
            return contact.damage == world::Damage::GearUp ? Verdict::Belly : Verdict::WreckedHard;
        }
    }
    switch (where) {
    case Where::Short:
        return Verdict::Short;
    case Where::Overrun:
        return Verdict::Overrun;
    case Where::OffRunway:
        return Verdict::OffRunway;
    case Where::OnRunway:
        break;
    }
    // The checks run in order: hard sink before heading before rest. A sink exactly equal to
    // hardSink is not hard.
    if (contact.sink > limits.hardSink) {
        return Verdict::Hard;
    }
    // A plane touching down the wrong way round is 180 degrees off: crabbed too.
    if (std::abs(contact.headingOff) > sideslipLimit) {
        return Verdict::Crabbed;
    }
    // A card with no rest distance is NotAtRest. With parkedWithin 50, a rest at 50.0 m is Landed
    // and one at 50.1 m is not.
    const bool parked = card.restDistance && *card.restDistance <= limits.parkedWithin;
    return parked ? Verdict::Landed : Verdict::NotAtRest;
}

// A figure of the scorecard, or nothing where it has none.
std::string field(const std::optional<double>& value, const char* format = "%.2f") {
    // An absent figure leaves its CSV field empty rather than writing a number.
    if (!value) {
        return "";
    }
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// An absent value is written as JSON null, which optionalNumber reads back as empty.
template <typename T> nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// Null or any other non-number gives an empty optional, with no error.
std::optional<double> optionalNumber(const nlohmann::ordered_json& value) {
    return value.is_number() ? std::optional<double>(value.get<double>()) : std::nullopt;
}

// The word must be a JSON string, or get_ref throws nlohmann's type_error; an unknown string
// throws an InputError naming the file and the word.
template <typename T>
T named(std::optional<T> (*lookup)(std::string_view), const nlohmann::ordered_json& word,
        const char* what, const std::string& file) {
    const std::string& text = word.get_ref<const std::string&>();
    if (const std::optional<T> value = lookup(text)) {
        return *value;
    }
    throw InputError(file + ": no " + what + " is called \"" + text + "\"");
}

} // namespace

double passLimit(const world::Runway& runway) {
    // A runway with no paved half-width gets centreLineLimit. A half-width of 22.5 gives 15, and
    // one of 10 gives 10.
    return std::min(centreLineLimit, world::pavedHalfWidth(runway).value_or(centreLineLimit));
}

bool onRunway(double pastLandingEnd, double sideways, const world::Runway& runway) {
    const double length = world::horizontalDistance(runway.start, runway.end);
    // Both ends and the limit are inclusive.
    return pastLandingEnd >= 0.0 && pastLandingEnd <= length &&
           std::abs(sideways) <= passLimit(runway);
}

JudgingLimits judgingLimits(const world::Assumptions& assumptions, double parkedWithin) {
    return {assumptions.hardSink, parkedWithin};
}

Scorecard scoreLanding(const world::FlightLog& log, const world::Runway& runway,
                       const JudgingLimits& limits) {
    Scorecard card;
    // A plane that never flew keeps the default NoTouchdown and no figures.
    if (!log.flown) {
        return card; // never flew
    }
    // A non-finite clearance is left empty, so it is written as null in JSON and as a blank CSV
    // field.
    if (std::isfinite(log.lowestClearance)) {
        card.lowestClearance = log.lowestClearance;
    }
    if (log.firstContact) {
        card.contact = contactOn(*log.firstContact, runway);
        // Rest figures are kept only when there was a contact; a rest without one is dropped.
        if (log.firstRest) {
            card.restSeconds = log.firstRest->seconds;
            // Ground-plane distance from the start point, the figure verdictOf compares with
            // parkedWithin.
            card.restDistance = world::horizontalDistance(log.firstRest->at, runway.start);
            card.leftRest = log.leftRest;
        }
    }
    // Whatever happened to the plane, the autopilot never flew it.
    if (!log.tasked) {
        card.verdict = Verdict::NotStarted;
    } else if (card.contact) {
        card.verdict = verdictOf(card, runway, limits);
    }
    return card;
}

Verdict judge(const world::FlightLog& log, const world::Runway& runway,
              const JudgingLimits& limits) {
    return scoreLanding(log, runway, limits).verdict;
}

nlohmann::ordered_json scorecardJson(const Scorecard& card) {
    nlohmann::ordered_json json;
    json["verdict"] = verdictName(card.verdict);
    json["lowest_clearance"] = orNull(card.lowestClearance);
    // operator[] creates the key as null, so a card without a contact writes first_contact: null,
    // which readScorecard tests for.
    nlohmann::ordered_json& contact = json["first_contact"];
    if (card.contact) {
        const FirstContact& first = *card.contact;
        contact = {{"seconds", first.seconds},
                   {"runway", first.runway},
                   {"past_landing_end", first.pastLandingEnd},
                   {"sideways", first.sideways},
                   {"on_surface", first.onSurface},
                   {"on_water", first.onWater},
                   {"sink", first.sink},
                   {"slope", first.slope},
                   {"heading_off", first.headingOff},
                   {"ground_speed", first.groundSpeed},
                   {"bank", first.bank},
                   {"pitch", first.pitch},
                   {"gear_down", first.gearDown},
                   {"damage", world::damageName(first.damage)}};
    }
    // first_rest is always an object, with null members when there was no rest.
    json["first_rest"] = {{"seconds", orNull(card.restSeconds)},
                          {"distance", orNull(card.restDistance)}};
    json["left_rest"] = card.leftRest;
    return json;
}

Scorecard readScorecard(const nlohmann::ordered_json& json, const std::string& file) {
    Scorecard card;
    // json.at throws nlohmann's out_of_range on a missing key, and so does each at below.
    card.verdict = named(verdictNamed, json.at("verdict"), "verdict", file);
    card.lowestClearance = optionalNumber(json.at("lowest_clearance"));
    if (const auto& contact = json.at("first_contact"); !contact.is_null()) {
        card.contact =
            FirstContact{contact.at("seconds").get<double>(),
                         contact.at("runway").get<int>(),
                         contact.at("past_landing_end").get<double>(),
                         contact.at("sideways").get<double>(),
                         contact.at("on_surface").get<bool>(),
                         contact.at("on_water").get<bool>(),
                         contact.at("sink").get<double>(),
                         contact.at("slope").get<double>(),
                         contact.at("heading_off").get<double>(),
                         contact.at("ground_speed").get<double>(),
                         contact.at("bank").get<double>(),
                         contact.at("pitch").get<double>(),
                         contact.at("gear_down").get<bool>(),
                         named(world::damageNamed, contact.at("damage"), "damage", file)};
    }
    // A null first_rest is accepted even though scorecardJson always writes an object.
    if (const auto& rest = json.at("first_rest"); !rest.is_null()) {
        card.restSeconds = optionalNumber(rest.at("seconds"));
        card.restDistance = optionalNumber(rest.at("distance"));
    }
    card.leftRest = json.at("left_rest").get<bool>();
    return card;
}

// The 14 commas make 15 empty fields, one for each contact column from contact_seconds to
// wreck_cause.
std::string scorecardCsvLine(int airstrip, int run, const Scorecard& card) {
    // One empty field a contact column, the same count as the header.
    std::string contact = ",,,,,,,,,,,,,,";
    if (const auto& first = card.contact) {
        // wreck_cause is filled only for a wrecking contact and is empty otherwise.
        const bool wrecked = world::wrecks(first->damage);
        char text[256];
        std::snprintf(text, sizeof text,
                      "%.2f,%d,%.1f,%.1f,%d,%d,%.2f,%.1f,%.1f,%.2f,%.1f,%.1f,%d,%d,%s",
                      first->seconds, first->runway, first->pastLandingEnd, first->sideways,
                      first->onSurface ? 1 : 0, first->onWater ? 1 : 0, first->sink, first->slope,
                      first->headingOff, first->groundSpeed, first->bank, first->pitch,
                      first->gearDown ? 1 : 0, wrecked ? 1 : 0,
                      wrecked ? world::damageName(first->damage) : "");
        contact = text;
    }
    char line[512];
    // Four leading fields, 15 contact fields and three rest fields give the header's 22 columns.
    // left_rest is blank when there was no rest.
    std::snprintf(line, sizeof line, "%d,%d,%s,%s,%s,%s,%s,%s", airstrip, run,
                  verdictName(card.verdict), field(card.lowestClearance).c_str(), contact.c_str(),
                  field(card.restSeconds).c_str(), field(card.restDistance, "%.1f").c_str(),
                  card.restSeconds ? (card.leftRest ? "1" : "0") : "");
    return line;
}

} // namespace sim
