#include "host/stand_in.h"
#include "runtime/entry.h"
#include "sim/process/plugin_loader.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

// On Linux the plugin is linked into the simulator; attaching is a direct call.
void loadPlugin() { host::loadModule(onModuleNotification); }

void loadPlugin(const std::filesystem::path& module) {
    // Local: the module's own symbols never stand in for the simulator's.
    void* plugin = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = plugin != nullptr ? dlsym(plugin, "volmiraModuleNotification") : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "volmira-sim: cannot load %s: %s\n", module.c_str(), dlerror());
        std::exit(1);
    }
    host::loadModule(reinterpret_cast<host::ModuleNotification>(entry));
}

std::filesystem::path recorderPlugin() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "recorder" /
           "Volmira.so";
}

void unloadPlugin() { host::unloadModule(); }
