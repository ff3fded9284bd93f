/*
 * Assembles creature and mount objects from the looks table and puts spawners on the map's spawn
 * areas. InstallCreatureContent registers factories that run Build or BuildMount, while
 * BuildCreature reaches Build directly. Both builders take body width, figure height and look
 * length as their measures, then add the children, agent, animator and ground tilt, and finish
 * with the AI. Tag and layer go on the root first because children copy them, and child order
 * matters because some children are fetched by index.
 */
#include "content/creatures/CreatureContent.h"

#include "content/creatures/CreatureAnimator.h"
#include "content/creatures/CreatureFigure.h"
#include "content/creatures/CreatureLook.h"
#include "content/creatures/CreaturePose.h"
#include "content/creatures/GroundTilt.h"
#include "content/creatures/HeadHPPanelBuilder.h"
#include "content/world/SpawnAreaData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "game/core/PropData.h"
#include "game/core/TableLookup.h"
#include "game/core/records/EnumNames.h"
#include "game/creatures/BossAI.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/EnemyBorn.h"
#include "game/creatures/HeadHPPanel.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountCtrl.h"

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::PropID;

namespace castaway {

namespace {

// The creature's root is scaled 1 to 1.7 at birth; the agent's radius must stay within the crowd's.
constexpr float kMaxAgentRadius = engine::NavMeshWorld::kMaxAgentRadius / 1.7f;
constexpr engine::Color kMountBarBlue{0.2f, 0.55f, 0.95f, 1};

// Tag and layer are copied once, at creation, so a parent must have its own set before its
// children are made; a later change on the parent does not reach them.
GameObject* Child(const std::string& name, Transform* parent, Vector3 position = Vector3::zero()) {
    GameObject* child = GameObject::Create(name, parent);
    child->GetTransform()->SetLocalPosition(position);
    child->layer = parent->GetGameObject()->layer;
    child->tag = parent->GetGameObject()->tag;
    return child;
}

engine::BoxCollider* Box(GameObject* object, Vector3 center, Vector3 size, bool trigger) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

// Width of the body across, from its plan.
float BodyWidth(const CreatureLook& look) {
    // A crab is as wide as it is long; an ape of length 2 comes out 1.4 wide, a plan without a
    // case 0.8. Agent radius, boxes and foot targets derive from this, so a change here alters
    // navigation and collision together.
    switch (look.plan) {
    case BodyPlan::Crab:
        return look.length;
    case BodyPlan::Flier:
        return look.length * 0.4f;
    case BodyPlan::Ape:
        return look.length * 0.7f;
    default:
        return look.length * 0.4f;
    }
}

// How tall the figure stands: the long neck lifts the grazer's head to twice its back.
float FigureHeight(const CreatureLook& look) {
    // Sizes the solid box, the agent and the place of the head bar, so it follows the raised parts
    // rather than the back. A long neck of height 2 gives 4.2, and the bar goes 0.4 above that, at
    // 4.6.
    switch (look.plan) {
    case BodyPlan::LongNeck:
        return look.height * 2.1f;
    case BodyPlan::Scorpion:
        return look.height * 1.5f;
    case BodyPlan::Biped:
        return look.height * 1.15f;
    case BodyPlan::Dragon:
        return look.height * 1.4f;
    default:
        return look.height;
    }
}

// Leans the figure to the slope, sampling the ground under the feet (and a wide body's flanks).
GroundTilt* AddGroundTilt(const CreatureLook& look, GameObject* root, GameObject* model) {
    auto* ground = root->AddComponent<GroundTilt>();
    ground->model = model->GetTransform();
    ground->halfLength = look.length * 0.35f;
    const float width = BodyWidth(look);
    // Crabs and apes pass this test, with widths of 1 and 0.7 of the length; the other plans have
    // 0.4 and keep the component's default. A crab of length 2 gets a halfWidth of 0.8.
    if (width >= look.length * 0.6f) ground->halfWidth = width * 0.4f;
    return ground;
}

// A boss's scene points, after the creature's own children: where hit blood shows, where its
// projectiles are made, the stun stars over its head and the ape king's fist smoke on the ground.
BossAI* AddBossPoints(const CreatureLook& look, BossAI* boss, float height) {
    // Child appends, so these four land behind the six children Build has already made and the
    // earlier indices stay valid. The height passed in is the full figure height, which keeps the
    // stars 0.2 above it.
    Transform* t = boss->GetTransform();
    boss->hurtPoint = Child("HurtPoint", t, {0, look.height * 0.6f, 0})->GetTransform();
    boss->shotPoint = Child("ShotPoint", t, {0, look.height * 0.9f, look.length * 0.5f})->GetTransform();
    boss->headEffect = Child("HeadEffect", t, {0, height + 0.2f, look.length * 0.35f})->GetTransform();
    boss->smokePoint = Child("SmokePoint", t, {0, 0, look.length * 0.5f})->GetTransform();
    return boss;
}

GameObject* Build(const CreatureLook& look) {
    const std::string name(KnapsackModule::EnumName(look.kind));
    GameObject* root = GameObject::Create(name);
    root->tag = "Enemy";
    root->layer = engine::LayerMask::NameToLayer("Enemy");
    Transform* t = root->GetTransform();
    const float width = BodyWidth(look);
    const float height = FigureHeight(look);
    const float length = look.length;

    // The bar has to be the first child: its HeadHPPanel is fetched below through GetChild(0).
    BuildHeadHPPanel(t, height + 0.4f);
    GameObject* model = Child("Model", t);
    BuildCreatureFigure(look, model->GetTransform());
    Child("HitPoint", t, {0, look.height * 0.7f, length * 0.45f});
    GameObject* solid = Child("AICollider", t);
    auto* solidBox = Box(solid, {0, height / 2, 0}, {width, height, length}, false);
    Child("BloodPoint", t, {0, look.height * 0.6f, 0});
    GameObject* lying = Child("AITrigger", t);
    // The box for the fallen body is lower and longer than the upright one, and 1.4 times as wide.
    // It starts disabled and is handed to the AI together with the solid box.
    auto* lyingBox =
        Box(lying, {0, look.height * 0.3f, 0}, {width * 1.4f, look.height * 0.6f, length * 1.2f}, true);
    lyingBox->SetEnabled(false);

    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->radius = std::min(width / 2, kMaxAgentRadius);
    agent->height = height;
    agent->angularSpeed = 240;
    agent->SetEnabled(false);
    const bool boss = EnemyAI::IsBossKind(look.kind);
    // A copy, so that the boss flags are set for this object without altering the shared look.
    CreatureClips clips = look.clips;
    clips.boss = boss;
    clips.takesOff = look.kind == PropID::Z_FieryDragon;
    root->AddComponent<engine::Animator>()->SetController(CreatureAnimatorController(clips));
    root->AddComponent<CreaturePose>()->lyingLift = width / 2;
    AddGroundTilt(look, root, model);

    // AddBossPoints returns the BossAI it was given, so both branches yield an EnemyAI and the
    // assignments below serve either.
    EnemyAI* ai =
        boss ? AddBossPoints(look, root->AddComponent<BossAI>(), height) : root->AddComponent<EnemyAI>();
    ai->prop = look.kind;
    ai->AICollider = solidBox;
    ai->AITrigger = lyingBox;
    ai->hpPanel = t->GetChild(0)->GetGameObject()->GetComponent<HeadHPPanel>();
    return root;
}

// A mount of the kind; none for kinds that cannot be owned.
GameObject* BuildMount(const CreatureLook& look) {
    // Checked before anything is created, so a kind with no row, or with a tamePoint of zero or
    // less, returns null and leaves no half-built object behind.
    const auto* row =
        FirstRow(PropData::MapAssetsZooData(), &JsonDataModule::MapAssetsZooData::prop, look.kind);
    if (!row || row->tamePoint <= 0) return nullptr;
    GameObject* root = GameObject::Create(std::string(KnapsackModule::EnumName(look.kind)));
    root->tag = "Mount";
    root->layer = engine::LayerMask::NameToLayer("Mount");
    Transform* t = root->GetTransform();
    const float width = BodyWidth(look);
    const float height = FigureHeight(look);
    const float length = look.length;

    GameObject* bar = BuildHeadHPPanel(t, height + 0.4f);
    if (Transform* value = bar->GetTransform()->GetChild(0)->Find("value"))
        value->GetGameObject()->GetComponent<engine::Image>()->color = kMountBarBlue;
    bar->GetTransform()->GetChild(0)->GetGameObject()->SetActive(true);
    GameObject* model = Child("Model", t);
    BuildCreatureFigure(look, model->GetTransform());
    BuildSaddle(look, model->GetTransform());
    Child("AttackPoint", t, {0, look.height * 0.7f, length * 0.45f});
    GameObject* ridePoint = Child("RidePoint", t, {0, SaddleHeight(look), 0});
    // LeftFoot must be made before RightFoot, since lPos and rPos are read from children 0 and 1.
    Child("LeftFoot", ridePoint->GetTransform(), {-width * 0.45f, -look.height * 0.3f, 0});
    Child("RightFoot", ridePoint->GetTransform(), {width * 0.45f, -look.height * 0.3f, 0});
    Child("BloodPoint", t, {0, look.height * 0.6f, 0});
    auto* trigger = Box(root, {0, height / 2, 0}, {width * 1.6f, height, length * 1.2f}, true);

    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->radius = std::min(width / 2, kMaxAgentRadius);
    agent->height = height;
    agent->angularSpeed = 360;
    CreatureClips clips = look.clips;
    clips.run = true;
    root->AddComponent<engine::Animator>()->SetController(CreatureAnimatorController(clips));

    // The stick drives it through this while ridden.
    auto* body = root->AddComponent<engine::CharacterController>();
    body->SetRadius(std::min(width / 2, kMaxAgentRadius));
    // A capsule cannot be shorter than its diameter, so a low, wide mount is raised to it: radius
    // 0.5 with height 0.8 gives 1. The order is radius, height, centre, as each step reads the one
    // before; a centre at half the height puts the base at y 0.
    body->SetHeight(std::max(height, body->Radius() * 2));
    body->SetCenter({0, body->Height() / 2, 0});
    auto* ctrl = root->AddComponent<MountCtrl>();
    ctrl->trigger = trigger;
    ctrl->controller = body;
    ctrl->ridePoint = ridePoint->GetTransform();
    ctrl->isCanFly = look.kind == PropID::Z_Pterosaur;
    ctrl->canRide = row->isRiding;
    ctrl->lPos = ridePoint->GetTransform()->GetChild(0)->LocalPosition();
    ctrl->rPos = ridePoint->GetTransform()->GetChild(1)->LocalPosition();
    AddGroundTilt(look, root, model)->ridePoint = ridePoint->GetTransform();
    auto* ai = root->AddComponent<MountAI>();
    ai->prop = look.kind;
    ai->hpPanel = bar->GetComponent<HeadHPPanel>();
    return root;
}

} // namespace

GameObject* BuildCreature(PropID kind) {
    const CreatureLook* look = FindCreatureLook(kind);
    return look ? Build(*look) : nullptr;
}

void InstallCreatureContent() {
    for (const CreatureLook& look : CreatureLooks()) {
        const std::string name(KnapsackModule::EnumName(look.kind));
        // The factories hold a reference to the table entry, not a copy, so the table that
        // CreatureLooks returns must outlive them. Mounts are registered even for kinds that
        // cannot be owned; those factories return null when run.
        engine::Resources::Register("Enemy/" + name, [&look] { return Build(look); });
        engine::Resources::Register("Mount/" + name, [&look] { return BuildMount(look); });
    }
}

void InstallSpawners(Transform* enemyBornPointList) {
    if (!enemyBornPointList) return;
    for (const SpawnAreaData* data :
         enemyBornPointList->GetGameObject()->GetComponentsInChildren<SpawnAreaData>(true)) {
        GameObject* area = data->GetGameObject();
        // Areas that already have a spawner are skipped, so a second call adds nothing to them.
        if (area->GetComponent<EnemyBorn>()) continue;
        auto* spawner = area->AddComponent<EnemyBorn>();
        spawner->radius = data->radius;
        // A kind name that matches no PropID is dropped silently, and the rest of the area's list
        // is still used.
        for (const SpawnCreature& creature : data->creatures)
            if (auto kind = KnapsackModule::EnumFromName<PropID>(creature.kind))
                spawner->enemyBorn.push_back({*kind, creature.maxCount, 0});
        spawner->FitTrigger();
    }
}

} // namespace castaway
