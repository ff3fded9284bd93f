/*
 * Exercises the weapon component on a real player: wear and breaking, armour models, and the
 * special attacks of launchers, beam guns and the flamethrower. Weapons live in the equipment
 * column, the hand shows one of them, and the saved record names the one to keep, so a broken
 * weapon has to be replaced in each of these places. Special shots start as children of the weapon
 * model, which is why they are looked up before or shortly after the first frame.
 */
#include "game/player/WeaponCtrl.h"

#include "content/effects/EffectContent.h"
#include "game/player/RpgMove.h"
#include "tests/game/player/PlayerFixture.h"

using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

class WeaponCtrlTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        castaway::InstallEffectContent();
        weapons = player->GetComponent<WeaponCtrl>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use weapons
        // without a check.
        ASSERT_NE(weapons, nullptr);
    }
    static ItemGridData& Column(int slot) {
        // Returns a reference into the live list, so assigning to it changes the player's
        // equipment directly.
        return KnapsackManager::Knapsack_EquipmentColumn->propDataList[static_cast<size_t>(slot)];
    }
    bool ModelShown(PropID id) const {
        engine::Transform* model = player->equipmentParent->Find(std::string(KnapsackModule::EnumName(id)));
        // A model that was never created counts as not shown, so the check also works before the
        // armour is first worn.
        return model && model->GetGameObject()->ActiveSelf();
    }

    WeaponCtrl* weapons = nullptr;
};

TEST_F(WeaponCtrlTest, BareHandsNeverWear) {
    ItemGridData fist(PropID::W_Fist, 1, 0, 100, 0);
    // Fifty uses at 5 each would cost 250, far more than the fist's 100, so any wear at all would
    // show.
    for (int i = 0; i < 50; ++i)
        weapons->SetCurrentWeaponHp(fist, WeaponCtrl::kWearPerUse);
    EXPECT_EQ(fist.hp, 100);
    EXPECT_EQ(fist.propID, PropID::W_Fist);
    // An empty slot must stay at 0 and not drop below it or be treated as a weapon that breaks.
    ItemGridData empty;
    weapons->SetCurrentWeaponHp(empty, WeaponCtrl::kWearPerUse);
    EXPECT_EQ(empty.hp, 0);
    EXPECT_EQ(empty.propID, PropID::Null);
}

TEST_F(WeaponCtrlTest, AWeaponWithFiveDurabilityBreaksOnItsNextUseAndTheHandFallsBack) {
    struct Case {
        int brokenSlot;
        PropID inSlot0; // what slot 0 holds apart from the breaking weapon
        PropID fallback;
    };
    // When slot 0 itself breaks, nothing is left and the hand falls back to the fist. When slot 2
    // breaks, the spear in slot 0 takes over.
    const Case cases[] = {{0, PropID::Null, PropID::W_Fist}, {2, PropID::W_Wood_Spear, PropID::W_Wood_Spear}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brokenSlot);
        // Slot 0 has to be filled first: in the first case the axe then overwrites it, in the
        // second it stays beside the axe.
        Column(0) = ItemGridData(c.inSlot0, c.inSlot0 == PropID::Null ? 0 : 1, 0, 120, 0);
        // Durability 10 allows exactly two uses: the first leaves 5 and the axe holds, the second
        // reaches 0 and it breaks.
        Column(c.brokenSlot) = ItemGridData(PropID::W_Rock_Axe, 1, c.brokenSlot, 10, c.brokenSlot);
        player->SwitchWeapon(Column(c.brokenSlot), false);
        weapons->SetCurrentWeaponHp(Column(c.brokenSlot), WeaponCtrl::kWearPerUse);
        EXPECT_EQ(Column(c.brokenSlot).hp, 5);
        EXPECT_EQ(player->currentWeaponProp->propID, PropID::W_Rock_Axe) << "5 left still holds";
        // Clears the messages of the earlier case, so the one about breaking must come from the
        // next use.
        engine::Log::ClearCapture();
        weapons->SetCurrentWeaponHp(Column(c.brokenSlot), WeaponCtrl::kWearPerUse);
        EXPECT_EQ(Column(c.brokenSlot).propID, PropID::Null);
        EXPECT_EQ(Column(c.brokenSlot).count, 0);
        EXPECT_EQ(player->currentWeaponProp->propID, c.fallback);
        ASSERT_TRUE(Save().saveWeapon);
        EXPECT_EQ(Save().saveWeapon->propID, c.fallback);
        if (c.fallback == PropID::W_Fist) {
            EXPECT_EQ(Save().saveWeapon->hp, 100);
        }
        EXPECT_TRUE(engine::Log::Contains("武器已损坏"));
        // The fallback's model is the one in hand.
        EXPECT_TRUE(player->weaponParent->Find(std::string(KnapsackModule::EnumName(c.fallback)))
                        ->GetGameObject()
                        ->ActiveSelf());
        EXPECT_FALSE(player->weaponParent->Find("W_Rock_Axe")->GetGameObject()->ActiveSelf());
    }
}

