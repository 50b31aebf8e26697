/*
 * Supplies the descriptive text for buildings, units and spells, plus separate card text for three
 * of the units. The overloads of Of are chosen by the type of the ID; obstacles and ornaments take
 * their text from VarietyName by level, while the rest comes from switches over string literals.
 * Nothing here reads the game's stats, so the wording has to be changed by hand when the behaviour
 * of a building, troop or spell changes.
 */
#include "game/screens/home/Descriptions.h"

#include "data/BuildingKinds.h"
#include "game/common/Varieties.h"

namespace Velmor::Tarrowind::Descriptions {

using Data::BuildingID;

// An empty optional and an empty text are different answers here: no value comes only from
// VarietyName, while an ID unknown to the switch gives a present but empty string. The level
// matters only to obstacles and ornaments; a wall of level 1 and one of level 9 get the same
// words.
std::optional<std::string_view> Of(BuildingID id, int level) {
    // Tested before the general obstacle check, so that these two sizes get the plain word when
    // VarietyName has nothing for their level.
    if (id == BuildingID::obstacle2x2 || id == BuildingID::obstacle3x3)
        return VarietyName(id, level).value_or("Obstacle");
    // No fallback here: where VarietyName has no name, the caller gets no value and must check
    // before reading it.
    if (IsObstacle(id) || IsOrnament(id))
        return VarietyName(id, level);

    using enum Data::BuildingID;
    // The literals live for the whole program, so the views stay valid after the call. Because of
    // the default, compilers do not warn under -Wswitch about an enumerator without a case; a new
    // building yields empty text until one is added.
    switch (id) {
    case commandcenter:
        // The compiler joins the pieces with nothing between them, so the space before the closing
        // quote is needed: without it this would read "asenemies".
        return "This main settlement building unlocks new buildings, troops, and spells when upgraded. Protect it, as "
               "enemies earn a star for its destruction.";
    case mine:
        return "This building collects and stores Gold from an unlimited underground reserve. When full, production "
               "stops until the Gold is collected or raided by an enemy.";
    case vault:
        return "This building stores all your Gold, allowing you to save it for future upgrades. Protect it, as "
               "enemies can steal the Gold during battles.";
    case powerplant:
        return "This building collects and stores power from an unlimited underground reserve. When full, production "
               "stops until the power is collected or raided by an enemy.";
    case battery:
        return "This building stores all your power, allowing you to save it for future upgrades. Protect it, as "
               "enemies can steal the power during battles.";
    case workercabin:
        return "Nothing gets done without Builders. Each building holds one Builder at a time, and you can't build or "
               "upgrade anything unless you have free Builders.";
    case camp:
        return "Your troops are stationed here. This is the building that unlocks troop capacity. Higher troop "
               "capacity allows you to have a larger army.";
    case barracks:
        return "This building lets you train troops to attack enemies. Upgrading it unlocks advanced units, with each "
               "level unlocking a new troop. Troops can be canceled anytime, but resources won't be refunded.";
    case wall:
        return "Walls hinder ground troops, protecting defenses. Once breached, attackers can freely destroy defenses "
               "and other buildings inside.";
    // Words such as first, second and moderate depend on the unlock order and on the stats of the
    // other defenses, so a change to either can make several of these texts wrong.
    case blaster:
        return "This is a single-target defense that deals moderate damage. It's typically the first defensive "
               "structure players build, being inexpensive and quick to upgrade at lower levels.";
    case javelineer:
        return "It's a versatile single-target defense, the second available to players and the first to attack both "
               "ground and air units with excellent range.";
    case nuke:
        return "They shoot long-range explosive shells, dealing devastating splash damage to nearby ground units, "
               "making them effective against groups of weaker enemies.";
    case bunker:
        return "This building is capable of inflicting powerful splash damage to both ground and air units, though it "
               "is limited to a relatively short range.";
    case solarcrest:
        return "It is one of the most feared defenses on the game. This building shoots a stream of flame that burns "
               "through even the thickest armor.";
    case spelllab:
        return "This building allows players to create spells that provide advantages in battle. Using spells at the "
               "right time and on the right target can change the course of a battle.";
    case warforge:
        return "This is a building where you can upgrade your Troops and Spells by improving their stats such as "
               "damage and hitpoints.";
    case portal: return "This is a building where you can Summon and upgrade your hero.";
    case eiffeltower: return "A wonder of old, hiding secrets and stories. Lets reconstruct it and see what happens.";
    default: return "";
    }
}

// Returns a bare view, not an optional, so a unit without a text can be told only by empty().
std::string_view Of(Data::UnitID id) {
    using enum Data::UnitID;
    switch (id) {
    case mudclad:
        return "These units are single target melee troops. They are the first troops unlocked for battle and "
               "obviously not as strong as others. However, if you use the right strategy, you can use them to tank "
               "while your other troops attack.";
    case scout:
        return "These units are single housing space troops. They attack a single target, either air or ground. They "
               "have low HP so their range is their greatest advantage. These sharpshooters like to keep their "
               "distance on the battlefield.";
    // States a targeting rule in words, which has to be kept in step with the unit's real
    // targeting by hand.
    case tiny:
        return "These units prioritize resource buildings above all other targets, and will bypass all other types of "
               "enemy buildings and troops while any resource buildings remain on the battlefield.";
    case wingshot: return "A flying unit with no attacking capabilities, but can heal any ground troops.";
    case cateran:
        return "This unit will go after Walls, dealing massive damage to them and attacks by locating the nearest "
               "protected building and destroying its protective Walls, blowing itself up in the process.";
    case pandarian:
        return "These units first target is defenses, making them an ideal troop to deploy to get rid of defenses "
               "fast. However, due to their low attack damage they are better used in large groups.";
    case megadrone: return "These units can burrow their way underground and appear anywhere in the arena.";
    case grenadier:
        return "These units have high damage for their housing space, but low attack range and rate. They also can't "
               "hit air units. The priority of these units is to attack the enemy's defense systems";
    case warhammer:
        return "These are fragile ground units with high splash damage. They are commonly used in large groups for "
               "fire support or as a force multiplier, but they can also be effective in smaller numbers, especially "
               "at lower levels.";
    case frontaran:
        return "They are fearsome flying units capable of attacking both ground and air units, with both high health "
               "and damage.";
    case gunship:
        return "They are slow single target melee troops that occupies a big amount of housing space but comes with "
               "large amounts of hitpoints and damage.";
    case turtletank:
        return "They are excellent farming troops since they deal high damage and have decent health. They can destroy "
               "outside collectors fast. However, anti air defenses can cut them down, so it is recommended to have "
               "some sort of initial phase to deal with one or two of them.";
    // OnCardOf ends here too for a unit it has no words for, so a unit missing from both switches
    // gets an empty card text.
    default: return "";
    }
}

// Works as the overload for units does. The using enum is confined to each function body, so an
// enumerator name shared by two ID types would not clash.
std::string_view Of(Data::SpellID id) {
    using enum Data::SpellID;
    switch (id) {
    case zap: return "This spell damages enemy buildings and troops in a small radius.";
    case heal: return "This spell creates a ring on the battlefield that heals all troops inside.";
    case clone:
        return "This spell creates a ring on the battlefield that boosts the movement speed and damage of any friendly "
               "troops inside it.";
    case rotwood: return "This spell is used to temporarily disable enemy defenses within a small radius.";
    case splinterblast:
        return "This spell used to temporarily make the defenses can't see your troops who are in this spell radius. "
               "Defenses that are fired before they went invisible will still hit their target.";
    default: return "";
    }
}

// A unit needs a case here only when its card should differ from its general description. Scout,
// for one, has its own words, while wingshot falls to the default and gets the text from Of.
std::string_view OnCardOf(Data::UnitID id) {
    using enum Data::UnitID;
    switch (id) {
    case mudclad: return "Meet the basic unit: clay gloves that shatter and regrow, loves dirt, and forgot his shirt!";
    case scout:
        return "A backline shooter with a cat-like face and goggles, using a long energy rifle that fires stunning "
               "beaming bullets to stagger scouts.";
    case tiny:
        return "Imagine a giant-sized tiny ogre, towering with tons of HP. It swings a club in wide arcs, attacking "
               "slowly and favoring defense.";
    // The argument's type picks the unit overload, which does not call back here, so the fallback
    // ends after one step.
    default: return Of(id);
    }
}

} // namespace Velmor::Tarrowind::Descriptions
