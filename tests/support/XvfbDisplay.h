#pragma once

#include <string>
#include <sys/types.h>

// A private X server for a test: Xvfb on the first free display number from a start that depends on the
// process id, stopped again when this goes away.
class XvfbDisplay {
public:
    static bool Available();

    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N" once the server accepts connections; empty when it failed to start.
    const std::string& Name() const { return name; }

private:
    pid_t server = -1;
    std::string name;
};
