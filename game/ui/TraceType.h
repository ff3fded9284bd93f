#pragma once

// Why a screen marker follows a target; every kind looks the same.
enum class TraceType { End = 0, MainTask = 1, Door = 2, House = 3 };
