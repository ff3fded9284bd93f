#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Header names compare without regard to ASCII case, as HTTP wants.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

using HttpHeaders = std::map<std::string, std::string, CaseInsensitiveLess>;

struct HttpResponse {
    long status = 0;     // 0 when no response arrived
    HttpHeaders headers; // of the final response (after redirects); repeated names joined with ", "
    std::string body;    // raw bytes (text or an image), empty for headers-only requests
    bool ok = false;     // the transfer completed with a 2xx status
    std::string error;   // why not ok: the transport error, or "HTTP <status>"
};

} // namespace engine
