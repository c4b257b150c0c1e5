#pragma once
// Builds the game's main scene into the current Application.
namespace content {

void BuildMainScene();

} // namespace content
