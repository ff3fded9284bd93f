#pragma once

// Registers the scene "MenuScene": the lifetime objects, the canvas and the start menu.
void RegisterMenuScene();
