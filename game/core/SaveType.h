#pragma once

// Which save record a save or load concerns.
enum class SaveType { SaveModuleData = 0, SaveSystemData = 1 };
