#include "host/stand_in.h"
#include "runtime/entry.h"
#include "sim/process/plugin_loader.h"

#include <dlfcn.h>
#include <string>

namespace {

// Opened once and kept open: a later open of the same module answers the same
// mapping, so checking it before a run costs the run nothing.
host::ModuleNotification openModule(const std::filesystem::path& module) {
    // Local: the module's own symbols never stand in for the simulator's.
    void* plugin = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = plugin != nullptr ? dlsym(plugin, "volmiraModuleNotification") : nullptr;
    if (entry == nullptr) {
        const char* reason = dlerror();
        throw PluginError(module.string() + ": cannot be loaded: " +
                          (reason != nullptr ? reason : "no volmiraModuleNotification"));
    }
    return reinterpret_cast<host::ModuleNotification>(entry);
}

} // namespace

// On Linux the plugin is linked into the simulator; attaching is a direct call.
void loadPlugin() { host::loadModule(onModuleNotification); }

void loadPlugin(const std::filesystem::path& module) { host::loadModule(openModule(module)); }

void checkPlugin(const std::filesystem::path& module) { openModule(module); }

// Built with everything else (cmake --build --preset linux), or alone as the
// target volmira_recorder_module.
std::filesystem::path recorderPlugin() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "recorder" /
           "Volmira.so";
}

void unloadPlugin() { host::unloadModule(); }
