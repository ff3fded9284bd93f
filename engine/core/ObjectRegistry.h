#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Object;
class Transform;

// Engine-internal bookkeeping of live objects: every game object, the root transforms in sibling order,
// the queues of pending wakes, starts and destructions.
// Lists may hold nullptr where something was removed during a frame; Compact() closes the gaps.
class ObjectRegistry {
public:
    static int NextInstanceId();

    static void AddObject(GameObject* object);
    static void RemoveObject(GameObject* object);
    static const std::vector<GameObject*>& Objects();
    static std::vector<Transform*>& Roots();

    // While a builder runs, behaviours that would wake are queued and woken when the outermost
    // builder ends.
    struct BuildScope {
        BuildScope() { BeginBuild(); }
        ~BuildScope() { EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static void BeginBuild();
    static void EndBuild();
    static bool Building();
    static void QueueWake(Behaviour* behaviour);

    static void QueueStart(Behaviour* behaviour);
    static void RunPendingStarts();

    static void ScheduleDestroy(Object* object, float due);
    // Destroys everything whose time has come, including what those destructions schedule.
    static void RunDueDestroys();

    static void Compact();
    // Destroys every object, kept ones included, and clears the queues.
    static void DestroyAll();
};

} // namespace engine