TEST_F(WeaponCtrlTest, AFurCapReplacesTheClothCapAndLeavesTheClothing) {
    weapons->SwitchEquipment(PropID::E_Cloth_Cap);
    weapons->SwitchEquipment(PropID::E_Cloth_Clothing);
    EXPECT_TRUE(ModelShown(PropID::E_Cloth_Cap));
    EXPECT_TRUE(ModelShown(PropID::E_Cloth_Clothing));
    // Only the model of the same kind is replaced: the old cap disappears, while the clothing is
    // another kind and stays.
    weapons->SwitchEquipment(PropID::E_Fur_Cap);
    EXPECT_TRUE(ModelShown(PropID::E_Fur_Cap));
    EXPECT_FALSE(ModelShown(PropID::E_Cloth_Cap));
    EXPECT_TRUE(ModelShown(PropID::E_Cloth_Clothing));
    weapons->DischargeEquipment(PropID::E_Fur_Cap);
    EXPECT_FALSE(ModelShown(PropID::E_Fur_Cap));
    EXPECT_TRUE(ModelShown(PropID::E_Cloth_Clothing));
    // A weapon is not armour: nothing changes and the reason is logged.
    weapons->SwitchEquipment(PropID::W_Rock_Axe);
    EXPECT_TRUE(engine::Log::Contains("不是装备ID：4002:4"));
    EXPECT_TRUE(ModelShown(PropID::E_Cloth_Clothing));
}

TEST_F(WeaponCtrlTest, RocketLaunchersFireARocketForwardAndBeamGunsABeamAtTheMuzzle) {
    Equip(0, PropID::W_Small_RPG);
    HoldMainWeapon();
    ASSERT_TRUE(weapons->SpecialWeaponCheck());
    // The rocket is a child with the launcher's own name. It has to be found before a frame runs,
    // because it then leaves its parent.
    engine::GameObject* rocket = engine::GameObject::Find("W_Small_RPG/W_Small_RPG");
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->GetComponent<RpgMove>()->speed, WeaponCtrl::kRocketSpeed);
    const engine::Vector3 start = rocket->GetTransform()->Position();
    engine::Engine::RunFor(0.2f);
    EXPECT_EQ(rocket->GetTransform()->Parent(), nullptr) << "flies free of the launcher";
    const engine::Vector3 travel = rocket->GetTransform()->Position() - start;
    // The dot product measures only the part of the travel along the player's facing. More than 4
    // units in 0.2 s means over 20 units per second forward.
    EXPECT_GT(engine::Vector3::Dot(travel, player->GetTransform()->Forward()), 4);

    Equip(0, PropID::W_Stun_Gun);
    HoldMainWeapon();
    ASSERT_TRUE(weapons->SpecialWeaponCheck());
    engine::Transform* gun = player->weaponParent->Find("W_Stun_Gun");
    engine::Transform* beam = gun->Find("W_Stun_Gun");
    ASSERT_NE(beam, nullptr);
    // Child 0 of the gun marks the muzzle. Both are children of the gun, so their local positions
    // can be compared directly.
    EXPECT_TRUE(engine::Vector3::Exact(beam->LocalPosition(), gun->GetChild(0)->LocalPosition()));

    Equip(0, PropID::W_Rock_Axe);
    HoldMainWeapon();
    EXPECT_FALSE(weapons->SpecialWeaponCheck());
}

TEST_F(WeaponCtrlTest, AFlamethrowerAttackRestartsTheFlameAtTheMuzzle) {
    // The flame already exists before the first attack and is only switched on, so its pointer is
    // valid from the start.
    ASSERT_TRUE(weapons->flamethrowerEffect);
    EXPECT_FALSE(weapons->flamethrowerEffect->ActiveSelf());
    Equip(0, PropID::W_Flamethrower);
    HoldMainWeapon();
    player->AtkTakeEvent();
    EXPECT_TRUE(weapons->flamethrowerEffect->ActiveSelf());
    // The flame follows its target one frame late, so a few frames are needed before it sits at
    // the muzzle.
    engine::Engine::RunFrames(3);
    const engine::Vector3 muzzle = player->weaponParent->Find("W_Flamethrower/muzzle")->Position();
    EXPECT_LT(engine::Vector3::Distance(weapons->flamethrowerEffect->GetTransform()->Position(), muzzle),
              0.05f);
    EXPECT_EQ(Column(0).hp, 145);
}

} // namespace
