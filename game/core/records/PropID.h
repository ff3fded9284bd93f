#pragma once

#include "game/core/records/EnumNames.h"

namespace KnapsackModule {

// Item identifier. The thousands digit is the kind (see PropKind.h); enumerator names double as
// object and resource names.
#define CASTAWAY_PROP_IDS(X)                                                                                 \
    /* Empty slot */                                                                                         \
    X(Null, 0)                                                                                               \
    /* Materials */                                                                                          \
    X(M_Wood, 1001)                                                                                          \
    X(M_Rock, 1002)                                                                                          \
    X(M_Fiber, 1003)                                                                                         \
    X(M_Branch, 1004)                                                                                        \
    X(M_IronOrg, 1005)                                                                                       \
    X(M_CopperOrg, 1006)                                                                                     \
    X(M_GoldOrg, 1007)                                                                                       \
    X(M_IronSmall, 1008)                                                                                     \
    X(M_CopperSmall, 1009)                                                                                   \
    X(M_GoldOrgSmall, 1010)                                                                                  \
    X(M_WoodPlank, 1011)                                                                                     \
    X(M_Rope, 1012)                                                                                          \
    X(M_Bone, 1013)                                                                                          \
    X(M_Fur, 1014)                                                                                           \
    X(M_IronNail, 1015)                                                                                      \
    X(M_PumpkinSeed, 1016)                                                                                   \
    X(M_WatermelonSeed, 1017)                                                                                \
    X(M_CarrotSeed, 1018)                                                                                    \
    /* Consumables; C_Gold is the gold balance */                                                            \
    X(C_Gold, 2001)                                                                                          \
    X(C_Water, 2002)                                                                                         \
    X(C_Berry, 2003)                                                                                         \
    X(C_Raw, 2004)                                                                                           \
    X(C_Apple, 2005)                                                                                         \
    X(C_Coconut, 2006)                                                                                       \
    X(C_Mushroom, 2007)                                                                                      \
    X(C_SalmonFish, 2008)                                                                                    \
    X(C_BirdEgg, 2009)                                                                                       \
    X(C_Honey, 2010)                                                                                         \
    X(C_HemostasisGrass, 2011)                                                                               \
    X(C_Barbecue, 2012)                                                                                      \
    X(C_BoiledMeat, 2013)                                                                                    \
    X(C_FruitSalad, 2014)                                                                                    \
    X(C_PumpkinSoup, 2015)                                                                                   \
    X(C_MushroomSoup, 2016)                                                                                  \
    X(C_Omelette, 2017)                                                                                      \
    X(C_RoastFish, 2018)                                                                                     \
    X(C_RelishGreens, 2019)                                                                                  \
    X(C_RelishMeat, 2020)                                                                                    \
    X(C_Bandage, 2021)                                                                                       \
    X(C_HpDrug, 2022)                                                                                        \
    X(C_Pumpkin, 2023)                                                                                       \
    X(C_Carrot, 2024)                                                                                        \
    X(C_Clam, 2025)                                                                                          \
    X(C_DinosaurEgg, 2026)                                                                                   \
    X(C_Watermelon, 2027)                                                                                    \
    /* Equipment */                                                                                          \
    X(E_Cloth_Cap, 3001)                                                                                     \
    X(E_Cloth_Clothing, 3002)                                                                                \
    X(E_Cloth_Glove, 3003)                                                                                   \
    X(E_Cloth_Pants, 3004)                                                                                   \
    X(E_Cloth_Shoe, 3005)                                                                                    \
    X(E_Fur_Cap, 3006)                                                                                       \
    X(E_Fur_Clothing, 3007)                                                                                  \
    X(E_Fur_Glove, 3008)                                                                                     \
    X(E_Fur_Pants, 3009)                                                                                     \
    X(E_Fur_Shoe, 3010)                                                                                      \
    X(E_Armoured_Cap, 3011)                                                                                  \
    X(E_Armoured_Clothing, 3012)                                                                             \
    X(E_Armoured_Glove, 3013)                                                                                \
    X(E_Armoured_Pants, 3014)                                                                                \
    X(E_Armoured_Shoe, 3015)                                                                                 \
    /* Weapons; W_Fist is the bare hand */                                                                   \
    X(W_Fist, 4001)                                                                                          \
    X(W_Rock_Axe, 4002)                                                                                      \
    X(W_Iron_Axe, 4003)                                                                                      \
    X(W_Rock_PickAxe, 4004)                                                                                  \
    X(W_Iron_PickAxe, 4005)                                                                                  \
    X(W_Wood_Spear, 4006)                                                                                    \
    X(W_Iron_Spear, 4007)                                                                                    \
    X(W_Bone_Knife, 4008)                                                                                    \
    X(W_Iron_Knife, 4009)                                                                                    \
    X(W_Mack, 4010)                                                                                          \
    X(W_Fusee_Gun, 4011)                                                                                     \
    X(W_Hand_Gun, 4012)                                                                                      \
    X(W_Shot_Gun, 4013)                                                                                      \
    X(W_Stun_Gun, 4014)                                                                                      \
    X(W_Small_RPG, 4015)                                                                                     \
    X(W_Ice_Gun, 4016)                                                                                       \
    X(W_Flamethrower, 4017)                                                                                  \
    X(W_Rifle_Gun, 4018)                                                                                     \
    X(W_Big_RPG, 4019)                                                                                       \
    X(W_HeavyShot_Gun, 4020)                                                                                 \
    /* Buildings; B_Knapsack marks hand-made recipes */                                                      \
    X(B_House_Lv1, 5001)                                                                                     \
    X(B_House_Lv2, 5002)                                                                                     \
    X(B_House_Lv3, 5003)                                                                                     \
    X(B_Bed, 5004)                                                                                           \
    X(B_Storage, 5005)                                                                                       \
    X(B_CampingFrame, 5006)                                                                                  \
    X(B_WaterDevice, 5007)                                                                                   \
    X(B_WorkBench, 5008)                                                                                     \
    X(B_Furnace, 5009)                                                                                       \
    X(B_Warehouse, 5010)                                                                                     \
    X(B_Wharf, 5011)                                                                                         \
    X(B_Ship, 5012)                                                                                          \
    X(B_Cropland, 5013)                                                                                      \
    X(B_Rail, 5014)                                                                                          \
    X(B_Knapsack, 5015)                                                                                      \
    /* Creatures */                                                                                          \
    X(Z_Ankylo, 6001)                                                                                        \
    X(Z_Pterosaur, 6002)                                                                                     \
    X(Z_Velociraptor, 6003)                                                                                  \
    X(Z_T_Rex, 6004)                                                                                         \
    X(Z_Triceratops, 6005)                                                                                   \
    X(Z_Spinosaurus, 6006)                                                                                   \
    X(Z_Mammoth, 6007)                                                                                       \
    X(Z_Sarcosuchus, 6008)                                                                                   \
    X(Z_Megalodon, 6009)                                                                                     \
    X(Z_Sinotherium, 6010)                                                                                   \
    X(Z_DODO, 6011)                                                                                          \
    X(Z_Cow, 6012)                                                                                           \
    X(Z_HerbivorousDragon, 6013)                                                                             \
    X(Z_CoconutCrab, 6014)                                                                                   \
    X(Z_Rabbit, 6015)                                                                                        \
    X(Z_Chicken, 6016)                                                                                       \
    X(Z_Sheep, 6017)                                                                                         \
    X(Z_FieryDragon, 6018)                                                                                   \
    X(Z_Scorpion, 6019)                                                                                      \
    X(Z_Gorilla, 6020)                                                                                       \
    X(Z_CyclopiaFreak, 6021)                                                                                 \
    X(Z_DragonScorpion, 6022)                                                                                \
    X(Z_Unicorn, 6023)                                                                                       \
    /* World objects */                                                                                      \
    X(D_Coconut_Tree, 7001)                                                                                  \
    X(D_Birch_Tree, 7002)                                                                                    \
    X(D_Apple_Tree, 7003)                                                                                    \
    X(D_Pine_Tree, 7004)                                                                                     \
    X(D_JunJun_Tree, 7005)                                                                                   \
    X(D_Berry_Tree, 7006)                                                                                    \
    X(D_Mushroom_Tree, 7007)                                                                                 \
    X(D_Bush, 7008)                                                                                          \
    X(D_HsGrass_Pile, 7009)                                                                                  \
    X(D_Grasscluster, 7010)                                                                                  \
    X(D_Rock_S, 7011)                                                                                        \
    X(D_Rock_M, 7012)                                                                                        \
    X(D_Rock_B, 7013)                                                                                        \
    X(D_IronOrg_S, 7014)                                                                                     \
    X(D_IronOrg_M, 7015)                                                                                     \
    X(D_IronOrg_B, 7016)                                                                                     \
    X(D_CopperOrg_S, 7017)                                                                                   \
    X(D_CopperOrg_M, 7018)                                                                                   \
    X(D_CopperOrg_B, 7019)                                                                                   \
    X(D_GoldOrg_S, 7020)                                                                                     \
    X(D_GoldOrg_M, 7021)                                                                                     \
    X(D_GoldOrg_B, 7022)                                                                                     \
    X(D_Honeycomb, 7023)                                                                                     \
    X(D_BirdsNest, 7024)                                                                                     \
    X(D_Bucket, 7025)                                                                                        \
    X(D_MainBox, 7026)                                                                                       \
    X(D_Package, 7027)
// Expands the list twice, first into enumerators and then into name pairs, so it must stand before
// the #undef and inside this namespace, where EnumTable is declared. EnumName(PropID::W_Hand_Gun)
// then gives "W_Hand_Gun", and EnumFromName("W_Hand_Gun") gives id 4012. A number outside the
// list, such as 1999, has an empty name, and an unknown name gives nullopt, whereas "Null" is a
// real entry and gives PropID::Null. A repeated name fails to compile, but a repeated number does
// not: EnumName() would return the earlier name for both. Both look-ups scan from the top of the
// list.
CASTAWAY_ENUM(PropID, CASTAWAY_PROP_IDS)
#undef CASTAWAY_PROP_IDS

} // namespace KnapsackModule
