#pragma once

// The scripted player's visit to the menu's banner: it taps the banner once
// the list has been read, waits until the gate's answers can be pressed,
// answers wrong twice and then right, and reports the store page opened.

namespace app {

class ScriptedPlayer;

/// False when the banner or the gate never became ready.
bool PassTheGateFromTheBanner(ScriptedPlayer& p);

}  // namespace app
