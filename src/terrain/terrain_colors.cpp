/*
 * Finds a block's colour by trying ever looser rules on its name, then shades that colour into a
 * map pixel. blockColor() and blockColorKnown() share lookup(), which goes from the exact table to
 * dyed families, materials named before a suffix, known names behind a qualifier and finally
 * single words; the first hit wins. shadeColumn() works apart from the names: it takes a colour
 * already found, scales it by height and slope, and then blends water over it. The only shared
 * state is the table, built once on first use and only read afterwards.
 */
#include "terrain/terrain_colors.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace terrain {

namespace {

// One row of a colour table, used for both blocks and dyes. Block names stand here without
// "minecraft:", because lookup() strips that prefix before it searches; a row written with it
// would not be found.
struct named {
    const char* name;
    rgb color;
};

// Blocks as they look from above, by the newer names and the older ones the game
// used before it split blocks by kind ("wool" with a colour is "red_wool" to the
// decoder already).
const named kBlocks[] = {
    {"grass_block", 0x6a9f43}, {"grass", 0x6a9f43}, {"dirt", 0x8b623f}, {"coarse_dirt", 0x7a5537},
    {"rooted_dirt", 0x8f6a4c}, {"podzol", 0x6b4a25}, {"mycelium", 0x6f6266}, {"dirt_with_roots", 0x8f6a4c},
    {"grass_path", 0x9a8548}, {"dirt_path", 0x9a8548}, {"farmland", 0x6e4a2b}, {"mud", 0x3c3837},
    {"muddy_mangrove_roots", 0x463b2c}, {"packed_mud", 0x8e6b51}, {"mud_bricks", 0x89684f}, {"clay", 0x9fa4b1},
    {"stone", 0x7d7d7d}, {"cobblestone", 0x7a7a7a}, {"mossy_cobblestone", 0x6e7b5f}, {"smooth_stone", 0x9e9e9e},
    {"stonebrick", 0x797979}, {"stone_bricks", 0x797979}, {"mossy_stone_bricks", 0x6f7b62}, {"granite", 0x9a6b58},
    {"polished_granite", 0x9c6a56}, {"diorite", 0xbdbdbe}, {"polished_diorite", 0xc1c1c3}, {"andesite", 0x888889},
    {"polished_andesite", 0x848686}, {"deepslate", 0x515153}, {"cobbled_deepslate", 0x4d4d50}, {"polished_deepslate", 0x48484a},
    {"deepslate_bricks", 0x464648}, {"deepslate_tiles", 0x363637}, {"tuff", 0x6c6d66}, {"calcite", 0xdfe0dc},
    {"dripstone_block", 0x866b5c}, {"pointed_dripstone", 0x866b5c}, {"bedrock", 0x565656}, {"invisible_bedrock", 0x565656},
    {"gravel", 0x837f7e}, {"sand", 0xdbcfa3}, {"red_sand", 0xbe6621}, {"sandstone", 0xd8cb9b},
    {"red_sandstone", 0xba6621}, {"smooth_sandstone", 0xdccf9e}, {"cut_sandstone", 0xd9cb9b}, {"smooth_red_sandstone", 0xb5621f},
    {"suspicious_sand", 0xd6c89a}, {"suspicious_gravel", 0x837e7c}, {"water", 0x3358d8}, {"flowing_water", 0x3358d8},
    {"lava", 0xd45a12}, {"flowing_lava", 0xd45a12}, {"ice", 0x91b7fd}, {"packed_ice", 0x8db4fa},
    {"blue_ice", 0x74a7fd}, {"frosted_ice", 0x8fb4fb}, {"snow", 0xf6fafa}, {"snow_layer", 0xf2f8f8},
    {"powder_snow", 0xf7fbfb}, {"obsidian", 0x100c1c}, {"crying_obsidian", 0x200a3c}, {"glowingobsidian", 0x3c1c1c},
    {"oak_log", 0x6b5533}, {"spruce_log", 0x3b2712}, {"birch_log", 0xd7d3c8}, {"jungle_log", 0x5a4a1e},
    {"acacia_log", 0x676157}, {"dark_oak_log", 0x3c2e1a}, {"mangrove_log", 0x544228}, {"cherry_log", 0x361d27},
    {"pale_oak_log", 0x4e4641}, {"crimson_stem", 0x5c1a1e}, {"warped_stem", 0x3a3a4d}, {"oak_wood", 0x6b5533},
    {"birch_wood", 0xd7d3c8}, {"spruce_wood", 0x3b2712}, {"oak_leaves", 0x3d7a1c}, {"spruce_leaves", 0x3b5e3b},
    {"birch_leaves", 0x5c8a3e}, {"jungle_leaves", 0x3a8a14}, {"acacia_leaves", 0x4c8a1a}, {"dark_oak_leaves", 0x2f6a14},
    {"mangrove_leaves", 0x4a7a1e}, {"azalea_leaves", 0x5a7a2c}, {"flowering_azalea_leaves", 0x6a7a4a}, {"cherry_leaves", 0xe8b4d4},
    {"pale_oak_leaves", 0x9ea393}, {"leaves", 0x3d7a1c}, {"leaves2", 0x4c8a1a}, {"oak_planks", 0xa2834f},
    {"spruce_planks", 0x735531}, {"birch_planks", 0xc0af79}, {"jungle_planks", 0xa07351}, {"acacia_planks", 0xa85a32},
    {"dark_oak_planks", 0x432b14}, {"mangrove_planks", 0x773630}, {"cherry_planks", 0xe3b3ac}, {"bamboo_planks", 0xc3ad54},
    {"crimson_planks", 0x653047}, {"warped_planks", 0x2b6963}, {"pale_oak_planks", 0xe2d9d6}, {"planks", 0xa2834f},
    {"tallgrass", 0x5f9a3a}, {"short_grass", 0x5f9a3a}, {"tall_grass", 0x5f9a3a}, {"fern", 0x55883a},
    {"large_fern", 0x55883a}, {"double_plant", 0x5f9a3a}, {"deadbush", 0x7b5a2c}, {"dead_bush", 0x7b5a2c},
    {"seagrass", 0x2f6a2a}, {"tall_seagrass", 0x2f6a2a}, {"kelp", 0x3a7a2a}, {"kelp_plant", 0x3a7a2a},
    {"waterlily", 0x208030}, {"lily_pad", 0x208030}, {"vine", 0x3a6a1a}, {"vines", 0x3a6a1a},
    {"cactus", 0x577a2a}, {"reeds", 0x94c065}, {"sugar_cane", 0x94c065}, {"bamboo", 0x5d902a},
    {"pumpkin", 0xc57518}, {"carved_pumpkin", 0xc57518}, {"lit_pumpkin", 0xc57518}, {"melon_block", 0x6f8a2a},
    {"melon", 0x6f8a2a}, {"wheat", 0xa6a03a}, {"carrots", 0x4e8a2a}, {"potatoes", 0x4e8a2a},
    {"beetroot", 0x4e8a2a}, {"sweet_berry_bush", 0x3a6a2a}, {"hay_block", 0xa68a10}, {"moss_block", 0x5a7a2a},
    {"moss_carpet", 0x5a7a2a}, {"yellow_flower", 0xe8d81a}, {"dandelion", 0xe8d81a}, {"red_flower", 0xc42020},
    {"poppy", 0xc42020}, {"brown_mushroom", 0x916d55}, {"red_mushroom", 0xc02a2a}, {"brown_mushroom_block", 0x916d55},
    {"red_mushroom_block", 0xc02a2a}, {"mushroom_stem", 0xcbc4b9}, {"sapling", 0x4a7a2a}, {"azalea", 0x5f7a2e},
    {"flowering_azalea", 0x7a6a7a}, {"big_dripleaf", 0x5f8a2e}, {"small_dripleaf_block", 0x5f8a2e}, {"coal_ore", 0x6f6f6f},
    {"iron_ore", 0x8a7f77}, {"gold_ore", 0x8f8a6a}, {"diamond_ore", 0x7a8f8f}, {"lapis_ore", 0x6a7090},
    {"redstone_ore", 0x8a6a6a}, {"lit_redstone_ore", 0x8a6a6a}, {"emerald_ore", 0x6f8a76}, {"copper_ore", 0x7c7d72},
    {"quartz_ore", 0x756262}, {"nether_gold_ore", 0x7a4a34}, {"deepslate_coal_ore", 0x4a4a4c}, {"deepslate_iron_ore", 0x5a5552},
    {"ancient_debris", 0x5f4a42}, {"coal_block", 0x101010}, {"iron_block", 0xdcdcdc}, {"gold_block", 0xf8d53d},
    {"diamond_block", 0x62ded6}, {"lapis_block", 0x1f43a0}, {"redstone_block", 0xa81c0a}, {"emerald_block", 0x2acb57},
    {"copper_block", 0xc06a4f}, {"quartz_block", 0xece6df}, {"netherite_block", 0x423d3f}, {"amethyst_block", 0x8562b8},
    {"raw_iron_block", 0xa6876b}, {"raw_gold_block", 0xdda92e}, {"netherrack", 0x6f3535}, {"nether_brick", 0x2c1518},
    {"red_nether_brick", 0x450709}, {"soul_sand", 0x513e32}, {"soul_soil", 0x4b3a2e}, {"glowstone", 0xab8654},
    {"magma", 0x8e3f1f}, {"magma_block", 0x8e3f1f}, {"nether_wart_block", 0x730202}, {"warped_wart_block", 0x167878},
    {"crimson_nylium", 0x831f1f}, {"warped_nylium", 0x2b7265}, {"basalt", 0x4b4b4f}, {"polished_basalt", 0x5a5a5e},
    {"blackstone", 0x2a2329}, {"shroomlight", 0xf09452}, {"quartz_bricks", 0xebe6e0}, {"nether_wart", 0x7a1a1a},
    {"crimson_roots", 0x7e0a1a}, {"warped_roots", 0x14968a}, {"weeping_vines", 0x7a0a0a}, {"twisting_vines", 0x14968a},
    {"end_stone", 0xdbde9e}, {"end_bricks", 0xdbe0a2}, {"purpur_block", 0xa97da9}, {"purpur_pillar", 0xab81ab},
    {"chorus_plant", 0x5e395e}, {"chorus_flower", 0x977797}, {"end_rod", 0xe0d8d0}, {"dragon_egg", 0x0c0910},
    {"glass", 0xc0d8de}, {"glass_pane", 0xc0d8de}, {"hard_glass", 0xc0d8de}, {"tinted_glass", 0x2c262e},
    {"sea_lantern", 0xacc7be}, {"prismarine", 0x63a397}, {"dark_prismarine", 0x335c4b}, {"prismarine_bricks", 0x63ab9e},
    {"sponge", 0xc3c14a}, {"wet_sponge", 0xaab54a}, {"slime", 0x70c05a}, {"honey_block", 0xfba72c},
    {"bone_block", 0xd1cdb6}, {"brick_block", 0x966152}, {"bricks", 0x966152}, {"bookshelf", 0x75603a},
    {"tnt", 0xdb4422}, {"crafting_table", 0x7a5a35}, {"furnace", 0x6f6f6f}, {"chest", 0x9d7434},
    {"trapped_chest", 0x9d7434}, {"ender_chest", 0x2a3a3a}, {"barrel", 0x8a6a3a}, {"beacon", 0x76ddd7},
    {"torch", 0xf0c040}, {"lantern", 0x5a5a6a}, {"fire", 0xe0a030}, {"soul_fire", 0x40c0d0},
    {"campfire", 0x8a6a3a}, {"rail", 0x7a6a5a}, {"golden_rail", 0x8a7a4a}, {"redstone_wire", 0xa01010},
    {"hardened_clay", 0x985e43}, {"terracotta", 0x985e43}, {"quartz_slab", 0xece6df}, {"stone_slab", 0x9e9e9e},
    {"double_stone_slab", 0x9e9e9e}, {"wooden_slab", 0xa2834f}, {"cobblestone_wall", 0x7a7a7a}, {"fence", 0xa2834f},
    {"oak_fence", 0xa2834f}, {"fence_gate", 0xa2834f}, {"ladder", 0x7a5a35}, {"iron_bars", 0x6a6a6a},
    {"anvil", 0x444444}, {"cauldron", 0x3a3a3a}, {"hopper", 0x3a3a3a}, {"flower_pot", 0x7c4535},
    {"snow_block", 0xf6fafa}, {"mob_spawner", 0x1a2a3a}, {"end_portal_frame", 0x5a7a6a}, {"end_portal", 0x0a0a14},
    {"portal", 0x5a0ab0}, {"nether_portal", 0x5a0ab0}, {"end_gateway", 0x0a0a14}, {"structure_block", 0x5a4a5a},
    {"command_block", 0xa87a5a}, {"observer", 0x5a5a5a}, {"piston", 0x8a7a5a}, {"sticky_piston", 0x7a8a5a},
    {"dispenser", 0x6f6f6f}, {"dropper", 0x6f6f6f}, {"jukebox", 0x6a4a3a}, {"noteblock", 0x6a4a3a},
    {"lectern", 0xa2834f}, {"composter", 0x7a5a35}, {"scaffolding", 0xc8a86a}, {"bell", 0xf0c040},
    {"grindstone", 0x8a8a8a}, {"stonecutter", 0x7a7a7a}, {"loom", 0xa2834f}, {"sculk", 0x0c1e24},
    {"sculk_vein", 0x0c2a30}, {"reinforced_deepslate", 0x505a54}, {"mangrove_roots", 0x4a3b27}, {"pink_petals", 0xf0b0d0},
    {"cobweb", 0xdcdcdc}, {"web", 0xdcdcdc}, {"lodestone", 0x7a7a7a}, {"respawn_anchor", 0x2a1a4a},
    {"target", 0xe0c8b0}, {"smithing_table", 0x3a2a2a}, {"cartography_table", 0x6a4a3a}, {"fletching_table", 0xc8b890},
    {"blast_furnace", 0x5a5a5a}, {"smoker", 0x6a5a4a},
    {"wood", 0x6b5533}, {"bed", 0xa12722}, {"trapdoor", 0x7a5a35}, {"standing_sign", 0xa2834f},
    {"wall_sign", 0xa2834f}, {"wooden_button", 0xa2834f}, {"unpowered_comparator", 0xa5a5a5}, {"unpowered_repeater", 0xa5a5a5},
    {"glow_lichen", 0x7a8a7a}, {"honeycomb_block", 0xe5942a}, {"leaf_litter", 0x9a6a2a}, {"bush", 0x4a7a2a},
    {"azure_bluet", 0xdfe6e6}, {"oxeye_daisy", 0xe6e6d2}, {"invisibleBedrock", 0x565656}, {"crimson_fungus", 0xa02020},
    {"warped_fungus", 0x14968a}, {"cornflower", 0x4a6ae0}, {"lily_of_the_valley", 0xeaeaea}, {"sunflower", 0xf0c020},
    {"lilac", 0xb080b0}, {"rose_bush", 0xb02030}, {"peony", 0xe0a0c0}, {"wither_rose", 0x202010},
    {"allium", 0xa060d0}, {"blue_orchid", 0x30a0e0}, {"torchflower", 0xe08030}, {"pitcher_plant", 0x6080b0},
    {"spore_blossom", 0xd060a0}, {"hanging_roots", 0x9a6a4a}, {"cave_vines", 0x5a7a2a}, {"sea_pickle", 0x6a8a2a},
    {"brain_coral_block", 0xc4509a}, {"tube_coral_block", 0x3050d0}, {"bubble_coral_block", 0xa020a0},
    {"fire_coral_block", 0xc03030}, {"horn_coral_block", 0xd0c030}, {"dried_kelp_block", 0x3a4a2a},
    {"stone_block_slab", 0x9e9e9e}, {"double_stone_block_slab", 0x9e9e9e}, {"stone_slab2", 0xba6621},
    {"double_stone_slab2", 0xba6621}, {"stone_block_slab2", 0xba6621}, {"double_stone_block_slab2", 0xba6621},
    {"stone_slab3", 0x888889}, {"double_stone_slab3", 0x888889}, {"stone_block_slab3", 0x888889},
    {"double_stone_block_slab3", 0x888889}, {"stone_slab4", 0x9e9e9e}, {"double_stone_slab4", 0x9e9e9e},
    {"stone_block_slab4", 0x9e9e9e}, {"double_stone_block_slab4", 0x9e9e9e}, {"item_frame", 0x8a6a4a},
    {"decorated_pot", 0x9a5a3a}, {"candle", 0xe0d0a0}, {"chain", 0x3a3f4a}, {"bamboo_block", 0x7f8a2a},
    {"pale_moss_block", 0x6a7068}, {"resin_block", 0xd9631a}, {"trial_spawner", 0x3a4a5a}, {"vault", 0x3a4a5a},
    {"crafter", 0x6a6a6a}, {"heavy_core", 0x4a4a50}, {"frame", 0x8a6a4a}, {"skull", 0xc0c0c0},
    {"piston_arm_collision", 0x9a8a60}, {"sticky_piston_arm_collision", 0x8a9a60}, {"banner", 0xd8d8d0},
    {"wall_banner", 0xd8d8d0}, {"standing_banner", 0xd8d8d0}, {"wooden_door", 0xa2834f}, {"iron_door", 0xc8c8c8},
    {"lever", 0x6a6a6a}, {"trip_wire", 0xd0d0d0}, {"tripwire", 0xd0d0d0}, {"tripwire_hook", 0x8a7a5a},
    {"trip_wire_hook", 0x8a7a5a},
};

// The sixteen dye colours, for every family that comes in them.
const named kDyes[] = {
    {"white", 0xe9ecec}, {"orange", 0xf07613}, {"magenta", 0xbd44b3}, {"light_blue", 0x3aafd9}, {"yellow", 0xf8c627}, {"lime", 0x70b919},
    {"pink", 0xed8dac}, {"gray", 0x3e4447}, {"light_gray", 0x8e8e86}, {"silver", 0x8e8e86}, {"cyan", 0x158991}, {"purple", 0x792aac},
    {"blue", 0x35399d}, {"brown", 0x724728}, {"green", 0x546d1b}, {"red", 0xa12722}, {"black", 0x141519},
};

// Families that take a dye colour: "<dye>_<family>".
const char* const kDyed[] = {"wool", "carpet", "concrete", "concrete_powder", "terracotta", "glazed_terracotta",
                             "stained_glass", "stained_glass_pane", "shulker_box", "bed", "candle", "banner"};

// Families by the end of the name, looked up by the wood or stone that starts it.
struct family {
    const char* suffix;
    // An empty string means the prefix is tried as it is. Either way lookup() goes on to the plain
    // prefix, its plural, "_planks" and "_block".
    const char* material;  // appended to the prefix to find the base block
};
// Rows are tried from first to last, and a row whose suffix fits but whose base is unknown does
// not end the search. "oak_hanging_sign" meets "_sign" first, where "oak_hanging" leads nowhere,
// and then "_hanging_sign", where "oak" gives oak_planks. Logs that the block table lacks take the
// colour of planks: "stripped_oak_log" ends at oak_planks, 0xa2834f, not at the bark colour of
// oak_log.
const family kFamilies[] = {
    {"_log", "_planks"},    {"_wood", "_planks"},   {"_stem", "_planks"},   {"_hyphae", "_planks"},
    {"_planks", "_planks"}, {"_slab", ""},          {"_stairs", ""},        {"_fence", "_planks"},
    {"_fence_gate", "_planks"}, {"_door", "_planks"}, {"_trapdoor", "_planks"}, {"_sign", "_planks"},
    {"_hanging_sign", "_planks"}, {"_pressure_plate", ""}, {"_button", ""}, {"_wall", ""},
    {"_leaves", "_leaves"}, {"_sapling", "_leaves"}, {"_ore", ""},         {"_block", ""},
    {"_bricks", ""},        {"_tiles", ""},
};

// The keys are views of the string literals in kBlocks, which live as long as the program, so no
// name is copied. A function-local static is initialised once even when several threads make the
// first call together, and after that the map is only read, so lookups need no lock.
const std::unordered_map<std::string_view, rgb>& table() {
    static const std::unordered_map<std::string_view, rgb> t = [] {
        std::unordered_map<std::string_view, rgb> m;
        // emplace() keeps the entry already there, so if a name is listed twice the earlier row
        // decides its colour.
        for (const named& n : kBlocks) m.emplace(n.name, n.color);
        return m;
    }();
    return t;
}

// Leaves *out untouched on a miss, which lets lookup() chain many attempts with || and keep the
// colour of the first that hits. The name is used only during the call, so a view of a temporary
// string such as base + "s" is fine.
bool find(std::string_view name, rgb* out) {
    const auto& t = table();
    const auto it = t.find(name);
    if (it == t.end()) return false;
    *out = it->second;
    return true;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    // The size test must come first: without it the subtraction would wrap around for a name
    // shorter than the suffix, and substr() would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// A dye colour at the start of a name of a dyed family.
bool dyed(std::string_view name, rgb* out) {
    // The order of the dyes does not matter, since a dye has to start the name, be followed by an
    // underscore and leave exactly a family name. "light_blue_wool" fits only "light_blue", and
    // "blue_ice" is passed over because "ice" is no dyed family.
    for (const named& d : kDyes) {
        const std::string_view dye = d.name;
        // The length test comes first, so name[dye.size()] is read only when that character exists
        // and at least one more follows it. A bare "red" or "red_" is skipped.
        if (name.size() <= dye.size() + 1 || name.substr(0, dye.size()) != dye || name[dye.size()] != '_') continue;
        const std::string_view rest = name.substr(dye.size() + 1);
        for (const char* f : kDyed) {
            if (rest != f) continue;
            rgb c = d.color;
            // Only plain terracotta is mixed; "glazed_terracotta" is a different remainder and
            // keeps the full dye.
            if (rest == "terracotta") {
                // Terracotta's dyes are muted, as if mixed with the clay.
                const rgb clay = 0x985e43;
                // Each channel is averaged on its own and rounded down, so that no carry runs into
                // the next channel. For "white_terracotta", 0xe9ecec with the clay 0x985e43 gives
                // (233+152)/2 = 192, (236+94)/2 = 165 and (236+67)/2 = 151, which is 0xc0a597.
                c = (((c >> 16 & 255) + (clay >> 16 & 255)) / 2) << 16 | (((c >> 8 & 255) + (clay >> 8 & 255)) / 2) << 8 |
                    ((c & 255) + (clay & 255)) / 2;
            }
            *out = c;
            return true;
        }
    }
    return false;
}

// Returns false with *out unchanged when no rule fits. The order of the rules is part of the
// result, because they go from precise to vague: moving the word search up, for instance, would
// give "nether_wart" the colour of "nether" instead of its own.
bool lookup(std::string_view name, rgb* out) {
    constexpr std::string_view ns = "minecraft:";
    if (name.substr(0, ns.size()) == ns) name.remove_prefix(ns.size());
    // Exact names go first, so a block that also looks like a member of a family can be given its
    // own colour by adding a row to kBlocks. "red_sandstone" is such a row and gets past the "red"
    // dye.
    if (find(name, out) || dyed(name, out)) return true;
    // Families: "spruce_fence" looks like spruce planks, "cobblestone_stairs" like
    // cobblestone, "birch_sapling" like birch leaves.
    for (const family& f : kFamilies) {
        // The whole name is tested against each suffix, so one name may pass through several rows
        // before a base is found.
        if (!endsWith(name, f.suffix)) continue;
        const std::string_view prefix = name.substr(0, name.size() - std::string_view(f.suffix).size());
        // A name that is nothing but the suffix, such as "_slab", has no material to look up.
        if (prefix.empty()) continue;
        // A string of its own, because the attempts below append to it. "quartz_stairs" shows how
        // far they can go: "quartz", "quartzs" and "quartz_planks" are unknown, then
        // "quartz_block" gives 0xece6df. "iron_trapdoor" reaches "iron_block" in the same way.
        std::string base(prefix);
        // The older names wrote "darkoak" as one word.
        if (base == "darkoak") base = "dark_oak";
        // Plurals: "stone_brick_stairs" is made of "stone_bricks"; "oak_slab" of
        // oak planks.
        if (find(base + f.material, out) || find(base, out) || find(base + "s", out) || find(base + "_planks", out) ||
            find(base + "_block", out))
            return true;
        // Copper in its stages ("exposed_cut_copper_slab") and anything else made
        // of a known block after a qualifier: try the last words.
        for (size_t p = base.find('_'); p != std::string::npos; p = base.find('_', p + 1))
            if (find(base.substr(p + 1) + f.material, out) || find(base.substr(p + 1), out)) return true;
    }
    // A qualifier in front of a known block: "chiseled_quartz_block", "waxed_copper_block".
    for (size_t p = name.find('_'); p != std::string_view::npos; p = name.find('_', p + 1))
        if (find(name.substr(p + 1), out)) return true;
    // Whole families by a word anywhere in the name.
    struct word {
        const char* w;
        rgb c;
    };
    // The last resort, for names whose parts are not in the table. "cut_copper" arrives here
    // because the table knows "copper_block" but no plain "copper", and gets 0xc06a4f. The first
    // word in this list that occurs wins, so a name holding both "copper" and "deepslate" is
    // coloured as copper; put a new word before any broader one it may appear with.
    static const word kWords[] = {{"copper", 0xc06a4f}, {"quartz", 0xece6df}, {"purpur", 0xa97da9},
                                  {"prismarine", 0x63a397}, {"blackstone", 0x2a2329}, {"deepslate", 0x4d4d50},
                                  {"sandstone", 0xd8cb9b}, {"nether", 0x6f3535}, {"coral", 0xc4506a},
                                  {"flower", 0xc8b020}, {"tulip", 0xd05a30}, {"glass", 0xc0d8de},
                                  {"sculk", 0x0c1e24}, {"amethyst", 0x8562b8}, {"mushroom", 0x916d55}};
    // The return uses the comma operator: it stores the colour first and then yields true.
    for (const word& w : kWords)
        if (name.find(w.w) != std::string_view::npos) return *out = w.c, true;
    return false;
}

int channel(rgb c, int shift) { return int(c >> shift & 255); }

// Blends channel by channel: t = 0 gives a, t = 1 gives b. Adding 0.5 before the cast to int
// rounds to the nearest value instead of cutting off, and the clamp keeps each channel within its
// eight bits.
rgb mix(rgb a, rgb b, double t) {
    auto m = [&](int s) { return rgb(std::clamp(int(channel(a, s) * (1 - t) + channel(b, s) * t + 0.5), 0, 255)); };
    return m(16) << 16 | m(8) << 8 | m(0);
}

// Factors above 1 are allowed and brighten. The clamp is needed for them: a channel of 0xf0 times
// 1.2 would be 288 and spill into the channel above it, whereas here it stops at 255.
rgb scale(rgb c, double f) {
    auto m = [&](int s) { return rgb(std::clamp(int(channel(c, s) * f + 0.5), 0, 255)); };
    return m(16) << 16 | m(8) << 8 | m(0);
}

}  // namespace

rgb blockColor(std::string_view name) {
    rgb c = 0;
    // The marker for data that could not be read is compared before any rule runs, as lookup()
    // would not find it and the block would come out in the fallback grey.
    if (name == "tessellon:unknown") return kUnknownColor;
    // The fallback has the same value as the table's "stone", so the colour alone does not tell an
    // unknown block from real stone; blockColorKnown() does.
    return lookup(name, &c) ? c : 0x7d7d7d;
}

// Runs the same rules as blockColor() and drops the colour. A match on a mere word such as "coral"
// counts as known too, so true does not mean that the block has a row of its own.
bool blockColorKnown(std::string_view name) {
    rgb c = 0;
    return lookup(name, &c);
}

// Height and slope are multiplied into one factor, which the clamps hold between 0.75 * 0.82 =
// 0.615 and 1.25 * 1.18 = 1.475. Grass 0x6a9f43 at height 80 with 78 to the north-west, outside
// dimension 1, gets 1.1 * 1.09 = 1.199 and becomes 0x7fbf50.
rgb shadeColumn(rgb block, int height, int heightNW, int waterDepth, int dimension) {
    // Height: a gentle ramp around sea level (the Nether's floor around its lava
    // sea), so hills read lighter than valleys without washing colours out.
    const int level = dimension == 1 ? 40 : 64;
    // The ramp is full 40 blocks from the level: at 104 and 24 around level 64, at 80 and 0 around
    // level 40. Dividing by 160.0 rather than 160 matters, since integer division would flatten
    // differences below 160 to zero.
    double f = 1.0 + std::clamp((height - level) / 160.0, -0.25, 0.25);
    // Slope: lit from the north-west, as a relief map.
    const int d = std::clamp(height - heightNW, -4, 4);
    // Steps beyond 4 blocks count as 4, so a cliff changes the brightness by at most 18 percent.
    // Passing the column's own height as heightNW makes this factor 1, which is how a column with
    // an unknown neighbour stays neutral.
    f *= 1.0 + d * 0.045;
    rgb c = scale(block, f);
    // Water comes after the shading, so relief shows only through the share of ground left in the
    // mix, and the water colour itself is not lit.
    if (waterDepth > 0) {
        // Shallow water shows the ground through it; deep water is water.
        const double t = std::clamp(0.55 + waterDepth * 0.035, 0.55, 0.9);
        // The share of water starts at 0.585 for depth 1 and stops at 0.9 from depth 10 on, so a
        // tenth of the ground always remains. Sand 0xdbcfa3 on level ground at height 64, outside
        // dimension 1, under one block of water becomes 0x7989c2.
        c = mix(c, kWaterColor, t);
    }
    return c;
}

}  // namespace terrain
