#include "host/stand_in.h"
#include "sim/process/import_redirect.h"
#include "sim/process/plugin_loader.h"

#include <filesystem>
#include <string>
#include <windows.h>

namespace {

HMODULE plugin = nullptr;

ULONGLONG WINAPI virtualClock() { return host::pluginTick(); }

[[noreturn]] void loaderFault(const std::filesystem::path& module, const char* what) {
    throw PluginError(module.string() + ": " + what + " (error " + std::to_string(GetLastError()) +
                      ")");
}

// Volmira.asi is taken from beside the simulator, as the hook takes it from the game folder.
std::filesystem::path simulatorFolder() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return std::filesystem::path(path).parent_path();
}

} // namespace

void loadPlugin() { loadPlugin(simulatorFolder() / "Volmira.asi"); }

std::filesystem::path recorderPlugin() { return simulatorFolder() / "recorder" / "Volmira.asi"; }

// The system loader maps the module, binds its imports to our ScriptHookV.dll and
// runs DllMain, which registers the script through that import table.
void loadPlugin(const std::filesystem::path& module) {
    plugin = LoadLibraryW(module.c_str());
    if (plugin == nullptr) {
        loaderFault(module, "cannot be loaded");
    }
    // The plugin's 100 ms gates read KERNEL32's clock; the virtual one makes a run
    // as deterministic as on Linux, frames running as fast as the machine allows.
    if (!redirectImport(plugin, "KERNEL32.dll", "GetTickCount64",
                        reinterpret_cast<const void*>(&virtualClock))) {
        loaderFault(module, "does not import GetTickCount64");
    }
}

// Mapped as an image only: its imports are not bound and DllMain does not
// run, so nothing registers with the stand-in hook before the run.
void checkPlugin(const std::filesystem::path& module) {
    HMODULE image = LoadLibraryExW(module.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (image == nullptr) {
        loaderFault(module, "cannot be loaded");
    }
    FreeLibrary(image);
}

void unloadPlugin() {
    if (plugin != nullptr && FreeLibrary(plugin)) {
        plugin = nullptr;
    }
}
