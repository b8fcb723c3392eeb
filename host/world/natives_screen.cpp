// The text commands behind the feed and the help box.

#include "game/natives.h"
#include "host/world/native_handlers.h"

namespace world {

// The feed and the help box share one begin handler and one add handler; only the matching end
// call decides what the gathered text becomes.
void installScreenNatives(World& world) {
    const auto begin = [&world](host::NativeCall&) { world.screen().beginText(); };
    const auto addText = [&world](host::NativeCall& call) {
        world.screen().addText(call.pointerArg<const char>(0));
    };
    answer(natives::BEGIN_TEXT_COMMAND_THEFEED_POST.hash, begin);
    answer(natives::ADD_TEXT_COMPONENT_SUBSTRING_KEYBOARD_DISPLAY.hash, addText);
    // The handler returns whatever postFeed yields for the current frame.
    answer(natives::END_TEXT_COMMAND_THEFEED_POST_TICKER.hash, [&world](host::NativeCall& call) {
        call.returnInt(world.screen().postFeed(world.frame()));
    });
    // The item to remove is the first argument, and the removal is stamped with the current frame.
    answer(natives::THEFEED_REMOVE_ITEM.hash, [&world](host::NativeCall& call) {
        world.screen().removeFeedItem(call.intArg(0), world.frame());
    });
    answer(natives::BEGIN_TEXT_COMMAND_DISPLAY_HELP.hash, begin);
    answer(natives::ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME.hash, addText);
    answer(natives::END_TEXT_COMMAND_DISPLAY_HELP.hash, [&world](host::NativeCall& call) {
        // Only the fourth argument is read; the other arguments change nothing here.
        world.screen().showHelp(call.intArg(3), world.frame());
    });
}

} // namespace world
