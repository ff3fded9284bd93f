#pragma once

namespace engine {

// The phone's short vibration. The desktop has no motor: the call is logged ("Vibrate") so that tests and
// scenario scripts can see it happen.
class Vibration {
public:
    static void Vibrate();
};

} // namespace engine
