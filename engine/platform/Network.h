#pragma once

namespace engine {

// Internet reachability as learnt from the requests made through HttpClient: any HTTP response means
// reachable; a failure to resolve, connect, or exchange data means unreachable until the next response.
// Other failures (refused addresses, certificate errors, oversized replies) say nothing about the network
// and leave the answer as it was. Before the first outcome the answer is unknown, which counts as reachable
// so that nothing warns about a missing network at start-up. Main thread only.
class Network {
public:
    enum class Reachability { Unknown, Reachable, Unreachable };

    static bool InternetReachable() { return state != Reachability::Unreachable; }
    static Reachability State() { return state; }

    static void ReportResponse() { state = Reachability::Reachable; }
    static void ReportConnectionFailure() { state = Reachability::Unreachable; }
    static void Reset() { state = Reachability::Unknown; }

private:
    static inline Reachability state = Reachability::Unknown;
};

} // namespace engine
