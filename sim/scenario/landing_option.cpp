/*
 * Maps the names --landing takes onto the plugin's landing rows, and reconciles a chosen landing
 * with a scenario's Volmira.ini. landingLineOf pushes the ini text through the plugin's own
 * readers by way of a temporary file. It reads the control key first, so the landing line is read
 * from where the plugin itself finds it. landingOfIni and iniWithLanding both start from that
 * reading. iniWithLanding then returns the ini unchanged, refuses one that names another landing,
 * or appends the chosen row's line.
 */
#include "sim/scenario/landing_option.h"

#include "settings/control_key.h"
#include "settings/landing_line.h"
#include "sim/checks/input_error.h"

#include <cstdio>
#include <memory>

namespace sim {
namespace {

// Linear search of landingRows, matching `name` against the plugin's name for each row's mode. It
// returns null when nothing matches, which landingName reports as an error and iniWithLanding
// treats as nothing to add.
const LandingRow* rowNamed(const std::string& name) {
    for (const LandingRow& row : landingRows) {
        if (name == autopilot::landingModeName(row.mode)) {
            return &row;
        }
    }
    return nullptr;
}

// Joins the row names with " or ": rows named A and B give "A or B". The first name gets no
// separator because `names` is still empty then.
std::string rowNames() {
    std::string names;
    for (const LandingRow& row : landingRows) {
        names += std::string(names.empty() ? "" : " or ") + autopilot::landingModeName(row.mode);
    }
    return names;
}

// What the plugin's reader makes of `ini`: the key's read, then the lines after it.
settings::LandingLine landingLineOf(const std::optional<std::string>& ini) {
    if (!ini) {
        return settings::readLandingLine(nullptr);
    }
    // The unique_ptr closes the temporary file on every exit, including the throw. A short write
    // is refused, so a partly copied ini is never parsed.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    if (!file || std::fwrite(ini->data(), 1, ini->size(), file.get()) != ini->size()) {
        throw InputError("Volmira.ini: cannot be read back through a temporary file");
    }
    std::rewind(file.get());
    // The key is consumed first, so that the landing reader starts on the lines after it.
    settings::readControlKey(file.get(), 0);
    return settings::readLandingLine(file.get());
}

} // namespace

ValueCheck landingName() {
    return {rowNames(), [](const std::string& value) {
                return rowNamed(value) != nullptr
                           ? std::string()
                           : "\"" + value + "\" is no landing; give " + rowNames();
            }};
}

std::string landingOfIni(const std::optional<std::string>& ini) {
    return autopilot::landingModeName(landingLineOf(ini).landing);
}

std::optional<std::string> iniWithLanding(const std::optional<std::string>& ini,
                                          const std::string& landing) {
    const settings::LandingLine named = landingLineOf(ini);
    if (landing == autopilot::landingModeName(named.landing)) {
        return ini;
    }
    // The ini already names a different landing. Its raw value is echoed in the error with control
    // bytes and DEL replaced by '?', so the message stays printable.
    if (named.named) {
        std::string value = named.value;
        for (char& byte : value) {
            const auto code = static_cast<unsigned char>(byte);
            byte = code < ' ' || code == 0x7f ? '?' : byte;
        }
        throw InputError("the scenario's ini chooses the " +
                         std::string(autopilot::landingModeName(named.landing)) +
                         " landing (\"landing=" + value + "\"), --landing " + landing +
                         ": give one or the other");
    }
    const LandingRow* row = rowNamed(landing);
    // An unknown name, or a row with no line (the default landing), leaves the ini unchanged.
    if (row == nullptr || row->iniLine == nullptr) {
        return ini;
    }
    std::string text = ini.value_or("");
    // The key is read first: a file without one reads as the key 0.
    if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
        text = "0\n";
    }
    // `text` cannot be empty here, because a blank ini became "0\n", so back() is defined. The
    // line is ended so the appended one stands on its own: "7" becomes "7\nlanding=guided\n".
    if (text.back() != '\n') {
        text += '\n';
    }
    return text + row->iniLine + "\n";
}

} // namespace sim
