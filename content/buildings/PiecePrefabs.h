#pragma once

namespace castaway {

// "Building/<piece>" for the six free-building pieces. Pieces stand on a 3 m grid, their origin at
// the middle of their underside; a wall lies along its local x axis. Children by index:
//   Roof_Metal   0 wall sockets on its edges, 1 sockets for the next roofs, 2 the stairs socket
//   Floor_Wood   0 wall sockets on its edges, 1 (none), 2 the stairs socket
//   Wall_Wood    0 (none), 1 roof and floor sockets, 2 the wall socket on top, 3 stairs sockets
//   Doorway_Wood, Window Frame_Wood   0 (none), 1 roof and floor sockets, 2 the wall socket on top
// and the model last. Colliders are solid, on the layer "Socket" ("Stairs" for the stairs).
void RegisterPiecePrefabs();

} // namespace castaway
