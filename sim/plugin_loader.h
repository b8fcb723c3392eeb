#pragma once

// Attaches the plugin to the stand-in hook the way the platform's loader does.
void loadPlugin();
