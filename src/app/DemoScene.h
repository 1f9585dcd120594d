// The demonstration scene shown until the game's boot takes over the app: a night-sky backdrop,
// a title, a spinning, bobbing star sprite, a coin that pulses on a looping sequence, and a gold
// button that throws a burst of sparkles.
#pragma once

namespace engine {
class Scene;
}

namespace app {

// Builds the demo under the scene's root; its animations run on TweenManager::Current().
void BuildDemoScene(engine::Scene& scene);

}  // namespace app
